#pragma once

#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "foundation/flow/flow_item_ctrl.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

class UIPanelCtrl;

// The profile's introduction in the menu's flow, once the player has reached
// the configured level: a hint on the profile button, whose tap asks for a
// name. It runs once, even when interrupted, and finishes when the profile
// panel closes.
class UserProfileSurfaceFlowItemCtrl : public FlowItemCtrl {
public:
    engine::Ref<engine::SceneObject> profilePictureButton;

    static constexpr const char* NamePromptHeader = "Enter Name";
    static constexpr const char* NamePromptBody = "What is your name?";
    static constexpr const char* NamePromptPlaceholder = "Enter name...";

    std::string FlowId() const override;
    bool FlowItemPending() const override;

    // Asks for the player's name with the text input popup.
    void ShowNamePrompt();

protected:
    void OnStartFlowItem() override;
    void OnFinishFlowItem() override { StopListening(); }
    void OnDestroy() override { StopListening(); }

private:
    void OnPanelPopped(UIPanelCtrl* panel);
    void StopListening() { _popped.Reset(); }

    engine::Subscription _popped;
};

}  // namespace lexiburst
