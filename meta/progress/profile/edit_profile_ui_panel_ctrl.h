#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/ui/button_click_listener.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Button;
class Image;
class InputField;
class SceneObject;
class Sprite;
}  // namespace engine

namespace lexiburst {

class AvatarSelectionButtonCtrl;
struct ProfileVisualDataModel;

// Changes the player's name and avatar: one button per avatar picture, the
// name's field, and Save, which keeps them and closes the panel.
class EditProfileUIPanelCtrl : public UIPanelCtrl {
public:
    engine::Ref<engine::InputField> nameText;
    engine::Ref<engine::Image> profilePicture;
    engine::Ref<engine::Button> editNameButton;
    engine::Ref<engine::Button> saveButton;
    // The object that frames the name's field.
    engine::Ref<engine::SceneObject> nameInputField;
    // Builds one avatar button; the built object holds an AvatarSelectionButtonCtrl.
    std::optional<engine::Prefab> avatarSelectionPrefab;
    engine::Ref<engine::SceneObject> profilePictureSpawnParent;

    // Runtime.
    bool displaysCreated = false;
    std::shared_ptr<ProfileVisualDataModel> visualData;
    std::vector<engine::Ref<AvatarSelectionButtonCtrl>> avatarSelections;
    // The chosen avatar's name.
    std::string avatarSelected;

    // The avatar buttons call it when tapped.
    virtual void SetChosenAvatar(std::shared_ptr<engine::Sprite> sprite);
    // Focuses the name's field with the caret and the selection at its end.
    void EditName();
    void Save();

protected:
    // Binds the two buttons, once.
    void OnInitialise() override;
    void ConfigureFromData() override;

private:
    void RefreshSelections();
    void CreateDisplays();

    ButtonClickListener _editNameListener;
    ButtonClickListener _saveListener;
};

}  // namespace lexiburst
