/*
 * Offers a revive after a failed round and, once it is refused or not on offer, shows the failed
 * look with its ways out. The state field tells the two apart: 0 while the offer stands, 1 once
 * the round counts as failed, and the exit button acts by it. Each refusal moves through
 * denyCounterContainers until they run out, which costs a life if lives are on. Work that needs an
 * active panel goes through WhenShown, which holds it back until Show.
 */
#include "round/level_end/level_failed_ui_panel.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_manager.h"
#include "host_bridge/ads/ads_enabled_qry.h"
#include "host_bridge/ads/show_interstitial_ad_cmd.h"
#include "host_bridge/ads/show_rewarded_ad_cmd.h"
#include "host_bridge/analytics/analytics_context.h"
#include "leaderboards_shop/shop/open_shop_cmd.h"
#include "meta/economy/economy_config_state.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/economy/currency_cmds.h"
#include "meta/economy/currency_visual_data.h"
#include "meta/lives/dec_player_live_cmd.h"
#include "meta/lives/has_infinite_lives_qry.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/lives/player_lives_queries.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/gameplay_ending/game_end_reason.h"
#include "round/gameplay_ending/leave_gameplay_cmds.h"
#include "round/gameplay_ending/level_end_panel_data.h"
#include "round/gameplay_ending/level_revive_cmd.h"
#include "round/level_end/level_failed_display_animator_ctrl.h"
#include "round/level_end/no_moves_left_ui_panel.h"
#include "round/level_end/rewards_display_ctrl.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"
#include "round/progression/chapter_progression_service.h"
#include "round/stats/send_game_end_analytics.h"

namespace lexiburst {

namespace {

// Null if any link of the config chain is missing; callers then offer no purchases.
std::shared_ptr<LevelReviveEconomyConfigDataModel> ReviveConfig() {
    const auto& economy = EconomyConfigState::GetEconomyData();
    if (!economy || !economy->levelEconomyConfig) return nullptr;
    return economy->levelEconomyConfig->reviveEconomyConfig;
}

// Reads one int field, named by a member pointer, and gives 0 when there is no config.
int ReviveConfigValue(int LevelReviveEconomyConfigDataModel::*field) {
    const auto config = ReviveConfig();
    return config ? (*config).*field : 0;
}

void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* live = text.Get()) live->text = value;
}

// Binds through a Ref, so a click that arrives after the panel is gone is dropped.
template <typename Panel>
void BindClick(const engine::Ref<engine::Button>& button, Panel* panel, void (Panel::*handler)()) {
    if (engine::Button* live = button.Get())
        live->onClick.Add([self = engine::Ref<Panel>(panel), handler] {
            if (Panel* target = self.Get()) (target->*handler)();
        });
}

}  // namespace

void LevelFailedUIPanel::OnInitialise() {
    BindClick(currencyButton, this, &LevelFailedUIPanel::OnCurrencyPurchaseButtonPressed);
    BindClick(rewardedVideoButton, this, &LevelFailedUIPanel::OnRewardedVideoPurchaseButtonPressed);
    BindClick(exitButton, this, &LevelFailedUIPanel::ExitButtonPressed);
    BindClick(continueButton, this, &LevelFailedUIPanel::OnContinuePressed);
}

void LevelFailedUIPanel::Show(std::shared_ptr<PanelData> data, Callback onShowComplete) {
    UIPanelCtrl::Show(std::move(data), std::move(onShowComplete));
    // What the configuration started waits for the panel to stand: its
    // routines and sequences run only on an active object.
    auto pending = std::move(_whenShown);
    // The list is moved out and emptied before the actions run, so one that queues more work can't
    // disturb the loop.
    _whenShown.clear();
    for (auto& action : pending) action();
}

// Runs the action at once on an active panel and queues it otherwise.
void LevelFailedUIPanel::WhenShown(std::function<void()> action) {
    if (sceneObject()->activeInHierarchy()) {
        action();
    } else {
        _whenShown.push_back(std::move(action));
    }
}

void LevelFailedUIPanel::ConfigureFromData() {
    UIPanelCtrl::ConfigureFromData();
    // Drops what an earlier configuration queued but never got to show.
    _whenShown.clear();
    const auto data = PanelDataAs<LevelRevivePanelData>();
    const bool reviveEnabled = data && data->reviveEnabled;
    if (reviveEnabled) {
        state = 0;
        if (RewardsDisplayCtrl* display = rewardsDisplay.Get()) display->Configure(data->rewards);
        SetupPurchaseOptions();
        // The counter starts at 0 and the call below shows the first step right away. With no
        // steps set up, that same call already refuses the revive.
        denyCounter = 0;
        IncrementReviveDenyCounter();
    }
    LevelFailedDisplayAnimatorCtrl* animator = levelFailedDisplayAnimator.Get();
    if (reviveEnabled) {
        if (animator) animator->ResetDisplay();
    } else {
        // With no offer to make, the round counts as failed at once and the failed look is set
        // without animation.
        LevelFailed();
        if (animator) animator->SetDisplayToLevelFailed();
    }
}

