#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace lexiburst {

// The popup the splash holds on until the player agrees. Its body links to
// the terms of service (link 0) and the privacy policy (link 1); a link
// opens once per visit of the pointer to the text.
class GdprPopupUIPanel : public UIPanelCtrl {
public:
    static constexpr int TermsOfServiceLinkIndex = 0;
    static constexpr int PrivacyPolicyLinkIndex = 1;

    engine::Ref<engine::Text> bodyText;
    std::string tosUrl;
    std::string privacyUrl;
    engine::Ref<engine::Button> agreeButton;
    engine::Event<> onClickAgreeButton;

    void AgreeClicked();
    void HandleLinkSelection(int linkIndex);
    void OpenUrl(const std::string& url);

    int SelectedLinkIndex() const { return _selectedLinkIdx; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // Where a finger or the mouse presses this frame, if anywhere.
    static bool PointerPressed(engine::Vector2& at);

    int _selectedLinkIdx = -1;
};

}  // namespace lexiburst
