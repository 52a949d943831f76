/*
 * Opens one chest and pays it out. ConfigureFromData copies the chest's rewards into
 * currentRewards and builds the coin lines; a click on the claim button then records the claim,
 * grants the coins, pops the panel and raises the event, in that order. currentRewards is set only
 * while something is left to claim, and the chest's dynamic type decides which list of the save
 * the claim goes to.
 */
#include "meta/economy/chest_reveal_ui_panel_ctrl.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "host_bridge/analytics/analytics_context.h"
#include "meta/economy/chest_config_progression_service.h"
#include "meta/economy/chest_events.h"
#include "meta/economy/chest_reward_item_ctrl.h"
#include "meta/economy/currency_cmds.h"
#include "meta/economy/currency_visual_data.h"
#include "meta/economy/economy_constants.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

namespace {

bool IsCoins(const ChestRewardDataModel& reward) { return reward.rewardId == EconomyConstants::Currency_Coin; }

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void ChestRevealUiPanelCtrl::ConfigureFromData() {
    chestRevealDataModel = PanelDataAs<ChestRevealDataModel>();
    if (engine::Button* button = btnClaim.Get()) _claim = button->onClick.Add([this] { OnClaimClicked(); });
    // Nothing of an earlier reveal stays to be shown or claimed again.
    currentRewards.reset();
    // Done before the early return below, so a reveal without a chest or rewards leaves no old
    // lines on the panel.
    RemoveRewardLines();
    if (!chestRevealDataModel || !chestRevealDataModel->ChestScheduleDataModel ||
        !chestRevealDataModel->ChestScheduleDataModel->rewards)
        return;
    // This copies the list, so emptying it at the claim leaves the config's rewards in place for
    // the next time the entry is offered.
    currentRewards = chestRevealDataModel->ChestScheduleDataModel->rewards;
    for (const auto& reward : *currentRewards) {
        if (!reward) continue;
        if (IsCoins(*reward))
            AddCoinLine(*reward);
        else
            engine::Log::Info("Reward Chests -> TODO: " + reward->rewardId);
    }
    engine::Log::Info("Reward Chests -> TODO: VFX/SFX/Haptics...");
}

void ChestRevealUiPanelCtrl::RemoveRewardLines() {
    // A line whose object is already gone resolves to null and only leaves the list.
    for (const auto& line : _rewardLines)
        if (engine::SceneObject* object = line.Get()) engine::Destroy(object);
    _rewardLines.clear();
}

void ChestRevealUiPanelCtrl::AddCoinLine(const ChestRewardDataModel& reward) {
    engine::RectTransform* container = rewardsContainer.Get();
    engine::SceneObject* line = engine::Instantiate(rewardItemPrefab, container ? container->sceneObject() : nullptr);
    // Listed before the component is looked up, so a line without a ChestRewardItemCtrl is still
    // removed by the next reveal.
    _rewardLines.emplace_back(line);
    auto* item = line->GetComponent<ChestRewardItemCtrl>();
    if (!item) return;
    if (const auto look = GetCurrencyVisualDataQry::Execute(std::string(EconomyConstants::Currency_Coin)))
        item->SetIcon(CurrencyVisualData::LoadSprite(look->currencyIcon));
    item->SetAmount(reward.amount);
}

// Entries of the initial schedules are subclasses, so the casts come first and what passes both is
// a repeating chest. The chest must not be null. Only the save in memory changes; the caller marks
// it dirty.
bool ChestRevealUiPanelCtrl::RecordClaim(const std::shared_ptr<ChestScheduleDataModel>& chest) {
    ChestProgressionDataModel& save = *ChestConfigProgressionService::ProgressionData();
    if (const auto levelChest = std::dynamic_pointer_cast<ChestLevelScheduleDataModel>(chest)) {
        // The levels completed at the claim, not the chest's level: later
        // chests count from here.
        const int value = ChapterProgressionService::ProgressionData()->totalLevelProgress;
        auto& claimed = save.levelChestsClaimed;
        if (!claimed) claimed.emplace();
        // Compares the levels completed, not the chest: with 7 completed and 7 in the list, a
        // level chest of the initial schedule is refused.
        if (Contains(*claimed, value)) {
            engine::Log::Info("Already claimed chest for level " + std::to_string(value));
            return false;
        }
        claimed->push_back(value);
        return true;
    }
    if (const auto starChest = std::dynamic_pointer_cast<ChestStarsScheduleDataModel>(chest)) {
        auto& claimed = save.startChestsClaimed;
        if (!claimed) claimed.emplace();
        if (Contains(*claimed, starChest->stars)) {
            engine::Log::Info("Already claimed chest for stars " + std::to_string(starChest->stars));
            return false;
        }
        claimed->push_back(starChest->stars);
        return true;
    }
    // Repeating sets a goal of at least the interval for counts from 0 up, so a repeating level
    // chest has a value above 0 here.
    if (chest->DynamicLevelIdx > 0) {
        engine::Log::Info("Repeating chest dynamicLevelIdx: " + std::to_string(chest->DynamicLevelIdx));
        if (!save.levelChestsClaimed) save.levelChestsClaimed.emplace();
        save.levelChestsClaimed->push_back(chest->DynamicLevelIdx);
        // Moves the next offer on to the following entry and goal: at an interval of 10, going
        // from 4 to 5 claimed raises the goal from 50 to 60.
        ++save.repeatingLevelRewardIdx;
    } else {
        engine::Log::Info("Repeating chest DynamicStarIdx: " + std::to_string(chest->DynamicStarIdx));
        if (!save.startChestsClaimed) save.startChestsClaimed.emplace();
        save.startChestsClaimed->push_back(chest->DynamicStarIdx);
        ++save.repeatingStarsRewardIdx;
    }
    return true;
}

void ChestRevealUiPanelCtrl::OnClaimClicked() {
    if (!currentRewards || !chestRevealDataModel || !chestRevealDataModel->ChestScheduleDataModel) return;
    // Recorded before anything is granted: a refused claim pays nothing and leaves the panel open.
    if (!RecordClaim(chestRevealDataModel->ChestScheduleDataModel)) return;
    // One claim per reveal: a second click before the panel has gone finds
    // nothing to grant.
    const auto rewards = std::move(*currentRewards);
    // Moving the list out leaves the optional engaged, so without this reset the next click would
    // pass the test at the top.
    currentRewards.reset();
    ChestConfigProgressionService::ProgressionService().MarkSaveDirty(false);
    for (const auto& reward : rewards) {
        if (!reward || !IsCoins(*reward)) continue;
        AnalyticsContext context;
        context.Source = "chest";
        AddCurrencyCmd::Execute(reward->rewardId, reward->amount, context);
    }
    engine::Log::Info("Reward Chests Claimed -> TODO: VFX/SFX/Haptics...");
    PopPanel();
    // Raised last, so a listener that asks for the next chest already sees this claim. The event
    // is static and needs nothing of the popped panel.
    ChestEvents::OnChestClaimed.Raise();
}

}  // namespace lexiburst