void LevelFailedUIPanel::SetupPurchaseOptions() {
    const auto config = ReviveConfig();
    const bool currencyEnabled = config && config->currencyEnabled;
    ShowAll(currencyParents, currencyEnabled);
    if (currencyEnabled) {
        SetText(currencyCostText, std::to_string(config->currencyAmount));
        // The price is in coins: their icon stands beside it.
        if (engine::Image* image = purchaseCurrencyImage.Get())
            if (const auto look = GetCurrencyVisualDataQry::Execute("coins"))
                if (auto sprite = CurrencyVisualData::LoadSprite(look->currencyIcon)) image->sprite = sprite;
        SetText(currencyMovesGained, "+" + std::to_string(config->currencyMovesGiven));
    }
    // Ads have their own check besides the config, so the video offer can be hidden while the coin
    // offer stays.
    const bool videoEnabled = config && AdsEnabledQry::Execute(*config);
    ShowAll(rewardedVideoParents, videoEnabled);
    if (videoEnabled) {
        // Reads as left over maximum: one video watched out of three shows "2/3".
        SetText(rewardedVideoLeftText,
                std::to_string(RewardedVideosLeft()) + "/" + std::to_string(config->rewardedVideoMaximumPerDay));
        SetText(rewardedVideoRewardAmountText, std::to_string(config->rewardedVideoMovesGiven));
    }
}

int LevelFailedUIPanel::RewardedVideosLeft() const {
    const auto& chapters = ChapterProgressionService::ProgressionData();
    const int watched =
        chapters && chapters->dailyRewardedVideoAbility ? chapters->dailyRewardedVideoAbility->rewardedVideosWatched : 0;
    // Missing progress counts as no videos watched. The result can fall below 0 if more were
    // watched than the maximum, which is why the button tests for <= 0.
    return ReviveConfigValue(&LevelReviveEconomyConfigDataModel::rewardedVideoMaximumPerDay) - watched;
}

void LevelFailedUIPanel::OnCurrencyPurchaseButtonPressed() {
    const int price = ReviveConfigValue(&LevelReviveEconomyConfigDataModel::currencyAmount);
    // Too few coins opens the shop instead; nothing is taken and the offer stays up.
    if (EconomyProgressionState::GetItemAmount("coins") < price) {
        OpenShopCmd::Execute(true);
        return;
    }
    AnalyticsContext context;
    context.Item = "playon";
    context.Source = "level_fail";
    RemoveCurrencyCmd::Execute("coins", price, context);
    // The coins fly to the button's rectangle; without a button the target is null.
    engine::RectTransform* target =
        currencyButton ? currencyButton->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    CoinFlyService::PlayFromCurrencyTally(target, price);
    Revive(ReviveConfigValue(&LevelReviveEconomyConfigDataModel::currencyMovesGiven));
}

void LevelFailedUIPanel::OnRewardedVideoPurchaseButtonPressed() {
    if (RewardedVideosLeft() <= 0) return;
    // Input stays off while the ad runs. Only a failed ad turns it back on, since a successful one
    // ends in Revive, which pops the panel.
    SetPanelInteractive(false);
    ShowRewardedAdCmd::Execute(AdPlacementIds::RewardVideoPlayRevive,
                               [self = engine::Ref<LevelFailedUIPanel>(this)](bool success) {
                                   LevelFailedUIPanel* panel = self.Get();
                                   if (!panel) return;
                                   if (!success) {
                                       panel->SetPanelInteractive(true);
                                       return;
                                   }
                                   const auto& chapters = ChapterProgressionService::ProgressionData();
                                   // Counted only after a successful ad, and marked for saving, so
                                   // the view uses up one of the day's videos.
                                   if (chapters && chapters->dailyRewardedVideoAbility)
                                       ++chapters->dailyRewardedVideoAbility->rewardedVideosWatched;
                                   ChapterProgressionService::ProgressionService().MarkSaveDirty();
                                   panel->Revive(
                                       ReviveConfigValue(&LevelReviveEconomyConfigDataModel::rewardedVideoMovesGiven));
                               });
}

