/*
 * Answers the show and hide loading events, subscribed to on enable, with a fade of one canvas
 * group. Show and Hide both kill the group's running tweens first, so the latest request wins over
 * a fade still in progress.
 */
#include "foundation/scenes/scene_loading_screen_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "foundation/scenes/scene_loading_manager.h"
#include "foundation/scenes/scene_management_events.h"

namespace lexiburst {

void SceneLoadingScreenCtrl::OnEnable() {
    subscriptions() += SceneManagementEvents::ShowLoadingScreen.Add([this] { Show(); });
    subscriptions() += SceneManagementEvents::HideLoadingScreen.Add([this] { Hide(); });
}

float SceneLoadingScreenCtrl::FadeTime() {
    const auto* manager = SceneLoadingManager::Instance();
    // With no manager the fade takes zero seconds.
    return manager ? manager->LoadingFadeTime() : 0.0f;
}

void SceneLoadingScreenCtrl::Show() {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    engine::Tweens::Kill(group);
    // Activated before the fade, since a finished Hide leaves the object inactive.
    group->sceneObject()->SetActive(true);
    engine::Tweens::Fade(*group, 1.0f, FadeTime())->SetUnscaledTime();
}

void SceneLoadingScreenCtrl::Hide() {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    engine::Tweens::Kill(group);
    // The completion holds a Ref rather than the raw pointer, because the group may be destroyed
    // before the fade ends.
    const engine::Ref<engine::CanvasGroup> target(group);
    engine::Tweens::Fade(*group, 0.0f, FadeTime())->SetUnscaledTime().OnComplete([target] {
        if (engine::CanvasGroup* faded = target.Get()) {
            faded->alpha = 0.0f;
            faded->sceneObject()->SetActive(false);
        }
    });
}

}  // namespace lexiburst
