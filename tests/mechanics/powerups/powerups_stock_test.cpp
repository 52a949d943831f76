/*
 * Follows the number of owned powerups through each way it can change: coin purchase, rewarded ad,
 * direct reward, refund and unlock at a level start. The tests compare two results, the
 * amountOwned in the record and the list named added, which the base fixture fills from the
 * RewardPowerupAdded event. Purchases go through one helper that also finishes a waiting ad, so
 * coin and ad purchases read alike.
 */
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "mechanics/powerups/purchase_powerup_cmd.h"
#include "mechanics/powerups/reward_powerup_cmd.h"
#include "mechanics/powerups/trigger_game_started_actions_cmd.h"
#include "meta/economy/economy_progression_state.h"
#include "round/progression/chapter_progression_state.h"
#include "tests/mechanics/powerups/powerups_test_helpers.h"

namespace lexiburst {
namespace {

using Added = std::tuple<std::string, int, PowerupRewardSource>;
const std::string FindTheWord = PowerupsConstants::PowerupFindTheWord;
const std::string CrossClear = PowerupsConstants::PowerupCrossClear;

class PowerupsStockTest : public test::PowerupsTest {
protected:
    // Gives the live record, creating it if needed, so tests can set a starting stock through it.
    std::shared_ptr<PowerupSaveDataModel> Record(const std::string& id) {
        return PowerupsProgressionState::GetPowerupSaveData(id);
    }
    std::shared_ptr<BasePowerupConfigDataModel> Powerup(const std::string& id) {
        return GetPowerupFromIdQry<>::Execute(id);
    }
    // The rewarded ad as the player leaves it: watched to the end or not.
    void AdEnds(bool watched) { ads->taskResult = watched; }
    // Returns what the callback reported, or nullopt if it was not called. Coin purchases and
    // refusals answer at once; an ad purchase answers only when FinishAds completes the ad, which
    // is why that step runs just when there is no result yet. The callback writes to a local
    // variable, so it has to run before this returns.
    std::optional<bool> Purchase(const std::string& id, PurchaseType type) {
        std::optional<bool> result;
        PurchasePowerupCmd::Execute(Powerup(id), type, [&](bool success) { result = success; });
        if (!result) FinishAds();
        return result;
    }
};

// One reward given to a starting stock. The reported field is the amount the event carries, which
// can be smaller than the amount asked for.
struct CapCase {
    const char* name;
    int owned;
    int amount;
    bool canExceedMaxOwned;
    int ownedAfter;
    int reported;
};

// GoogleTest finds this overload by argument type and prints the name of the case instead of its
// raw bytes.
void PrintTo(const CapCase& c, std::ostream* out) { *out << c.name; }

class PowerupsCapTest : public PowerupsStockTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(PowerupsCapTest, ARewardFillsUpToTheCapNeverTakesAwayAndAPaidOneGoesOver) {
    const CapCase& c = GetParam();  // the cap is 3
    Record(FindTheWord)->amountOwned = c.owned;
    RewardPowerupCmd::Execute(FindTheWord, c.amount, PowerupRewardSource::Unknown, {}, c.canExceedMaxOwned);
    EXPECT_EQ(Record(FindTheWord)->amountOwned, c.ownedAfter);
    // The event is expected even when nothing could be added, with an amount of 0. From 2 owned, a
    // capped reward of 5 stops at 3 and reports 1. From 5 owned, a plain cut to 3 would take 2
    // away, so the stock has to stay at 5.
    EXPECT_EQ(added, (std::vector<Added>{{FindTheWord, c.reported, PowerupRewardSource::Unknown}}));
}

// The names become part of the test names, so each has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PowerupsCapTest,
                         ::testing::Values(CapCase{"PaidOverTheCap", 2, 5, true, 7, 5},
                                           CapCase{"CappedAboveTheCapKeepsTheStock", 5, 1, false, 5, 0},
                                           CapCase{"CappedCutToTheCap", 2, 5, false, 3, 1},
                                           CapCase{"CappedBelowTheCap", 0, 2, false, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerupsStockTest, ACoinPurchaseSpendsThePriceOfThePackAndMayGoOverTheCap) {
    EconomyProgressionState::AddItem("coins", 600);
    Record(FindTheWord)->amountOwned = 2;
    EXPECT_EQ(Purchase(FindTheWord, PurchaseType::Currency), std::optional<bool>(true));
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 100);  // 5 at 100 each
    // The 2 owned and the 5 bought are all kept, so what the player paid for is not cut at 3.
    EXPECT_EQ(Record(FindTheWord)->amountOwned, 7);
    EXPECT_EQ(added, (std::vector<Added>{{FindTheWord, 5, PowerupRewardSource::Currency}}));
}

TEST_F(PowerupsStockTest, ShortOfCoinsNothingIsSpentOrGiven) {
    EconomyProgressionState::AddItem("coins", 299);
    EXPECT_EQ(Purchase(CrossClear, PurchaseType::Currency), std::optional<bool>(false));
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 299);
    EXPECT_EQ(Record(CrossClear)->amountOwned, 0);
    EXPECT_TRUE(added.empty());
    // A powerup the economy has no price for is not sold.
    EconomyProgressionState::AddItem("coins", 10000);
    // With 10299 coins the balance can't be the reason for the refusal; the missing price is.
    EXPECT_EQ(Purchase(PowerupsConstants::PowerupBoardBlast, PurchaseType::Currency), std::optional<bool>(false));
    // This command does not handle in-app purchases: the callback is not called, even after
    // FinishAds, so the result stays empty instead of false.
    EXPECT_EQ(Purchase(CrossClear, PurchaseType::InAppPurchase), std::nullopt);
}

TEST_F(PowerupsStockTest, AWatchedAdCountsForTheDayAndGivesItsAmountAnUnwatchedOneNothing) {
    AdEnds(false);
    // The ad was shown but not finished, so it must not use up one of the day's views.
    EXPECT_EQ(Purchase(CrossClear, PurchaseType::RewardedVideo), std::optional<bool>(false));
    EXPECT_EQ(PowerupsProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched, 0);
    EXPECT_TRUE(added.empty());

    AdEnds(true);
    EXPECT_EQ(Purchase(CrossClear, PurchaseType::RewardedVideo), std::optional<bool>(true));
    EXPECT_EQ(PowerupsProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched, 1);
    EXPECT_EQ(Record(CrossClear)->amountOwned, 1);
    EXPECT_EQ(added, (std::vector<Added>{{CrossClear, 1, PowerupRewardSource::Ad}}));
    // Both attempts showed an ad, including the one left early, and both used the same placement
    // name.
    EXPECT_EQ(ads->shown, (std::vector<std::string>(2, "powerups_rewarded")));

    RestorePowerupsAbilitiesCmd::Daily();
    EXPECT_EQ(PowerupsProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched, 0);
}

TEST_F(PowerupsStockTest, ARefundGoesAboveTheCap) {
    std::vector<std::string> refunded;
    PowerupsEvents::PowerupRefunded.Add([&](const std::string& id) { refunded.push_back(id); });
    Record(CrossClear)->amountOwned = 3;
    RefundPowerupCmd::Execute(Powerup(CrossClear));
    // A refund gives back one piece and is not cut, as the player already owned it before using
    // it.
    EXPECT_EQ(Record(CrossClear)->amountOwned, 4);
    EXPECT_EQ(refunded, std::vector<std::string>{CrossClear});
}

TEST_F(PowerupsStockTest, AUnlockLevelIsReachedWhenThatLevelStartsAndGrantsOnce) {
    config->boardBlastPowerupConfig->totalUnlockLevel = 5;
    const auto& progression = ChapterProgressionState::ChapterProgressionData();
    // The progress value counts finished levels, so the level starting is one higher: 3 finished
    // means level 4, still below the unlock level of 5.
    progression->totalLevelProgress = 3;  // the fourth level starts
    TriggerGameStartedActionsCmd::Execute();
    EXPECT_FALSE(Record(PowerupsConstants::PowerupBoardBlast)->unlocked);
    EXPECT_TRUE(Record(FindTheWord)->unlocked);
    EXPECT_TRUE(Record(CrossClear)->unlocked);

    // Drops what the first call reported for the other powerups, so the next check sees board
    // blast alone.
    added.clear();
    progression->totalLevelProgress = 4;  // the fifth
    TriggerGameStartedActionsCmd::Execute();
    EXPECT_TRUE(Record(PowerupsConstants::PowerupBoardBlast)->unlocked);
    EXPECT_EQ(Record(PowerupsConstants::PowerupBoardBlast)->amountOwned, 3);
    EXPECT_EQ(added, (std::vector<Added>{{PowerupsConstants::PowerupBoardBlast, 3, PowerupRewardSource::Unlock}}));

    added.clear();
    // The level is unchanged and still meets the condition; the unlocked flag in the record is
    // what keeps the gift from being given twice.
    TriggerGameStartedActionsCmd::Execute();
    EXPECT_TRUE(added.empty());
}

TEST_F(PowerupsStockTest, WithPowerupsOffNothingChanges) {
    config->enabled = false;
    TriggerGameStartedActionsCmd::Execute();
    RewardPowerupCmd::Execute(FindTheWord, 2, PowerupRewardSource::Unknown, {}, true);
    UnlockPowerupCmd::Execute(FindTheWord);
    EXPECT_TRUE(added.empty());
    // The map is read directly because Record would create an entry and spoil the check. With the
    // feature off, not even empty records may appear.
    EXPECT_TRUE(PowerupsProgressionService::ProgressionData()->powerupsSaveData.empty());
}

}  // namespace
}  // namespace lexiburst
