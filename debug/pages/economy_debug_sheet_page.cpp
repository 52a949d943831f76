/*
 * Builds the debug cells for the reward boost, stars and inventory. The boost and star cells share
 * one record of values, so a number typed into a field is what the switch or button uses later.
 * Edits to a running boost or to an item also go into the live progression data, which is then
 * marked for saving.
 */
#include "debug/pages/economy_debug_sheet_page.h"

#include "debug/pages/debug_number_text.h"
#include "meta/economy/economy_config_state.h"
#include "meta/economy/economy_events.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/rewards/begin_timed_rewards_boost_cmd.h"
#include "meta/rewards/calculate_timed_rewards_boost_while_away_cmd.h"
#include "meta/rewards/has_rewards_boost_qry.h"
#include "meta/rewards/rewards_config_data_model.h"
#include "meta/rewards/rewards_progression_service.h"
#include "round/stats/add_stars_collected_cmd.h"

namespace lexiburst {

namespace {

// Null when no boost is recorded, so callers test it before writing. It is looked up on each call,
// which lets a callback work on the boost of that moment and not the one present when the page was
// built.
const std::shared_ptr<TimedRewardBoostDataModel>& RunningBoost() {
    return RewardsProgressionService::ProgressionData()->timedRewardBoost;
}

void MarkRewardsSaveDirty() { RewardsProgressionService::ProgressionService().MarkSaveDirty(false); }

}  // namespace

engine::Routine EconomyDebugSheetPage::Initialize() {
    if (!EconomyConfigState::IsEnabled()) co_return;
    // The callbacks capture this shared pointer by value, so they keep the record alive without
    // referring to the page.
    const auto values = _values;
    // Without a boost config the defaults stay: 15 minutes and a multiplier of 2.
    if (const auto rewards = CurrentRewardsConfig(); rewards && rewards->rewardBoostConfig) {
        values->boostDurationMinutes = rewards->rewardBoostConfig->boostDurationMinutes;
        values->boostMultiplier = rewards->rewardBoostConfig->rewardBoostMultiplier;
    }

    AddLabel("Reward Boost");
    AddSwitch("Rewards Boost Active", HasRewardsBoostQry::Execute(), [values](bool on) {
        if (on)
            BeginTimedRewardsBoostCmd::Execute(values->boostMultiplier, values->boostDurationMinutes);
        else
            EndTimedRewardsBoostCmd::Execute();
    });
    AddInputField("Boost Duration", "Boost Duration in Minutes", DebugNumberText::Show(values->boostDurationMinutes),
                  "", DebugInputContentType::IntegerNumber, [values](const std::string& text) {
                      // Text that is no whole number keeps the stored minutes, and the steps below
                      // still run with them. With 15 stored, "20" gives 20, while "1.5" leaves 15.
                      if (const auto minutes = DebugNumberText::ParseWholeNumber(text))
                          values->boostDurationMinutes = *minutes;
                      const auto& boost = RunningBoost();
                      if (!boost) return;
                      boost->durationMinutes = values->boostDurationMinutes;
                      MarkRewardsSaveDirty();
                      // A shorter boost may be over already.
                      CalculateTimedRewardsBoostWhileAwayCmd::Execute();
                  });
    AddInputField("Boost Multiplier", "Boost Multiplier", DebugNumberText::Show(values->boostMultiplier), "",
                  DebugInputContentType::IntegerNumber, [values](const std::string& text) {
                      if (const auto multiplier = DebugNumberText::ParseWholeNumber(text))
                          values->boostMultiplier = *multiplier;
                      const auto& boost = RunningBoost();
                      if (!boost) return;
                      // Reached only with a boost recorded; otherwise the new multiplier waits in
                      // the shared values until the switch starts one.
                      boost->rewardsMultiplier = values->boostMultiplier;
                      MarkRewardsSaveDirty();
                  });

    AddLabel("Stars");
    AddInputField("Stars To Add", "Stars to add", values->starsToAdd, "", DebugInputContentType::IntegerNumber,
                  [values](const std::string& text) { values->starsToAdd = text; });
    AddButton("Add stars", [values] {
        // The text is read only when the button is pressed. "5" passes 5 on; an empty field or
        // "abc" falls back to 1.
        AddStarsCollectedCmd::Execute(DebugNumberText::ParseWholeNumber(values->starsToAdd).value_or(1));
    });

    const auto& inventory = EconomyProgressionState::Inventory();
    // The inventory is the last section, so leaving here drops no other cells.
    if (!inventory || !inventory->items) co_return;
    AddLabel("Inventory");
    for (const auto& [id, item] : *inventory->items) {
        if (!item) continue;
        AddLabel(item->itemId);
        // The init capture copies the item's pointer out of the structured binding, so the
        // callback does not depend on the loop's variables.
        AddInputField("Amount Owned", "Amount Owned", DebugNumberText::Show(item->amount), "",
                      DebugInputContentType::IntegerNumber, [item = item](const std::string& text) {
                          if (const auto amount = DebugNumberText::ParseWholeNumber(text)) item->amount = *amount;
                          // Raised after the write, so listeners get the new amount. Text that is
                          // no whole number still raises both events, with the amount unchanged.
                          item->AmountModified.Raise(item->amount);
                          EconomyEvents::CurrencyModified.Raise();
                          EconomyProgressionState::MarkSaveDirty();
                      });
        AddLabel("");
    }
}

}  // namespace lexiburst