// Both purchases end here. The moves are granted first, then this panel and the no-moves panel are
// taken down, so the player returns to the board.
void LevelFailedUIPanel::Revive(int moves) {
    LevelReviveCmd::Execute(moves);
    PopPanel();
    if (UIManager* ui = UIManager::Instance()) ui->PopPanel<NoMovesLeftUIPanel>();
}

void LevelFailedUIPanel::ExitButtonPressed() {
    switch (state) {
        case 1:
            SetPanelInteractive(false);
            // The callback captures nothing of the panel, so leaving works even if the panel is
            // gone when the ad ends.
            ShowInterstitialAdCmd::Execute(InterstitialGameEndLose, [] { ExitGameplayCmd::Execute(); });
            break;
        case 0:
            // With infinite lives there is no life to lose, so the remaining steps are passed
            // over.
            if (HasInfiniteLivesQry::Execute()) {
                StartFailedTransition();
            } else {
                IncrementReviveDenyCounter();
            }
            break;
        default:
            // A button handler must not throw: the press is refused and logged.
            engine::Log::Error("[LevelFailedUIPanel] ExitButtonPressed: state " + std::to_string(state) +
                               " is out of range");
            break;
    }
}

void LevelFailedUIPanel::IncrementReviveDenyCounter() {
    // With two steps, configuring shows step 0, the first exit press shows step 1, and the second
    // finds the counter at 2 and refuses the revive.
    if (denyCounterContainers.empty() || denyCounter >= static_cast<int>(denyCounterContainers.size())) {
        DenyRevive();
        return;
    }
    ReviveDenyStep& step = denyCounterContainers[static_cast<std::size_t>(denyCounter)];
    step.onShown.Raise();
    // The event above goes out at once, while the sequence may have to wait for the panel. Its Ref
    // is copied into the action, which therefore doesn't depend on the step itself.
    if (step.sequencer)
        WhenShown([sequencer = step.sequencer] {
            if (SequencerCtrl* live = sequencer.Get()) live->Play();
        });
    ++denyCounter;
}

void LevelFailedUIPanel::DenyRevive() {
    // The progression data is touched only when lives are on. The pending mark is cleared here
    // because the life is taken in the same call.
    if (PlayerLivesEnabled()) {
        PlayerLivesProgressionService::ProgressionData()->pendingLifeLossFromLevel = false;
        PlayerLivesProgressionService::ProgressionService().MarkSaveDirty();
        AnalyticsContext context;
        context.Detail = "revive";
        DecPlayerLiveCmd::Execute(context);
    }
    StartFailedTransition();
}

void LevelFailedUIPanel::StartFailedTransition() {
    WhenShown([self = engine::Ref<LevelFailedUIPanel>(this)] {
        if (LevelFailedUIPanel* panel = self.Get()) panel->StartRoutine(panel->FailedTransition());
    });
}

engine::Routine LevelFailedUIPanel::FailedTransition() {
    // Input is off until the animation ends, because state becomes 1 at its start and an exit
    // press would already leave the level.
    SetPanelInteractive(false);
    LevelFailed();
    // When configuring led straight here, this frame lets ConfigureFromData finish its
    // ResetDisplay, which would otherwise undo the animation's start.
    co_await engine::NextFrame{};
    if (LevelFailedDisplayAnimatorCtrl* animator = levelFailedDisplayAnimator.Get())
        co_await animator->AnimateToLevelFailed();
    SetPanelInteractive(true);
}

// Shared by the immediate and the animated path. The missions are created here so that they exist
// before the animator fades them in.
void LevelFailedUIPanel::LevelFailed() {
    state = 1;
    SendGameEndAnalytics::Execute("failed");
    if (MissionDisplayGeneratorCtrl* missions = missionDisplay.Get()) missions->CreateMissionDisplays();
}

void LevelFailedUIPanel::OnContinuePressed() {
    SetPanelInteractive(false);
    // Independent of the panel once the ad is started. With lives on and none left the player
    // leaves gameplay; with two left, or with lives off, the level restarts.
    ShowInterstitialAdCmd::Execute(InterstitialGameEndLose, [] {
        // Lives that are off never run out: an unfilled lives save would
        // read as none left.
        if (PlayerLivesEnabled() && GetPlayerLivesQry::Execute() <= 0) {
            ExitGameplayCmd::Execute();
        } else {
            EndGameplayCmd::Execute(GameEndReason::Restart);
        }
    });
}

}  // namespace lexiburst
