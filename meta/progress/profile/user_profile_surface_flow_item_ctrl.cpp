/*
 * Introduces the profile once: a hand hint on the profile button leads to a name popup, and the
 * flow item ends when a profile panel is popped. The pending check weighs the saved seen flag, the
 * profile config and the chapter progress. Starting the item sets that flag, raises the hint and
 * then listens for popped panels. A confirmed name goes into the same save, and
 * PlayerProfileChanged tells a profile panel that is showing the player to refresh.
 */
#include "meta/progress/profile/user_profile_surface_flow_item_ctrl.h"

#include <memory>

#include "engine/core/log.h"
#include "foundation/flow/flow_constants.h"
#include "foundation/persistence/progression_service.h"
#include "foundation/ui/generic_text_input_popup_panel_data.h"
#include "foundation/ui/generic_text_input_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "mechanics/ftue/ftue_data.h"
#include "mechanics/ftue/ftue_events.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/progress/profile/profile_events.h"
#include "meta/progress/profile/user_profile_config_state.h"
#include "meta/progress/profile/user_profile_ui_panel_ctrl.h"
#include "meta/progress/profile/validate_user_name_cmd.h"
#include "presentation/panels/panel_events.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

std::string UserProfileSurfaceFlowItemCtrl::FlowId() const { return FlowConstants::UserProfileSurfaceId; }

bool UserProfileSurfaceFlowItemCtrl::FlowItemPending() const {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    if (!stats || stats->playerProfileFtueSeen) return false;
    if (!UserProfileConfigState::IsEnabled()) return false;
    // IsEnabled is true only while a config is set, so the pointer needs no test of its own here.
    const auto& config = UserProfileConfigState::Config();
    if (!config->userProfileSurfaceEnabled) return false;
    const auto& chapters = ChapterProgressionService::ProgressionData();
    // The progress is one below the level it is compared as: a progress of 4 gives level 5, which
    // meets a configured level of 5. Without chapter data the player counts as level 1.
    const int level = (chapters ? chapters->totalLevelProgress : 0) + 1;
    return level >= config->userProfileSurfaceLevel;
}

void UserProfileSurfaceFlowItemCtrl::OnStartFlowItem() {
    _complete = false;
    // Saved before anything shows, so the introduction never runs twice.
    PlayerStatsProgressionService::ProgressionData()->playerProfileFtueSeen = true;
    PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false);

    auto hint = std::make_shared<FtueData>();
    hint->sourceObject = profilePictureButton;
    hint->useHand = true;
    hint->handAnchor = HandAnchor::BottomRight;
    // The callback holds a Ref instead of this, and tests it on each tap, because the hint keeps
    // the callback beyond this call.
    engine::Ref<UserProfileSurfaceFlowItemCtrl> self = this;
    hint->onClick = [self] {
        if (UserProfileSurfaceFlowItemCtrl* item = self.Get()) item->ShowNamePrompt();
    };
    FtueEvents::ShowFtue.Raise(hint);

    StopListening();
    _popped = PanelEvents::PanelPopped.Add([this](UIPanelCtrl* panel) { OnPanelPopped(panel); });
}

void UserProfileSurfaceFlowItemCtrl::ShowNamePrompt() {
    UIManager* manager = UIManager::Instance();
    // PushPanel needs the popup's type registered, so a missing one is logged and the flow item is
    // left waiting as before.
    if (!manager || !manager->HasPanel<GenericTextInputPopupUIPanel>()) {
        engine::Log::Error("GenericTextInputPopupUIPanel is not registered with the UIManager; no name prompt.");
        return;
    }
    auto data = std::make_shared<GenericTextInputPopupPanelData>();
    data->ConfirmationHeaderText = NamePromptHeader;
    data->ConfirmationBodyText = NamePromptBody;
    data->InputFieldPlaceholderText = NamePromptPlaceholder;
    data->CloseOnConfirm = true;
    data->CloseOnDeny = true;
    data->InputValidation = [](const std::string& name) { return ValidateUserNameCmd::IsValid(name); };
    data->ConfirmCallback.Add([](const std::string& typed) {
        // Validation only answers yes or no, so the typed text is cleaned again here to get the
        // form that is stored. A blank result leaves the saved name as it was.
        const std::string name = ValidateUserNameCmd::Execute(typed);
        if (ValidateUserNameCmd::IsBlank(name)) return;
        PlayerStatsProgressionService::ProgressionData()->playerName = name;
        PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false);
        ProfileEvents::PlayerProfileChanged.Raise();
    });
    manager->PushPanel<GenericTextInputPopupUIPanel>(data);
}

void UserProfileSurfaceFlowItemCtrl::OnPanelPopped(UIPanelCtrl* panel) {
    // Closing another kind of panel, such as the name popup, must not end the item.
    if (!dynamic_cast<UserProfileUIPanelCtrl*>(panel)) return;
    StopListening();
    FinishFlowItem();
}

}  // namespace lexiburst
