/*
 * Connects one avatar picture to the profile editor. Configure supplies the picture and panel and
 * sets the first selected look from the stored profile; later looks come through RefreshSelected.
 * A click only reports the picture to the panel and leaves the selected look as it is.
 */
#include "foundation/widgets/avatar_selection_button_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/progress/profile/edit_profile_ui_panel_ctrl.h"
#include "meta/progress/profile/profile_visual_data_model.h"

namespace lexiburst {

void AvatarSelectionButtonCtrl::BindClick() {
    engine::Button* button = selectionButton.Get();
    // Awake, Start and Configure all come here, so a button already bound must not get a second
    // click handler.
    if (!button || button == _boundButton.Get()) return;
    _boundButton = button;
    _click = button->onClick.Add([this] { Select(); });
}

std::string AvatarSelectionButtonCtrl::PictureName() const {
    return ProfileVisualDataModel::PictureName(_avatarSprite.get());
}

void AvatarSelectionButtonCtrl::OnDestroy() {
    // The click handler captures this, so it must not outlive the component.
    _click.Reset();
    _boundButton = nullptr;
}

void AvatarSelectionButtonCtrl::Configure(std::shared_ptr<engine::Sprite> sprite,
                                          EditProfileUIPanelCtrl* editProfilePanel) {
    BindClick();
    _editProfilePanel = editProfilePanel;
    _avatarSprite = std::move(sprite);
    if (engine::Image* image = avatarImage.Get()) image->sprite = _avatarSprite;
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    SetSelected(stats && _avatarSprite && stats->playerProfileImageName == PictureName());
}

void AvatarSelectionButtonCtrl::SetSelected(bool selected) {
    for (const auto& object : selectedParent)
        if (engine::SceneObject* shown = object.Get()) shown->SetActive(selected);
}

void AvatarSelectionButtonCtrl::RefreshSelected(const std::string& chosenAvatar) {
    // A button without a picture stays unselected whatever name is passed.
    SetSelected(_avatarSprite && chosenAvatar == PictureName());
}

void AvatarSelectionButtonCtrl::Select() {
    if (EditProfileUIPanelCtrl* panel = _editProfilePanel.Get()) panel->SetChosenAvatar(_avatarSprite);
}

}  // namespace lexiburst
