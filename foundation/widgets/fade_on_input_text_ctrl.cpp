/*
 * Polls touches each frame and reacts only to changes: a touch that begins hides the text, one
 * that ends starts a delayed fade-in. The delay is a routine and the fade a tween, so hiding has
 * to stop both.
 */
#include "foundation/widgets/fade_on_input_text_ctrl.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace lexiburst {

bool FadeOnInputTextCtrl::HasInputThisFrame() { return engine::Input::touchCount() > 0; }

void FadeOnInputTextCtrl::SetActivated() {
    activated = true;
    if (engine::SceneObject* parent = textParent.Get()) parent->SetActive(true);
    FadeIn(startDelay);
}

void FadeOnInputTextCtrl::SetDescription(const std::string& description) {
    if (engine::Text* t = text.Get()) t->text = description;
}

void FadeOnInputTextCtrl::FadeIn(float delay) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    engine::Tweens::Fade(*group, 1.0f, fadeTime)->SetDelay(delay);
}

void FadeOnInputTextCtrl::ShowText() { FadeIn(0.0f); }

void FadeOnInputTextCtrl::HideText() {
    StopAllRoutines();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Killed before alpha is cleared, or a running fade would raise it again.
        engine::Tweens::Kill(group);
        group->alpha = 0.0f;
    }
}

void FadeOnInputTextCtrl::Update() {
    // The touch state is not recorded while inactive, so a touch begun during a pause and still
    // held counts as new afterwards.
    if (!IsActive()) return;
    const bool touching = HasInputThisFrame();
    if (touching && !previousFrameTouchInput) {
        StopAllRoutines();
        HideText();
    } else if (!touching && previousFrameTouchInput) {
        StopAllRoutines();
        StartRoutine(ShowAfterDelay());
    }
    previousFrameTouchInput = touching;
}

engine::Routine FadeOnInputTextCtrl::ShowAfterDelay() {
    co_await engine::WaitForSeconds{delayAfterInput};
    ShowText();
}

}  // namespace lexiburst
