/*
 * Runs the profile editor: it fills the name field and picture from the saved statistics, builds
 * the avatar buttons, and writes the player's choices back on Save. Between those points the
 * chosen avatar lives only as a name in avatarSelected, so tapping a button changes the preview
 * and the highlights but not the statistics. Configuring the panel again reloads that name from
 * the statistics.
 */
#include "meta/progress/profile/edit_profile_ui_panel_ctrl.h"

#include "engine/media/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "foundation/persistence/progression_service.h"
#include "foundation/widgets/avatar_selection_button_ctrl.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/progress/profile/get_random_profile_picture_qry.h"
#include "meta/progress/profile/profile_events.h"
#include "meta/progress/profile/profile_visual_data_model.h"
#include "meta/progress/profile/validate_user_name_cmd.h"

namespace lexiburst {

void EditProfileUIPanelCtrl::OnInitialise() {
    _editNameListener.Listen(editNameButton.Get(), [this] { EditName(); });
    _saveListener.Listen(saveButton.Get(), [this] { Save(); });
}

void EditProfileUIPanelCtrl::EditName() {
    engine::InputField* field = nameText.Get();
    if (!field) return;
    field->ActivateInputField();
    field->MoveCaretToEnd();
}

// An avatar chosen but not saved is dropped here. A saved name without a picture leaves the image
// as it was, yet avatarSelected still takes that name, so Save writes it back unchanged.
void EditProfileUIPanelCtrl::ConfigureFromData() {
    if (!visualData) visualData = GetProfileVisualDataQry::Execute();
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    const std::string imageName = stats ? stats->playerProfileImageName : std::string();
    if (visualData)
        if (auto picture = visualData->GetProfilePicture(imageName))
            if (engine::Image* image = profilePicture.Get()) image->sprite = std::move(picture);
    avatarSelected = imageName;
    if (engine::InputField* field = nameText.Get()) field->SetText(stats ? stats->playerName : std::string());
    // On the first call the list of buttons is still empty; this matters when the panel is
    // configured again.
    RefreshSelections();
    if (!displaysCreated) CreateDisplays();
}

// Runs once per panel: the flag goes up before the checks, so a call that ends early for want of a
// visual record or prefab is not repeated.
void EditProfileUIPanelCtrl::CreateDisplays() {
    displaysCreated = true;
    if (!visualData || !avatarSelectionPrefab) return;
    engine::SceneObject* parent = profilePictureSpawnParent.Get();
    for (const auto& sprite : visualData->CachedProfilePictureSprites()) {
        engine::SceneObject* object = engine::Instantiate(*avatarSelectionPrefab, parent);
        auto* button = object ? object->GetComponentInChildren<AvatarSelectionButtonCtrl>(true) : nullptr;
        if (!button) continue;
        button->Configure(sprite, this);
        avatarSelections.emplace_back(button);
    }
}

void EditProfileUIPanelCtrl::SetChosenAvatar(std::shared_ptr<engine::Sprite> sprite) {
    // The name has to be read before the sprite is moved into the image; after the move the
    // pointer is null and PictureName would give an empty name.
    avatarSelected = ProfileVisualDataModel::PictureName(sprite.get());
    if (engine::Image* image = profilePicture.Get()) image->sprite = std::move(sprite);
    RefreshSelections();
}

// Hands the chosen name to each button, which updates its own mark; a reference that no longer
// resolves is skipped.
void EditProfileUIPanelCtrl::RefreshSelections() {
    for (const auto& selection : avatarSelections)
        if (AvatarSelectionButtonCtrl* button = selection.Get()) button->RefreshSelected(avatarSelected);
}

void EditProfileUIPanelCtrl::Save() {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    if (!stats) return;
    engine::InputField* field = nameText.Get();
    const std::string typed = field ? field->text() : std::string();
    const std::string cleaned = ValidateUserNameCmd::Execute(typed);
    // A blank result keeps the stored name. The field is then set from the statistics, so it shows
    // the cleaned name or, after blank input, the old one.
    if (!ValidateUserNameCmd::IsBlank(cleaned)) stats->playerName = cleaned;
    if (field) field->SetText(stats->playerName);
    stats->playerProfileImageName = avatarSelected;
    PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false);
    // Raised after both fields are stored, because listeners such as PlayerProfilePictureCtrl read
    // the statistics again when it fires.
    ProfileEvents::PlayerProfileChanged.Raise();
    PopPanel();
}

}  // namespace lexiburst
