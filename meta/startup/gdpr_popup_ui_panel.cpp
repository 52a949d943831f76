/*
 * Handles the agreement popup: the agree button closes it and announces the agreement, while
 * presses on the body text are polled in LateUpdate and matched to its links. The index of the
 * last opened link is kept, so a finger held on it does not open it again on the next frame.
 */
#include "meta/startup/gdpr_popup_ui_panel.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "foundation/links/open_url_cmd.h"
#include "meta/startup/legal_events.h"

namespace lexiburst {

void GdprPopupUIPanel::OnEnable() {
    if (engine::Button* button = agreeButton.Get()) subscriptions() += button->onClick.Add([this] { AgreeClicked(); });
}

void GdprPopupUIPanel::AgreeClicked() {
    // Disabled at once, so a second tap before the popup has gone agrees nothing.
    if (engine::Button* button = agreeButton.Get()) {
        if (!button->interactable) return;
        button->interactable = false;
    }
    // The panel is popped before the events are raised, so listeners that carry the start-up on
    // run after the closing was requested.
    PopPanel();
    LegalEvents::GdprPopupConfirmed.Raise();
    onClickAgreeButton.Raise();
}

bool GdprPopupUIPanel::PointerPressed(engine::Vector2& at) {
    // A touch counts in each frame the finger is down, the mouse only in the frame its button goes
    // down.
    if (engine::Input::touchCount() > 0) {
        at = engine::Input::GetTouch(0).position;
        return true;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        at = engine::Input::mousePosition();
        return true;
    }
    return false;
}

void GdprPopupUIPanel::LateUpdate() {
    engine::Vector2 at;
    const engine::Text* text = bodyText.Get();
    if (!text || !PointerPressed(at)) return;
    const engine::Canvas* canvas = engine::CanvasOf(text->sceneObject());
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    const auto* rect = text->sceneObject()->GetComponent<engine::RectTransform>();
    if (!rect || !engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, at, camera)) {
        // A press outside the text forgets the link, so it can open again; a frame without a press
        // returns earlier and keeps it.
        _selectedLinkIdx = -1;
        return;
    }
    const int link = text->FindIntersectingLink(at, camera);
    if (link == -1 || link == _selectedLinkIdx) return;
    _selectedLinkIdx = link;
    HandleLinkSelection(link);
}

void GdprPopupUIPanel::HandleLinkSelection(int linkIndex) {
    if (linkIndex == PrivacyPolicyLinkIndex) {
        OpenUrl(privacyUrl);
    } else if (linkIndex == TermsOfServiceLinkIndex) {
        OpenUrl(tosUrl);
    }
}

// An empty address opens nothing (OpenUrlCmd's rule).
void GdprPopupUIPanel::OpenUrl(const std::string& url) { OpenUrlCmd::Execute(url); }

}  // namespace lexiburst
