/*
 * Runs a rewarded video from request to answer. Execute turns away requests while no video is
 * cached; ExecuteAsync then either lets a tester choose the outcome or shows the video and waits
 * for its result. Completed resets audio and restarts the timers before it passes the result on,
 * so the caller resumes in a game that has the screen back.
 */
#include "host_bridge/ads/show_rewarded_ad_cmd.h"

#include <exception>
#include <memory>
#include <utility>

#include "debug/state/debug_state.h"
#include "engine/core/log.h"
#include "foundation/ui/confirmation_popup_panel_data.h"
#include "foundation/ui/confirmation_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/waits/wait_for.h"
#include "host_bridge/ads/ads_host.h"
#include "host_bridge/ads/get_rewarded_ad_available_qry.h"
#include "host_bridge/ads/returned_from_ad_cmd.h"
#include "host_bridge/ads/show_no_ad_available_popup_cmd.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"
#include "presentation/audio/reset_audio_settings_cmd.h"
#include "round/stats/game_stats.h"

namespace lexiburst {

namespace {

// The frames the game leaves the ad layer to hand the screen back.
constexpr int FramesAfterAd = 5;

}  // namespace

void ShowRewardedAdCmd::Execute(AdPlacementIds placement, std::function<void(bool)> adCompleted) {
    Execute(AdsConstants::GetFromPlacementId(placement), std::move(adCompleted));
}

void ShowRewardedAdCmd::Execute(const std::string& placementId, std::function<void(bool)> adCompleted) {
    // Checked before the debug branch, so the outcome popup also needs a cached video when reached
    // through here. A refusal skips Completed: no ad held the screen, so audio and timers need no
    // reset.
    if (!GetRewardedAdAvailableQry::Execute()) {
        ShowNoAdAvailablePopupCmd::Execute([adCompleted = std::move(adCompleted)] {
            if (adCompleted) adCompleted(false);
        });
        return;
    }
    ExecuteAsync(placementId, std::move(adCompleted)).Forget();
}

// Takes its arguments by value: Execute drops the task without waiting, so the coroutine needs
// copies that outlive the caller's.
engine::Task<> ShowRewardedAdCmd::ExecuteAsync(std::string placementId, std::function<void(bool)> adCompleted) {
    if (IsDebugModeEnabledQry::Execute() && DebugState::DebugAdsEnabled()) {
        ShowDebugAdOutcomePopup(std::move(adCompleted));
        co_return;
    }
    bool success = false;
    try {
        const auto adManager = CurrentAdManager();
        bfn::AdShowResult result = adManager ? adManager->ShowRewardedVideo(placementId) : bfn::AdShowResult::Fail();
        // The task tells whether the reward was earned: a video that was
        // shown but skipped pays nothing.
        const bool rewarded = co_await result.Task;
        success = result.WasShown && rewarded;
        engine::Task<> handBack = WaitFor::AsyncFrames(FramesAfterAd);
        co_await handBack;
    } catch (const std::exception& e) {
        // Revives, lives and double rewards wait on this answer: give it.
        engine::Log::Error(std::string("[ShowRewardedAdCmd] Showing the rewarded video failed: ") + e.what());
        Completed(false, adCompleted);
        co_return;
    }
    // Outside the try, so an exception from the caller's callback cannot land in the catch and run
    // the callback twice.
    Completed(success, adCompleted);
}

void ShowRewardedAdCmd::ShowDebugAdOutcomePopup(std::function<void(bool)> adCompleted) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->HasPanel<ConfirmationPopupUIPanel>()) {
        if (adCompleted) adCompleted(true);
        return;
    }
    auto data = std::make_shared<ConfirmationPopupPanelData>();
    data->ConfirmationHeaderText = DebugOutcomeHeaderText;
    data->ConfirmationBodyText = DebugOutcomeBodyText;
    data->CloseOnConfirm = true;
    data->CloseOnDeny = true;
    // Both buttons need the one callback, so they share it; it may be empty, which Completed
    // checks.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(adCompleted));
    data->ConfirmCallback.Add([shared] { Completed(true, *shared); });
    data->DenyCallback.Add([shared] { Completed(false, *shared); });
    ui->PushPanel<ConfirmationPopupUIPanel>(data);
}

void ShowRewardedAdCmd::Completed(bool success, const std::function<void(bool)>& adCompleted) {
    // Counted before the callback, which can then read the new total; a failed ad leaves it
    // unchanged.
    if (success) ++GameStats::RoundStatsData.playOnUsedCount;
    ResetAudioSettingsCmd::Execute();
    ReturnedFromAdCmd::Execute();
    if (adCompleted) adCompleted(success);
}

}  // namespace lexiburst
