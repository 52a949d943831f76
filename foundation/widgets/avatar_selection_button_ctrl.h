#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/media/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "meta/progress/profile/edit_profile_ui_panel_ctrl.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace lexiburst {

// The button of one avatar picture in the profile editor. It shows its
// selected look while its picture is the player's chosen one, and a click
// makes it the chosen one.
class AvatarSelectionButtonCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> selectionButton;
    engine::Ref<engine::Image> avatarImage;
    // Shown while this avatar is the chosen one.
    std::vector<engine::Ref<engine::SceneObject>> selectedParent;

    // Shows the picture and selects the button when the player's stored
    // profile picture has the picture's name.
    void Configure(std::shared_ptr<engine::Sprite> sprite, EditProfileUIPanelCtrl* editProfilePanel);
    void SetSelected(bool selected);
    void RefreshSelected(const std::string& chosenAvatar);
    // Tells the profile editor that this picture is the chosen avatar.
    void Select();

    const std::shared_ptr<engine::Sprite>& AvatarSprite() const { return _avatarSprite; }

protected:
    void Awake() override { BindClick(); }
    void Start() override { BindClick(); }
    void OnDestroy() override;

private:
    // The button may be wired after the component is made, so binding is
    // tried again until it holds.
    void BindClick();
    // As pictures are saved: without "(Clone)".
    std::string PictureName() const;

    engine::Ref<EditProfileUIPanelCtrl> _editProfilePanel;
    std::shared_ptr<engine::Sprite> _avatarSprite;
    engine::Ref<engine::Button> _boundButton;
    engine::Subscription _click;
};

}  // namespace lexiburst
