/*
 * Builds coin tallies in a scene and compares the text they show with the balance in the
 * inventory. An unlocked tally repeats the balance; a hold or a coin flight freezes the text, the
 * flight then moves it by its own amounts, and the balance returns when the last lock ends.
 * Enabled tallies are found through a static lookup by currency id, where a later one replaces an
 * earlier one, and disabling a tally clears its hold and its locks. Frames matter too: a tally's
 * first start and the icon's pulse both wait for StepFrame.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/economy/currency_cmds.h"
#include "meta/economy/currency_display.h"
#include "meta/economy/economy_progression_state.h"
#include "presentation/visual_data/visual_database_index.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A coin tally built as a scene builds it: the object inactive while its
// parts are given, then shown.
class CurrencyDisplayTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The 40 coins are added before the tally exists, so enabling it already shows them. The
        // frame afterwards gets its first start out of the way, and the tests begin with a settled
        // tally showing "40".
        EconomyProgressionState::AddItem("coins", 40);
        display = Build("Tally");
        StepFrame();
    }

    // Activation enters the tally in the lookup and writes the amount, so the text must be
    // attached by then. No currency id is given, which leaves the tally on coins. No frame is
    // stepped either, so a caller can still act before the first start.
    CurrencyDisplay* Build(const std::string& name) {
        engine::SceneObject* object = engine::CreateUIObject(name);
        object->SetActive(false);
        auto* built = object->AddComponent<CurrencyDisplay>();
        built->currencyAmountText = object->AddComponent<engine::Text>();
        engine::SceneObject* iconObject = engine::CreateUIObject("Icon", object);
        built->currencyIcon = iconObject->AddComponent<engine::Image>();
        object->SetActive(true);
        return built;
    }
    static std::string Shown(const CurrencyDisplay* tally) { return tally->currencyAmountText->text; }
    std::string Shown() const { return Shown(display); }

    CurrencyDisplay* display = nullptr;
};

TEST_F(CurrencyDisplayTest, AnEnabledTallyIsFoundByItsCurrencyAndFollowsTheInventory) {
    CurrencyDisplay* found = nullptr;
    EXPECT_TRUE(CurrencyDisplay::TryGetDisplay("", found)) << "no id means coins";
    EXPECT_EQ(found, display);
    EXPECT_TRUE(CurrencyDisplay::TryGetDisplay("coins", found));
    EXPECT_FALSE(CurrencyDisplay::TryGetDisplay("gems", found));
    EXPECT_EQ(display->currencyId, "coins");
    EXPECT_EQ(Shown(), "40");
    EXPECT_EQ(display->IconRectTransform(), display->currencyIcon->rectTransform());
    EconomyProgressionState::AddItem("coins", 2);
    EXPECT_EQ(Shown(), "42");
    // 42 - 142 = -100. The floor at 0 belongs to a running flight and does not apply to the plain
    // balance.
    RemoveCurrencyCmd::Execute("coins", 142);
    EXPECT_EQ(Shown(), "-100") << "a balance below zero is shown as it is";
    // Disabling takes the tally out of the lookup at once, without a frame in between.
    display->sceneObject()->SetActive(false);
    EXPECT_FALSE(CurrencyDisplay::TryGetDisplay("coins", found));
}

// Coins granted before the flight that brings them never show early, and
// the count on screen never goes back when the flight starts.
TEST_F(CurrencyDisplayTest, AHoldKeepsTheAmountUntilItsFlightCountsOnFromIt) {
    CurrencyDisplay::HoldForComingFlight("coins");
    CurrencyDisplay::HoldForComingFlight("");  // one hold, however often asked
    EXPECT_TRUE(display->heldForFlight());
    EconomyProgressionState::AddItem("coins", 10);
    EXPECT_EQ(Shown(), "40");
    // The start is the new balance less the coins still in the air: 50 - 10 = 40, the very number
    // the hold kept on screen, so nothing jumps. The 10 that arrive bring it to 50. The flight
    // takes the hold over instead of stacking on it, which is why one lock is counted and one End
    // is enough.
    display->BeginCoinFlyPresentation(50 - 10);
    EXPECT_FALSE(display->heldForFlight());
    EXPECT_EQ(display->presentationLocks(), 1);
    EXPECT_EQ(Shown(), "40");
    display->AdjustCoinFlyPresentation(10);
    EXPECT_EQ(Shown(), "50");
    CurrencyDisplay::ReleaseHeldFlight("coins");  // the flight owns the lock now
    EXPECT_EQ(display->presentationLocks(), 1);
    display->EndCoinFlyPresentation();
    EXPECT_EQ(display->presentationLocks(), 0);
    EXPECT_EQ(Shown(), "50");
}

TEST_F(CurrencyDisplayTest, AHoldWhoseFlightNeverComesIsReleased) {
    CurrencyDisplay::HoldForComingFlight("coins");
    CurrencyDisplay::HoldForComingFlight("gems");  // no tally of it: nothing
    EconomyProgressionState::AddItem("coins", 10);
    EXPECT_EQ(Shown(), "40");
    CurrencyDisplay::ReleaseHeldFlight("coins");
    EXPECT_FALSE(display->heldForFlight());
    EXPECT_EQ(Shown(), "50");
    // Disabling also drops a hold, so a tally hidden before its flight comes back with the true
    // balance instead of staying frozen.
    CurrencyDisplay::HoldForComingFlight("coins");
    display->sceneObject()->SetActive(false);
    display->sceneObject()->SetActive(true);
    EXPECT_FALSE(display->heldForFlight());
    EXPECT_EQ(Shown(), "50");
}

TEST_F(CurrencyDisplayTest, ADestroyedTallyIsNeverHandedOut) {
    engine::Destroy(display->sceneObject());
    // Starts as a non-null pointer to show that a failed lookup resets it, so a caller is not left
    // with the destroyed tally.
    CurrencyDisplay* found = display;
    EXPECT_FALSE(CurrencyDisplay::TryGetDisplay("coins", found));
    EXPECT_EQ(found, nullptr);
    // The lookup must already fail before this frame, right after Destroy, and still fail once the
    // frame has run.
    StepFrame();
    EXPECT_FALSE(CurrencyDisplay::TryGetDisplay("coins", found));
}

TEST_F(CurrencyDisplayTest, AFlightOfFiftyOntoOneHundredFiftyCountsUpInChunks) {
    // 40 + 110 = 150 is the balance; taking off the flight's 50 starts the text at 100. The chunks
    // 20, 20 and 10 add up to 50, so the text meets the balance before the lock ends and End
    // changes nothing visible.
    EconomyProgressionState::AddItem("coins", 110);  // 150, the flight's coins already in
    display->BeginCoinFlyPresentation(display->CurrentAmount() - 50);
    EXPECT_EQ(Shown(), "100");
    for (const auto& [chunk, shown] : {std::pair{20, "120"}, std::pair{20, "140"}, std::pair{10, "150"}}) {
        display->AdjustCoinFlyPresentation(chunk);
        EXPECT_EQ(Shown(), shown);
    }
    display->EndCoinFlyPresentation();
    EXPECT_EQ(Shown(), "150");
    EXPECT_EQ(display->presentationLocks(), 0);
}

TEST_F(CurrencyDisplayTest, ANestedFlightContinuesFromTheRunningAmountAndTheBalanceWaits) {
    // The running amount goes 30 + 5 = 35. The second Begin adds a lock but its 0 is not used.
    // Meanwhile the balance rises to 50 unseen, and CurrentAmount reports that balance, not the
    // text.
    display->BeginCoinFlyPresentation(30);
    display->AdjustCoinFlyPresentation(5);
    display->BeginCoinFlyPresentation(0);  // ignored: the first flight's amount runs on
    EXPECT_EQ(Shown(), "35");
    EconomyProgressionState::AddItem("coins", 10);
    EXPECT_EQ(Shown(), "35") << "held while the coins fly";
    EXPECT_EQ(display->CurrentAmount(), 50);
    // 35 - 45 would be -10 and stops at 0.
    display->AdjustCoinFlyPresentation(-45);
    EXPECT_EQ(Shown(), "0") << "never below 0";
    // Two Begins need two Ends: after the first the text is still the flight's 0, after the second
    // it is the balance of 50.
    display->EndCoinFlyPresentation();
    EXPECT_EQ(Shown(), "0");
    display->EndCoinFlyPresentation();
    EXPECT_EQ(Shown(), "50");
    display->EndCoinFlyPresentation();
    display->AdjustCoinFlyPresentation(3);
    EXPECT_EQ(Shown(), "50") << "unlocked: nothing to adjust or end";
}

TEST_F(CurrencyDisplayTest, DisablingMidFlightClearsTheLocks) {
    display->BeginCoinFlyPresentation(10);
    display->BeginCoinFlyPresentation(10);
    EconomyProgressionState::AddItem("coins", 5);
    // Two locks are open and no End follows, as when a screen closes during a flight. Disabling
    // sets the count to 0, so enabling again shows 40 + 5 = 45; a lock left over would keep the
    // text frozen.
    display->sceneObject()->SetActive(false);
    EXPECT_EQ(display->presentationLocks(), 0);
    display->sceneObject()->SetActive(true);
    EXPECT_EQ(Shown(), "45");
}

TEST_F(CurrencyDisplayTest, ASecondTallyReplacesTheFirstWhichLeavesTheEntryAlone) {
    CurrencyDisplay* second = Build("Second");
    CurrencyDisplay* found = nullptr;
    ASSERT_TRUE(CurrencyDisplay::TryGetDisplay("coins", found));
    EXPECT_EQ(found, second);
    // The first tally no longer holds the entry, so disabling it must not remove the entry of the
    // second, which would leave coins without a tally.
    display->sceneObject()->SetActive(false);
    ASSERT_TRUE(CurrencyDisplay::TryGetDisplay("coins", found));
    EXPECT_EQ(found, second);
}

TEST_F(CurrencyDisplayTest, WithoutALookTheFirstStartLeavesTheIconAndTextAlone) {
    CurrencyDisplay* tally = Build("Unlooked");
    EXPECT_EQ(Shown(tally), "40") << "enabling shows the amount";
    auto sprite = std::make_shared<engine::Sprite>();
    // Both values are replaced after enabling and before the first start, so anything the start
    // wrote would show. Without a visual database it writes neither, and the text changes with the
    // next change of the balance.
    tally->currencyIcon->sprite = sprite;
    tally->currencyAmountText->text = "as built";
    StepFrame();  // its first start
    EXPECT_EQ(Shown(tally), "as built");
    EXPECT_EQ(tally->currencyIcon->sprite, sprite);
    EconomyProgressionState::AddItem("coins", 1);
    EXPECT_EQ(Shown(tally), "41");
}

TEST_F(CurrencyDisplayTest, ThePackagedLookGivesTheCoinIconAndTheAmountOnTheFirstStart) {
    // The database has to be in the scene before the frame below, because the tally takes its look
    // on its first start. Until then the icon has no sprite.
    engine::SceneObject::Create("VisualDatabases")
        ->AddComponent<VisualDatabaseScriptableObjectManager>()
        ->visualDatabase = VisualDatabaseIndex::LoadLogged();
    CurrencyDisplay* tally = Build("Looked");
    tally->currencyAmountText->text = "as built";
    EXPECT_EQ(tally->currencyIcon->sprite, nullptr);
    StepFrame();
    ASSERT_NE(tally->currencyIcon->sprite, nullptr);
    EXPECT_EQ(tally->currencyIcon->sprite->name, "coin");
    EXPECT_EQ(Shown(tally), "40");
}

TEST_F(CurrencyDisplayTest, TheArrivalPulsePunchesTheIconOnUnscaledTime) {
    engine::Transform& icon = display->currencyIcon->sceneObject()->transform();
    // A scale of 2 makes the reset visible: the pulse puts the icon back to 1 before it starts to
    // move.
    icon.localScale = {2, 2, 2};
    display->PlayCoinArrivalPulse();
    EXPECT_EQ(icon.localScale.x, 1.0f);
    EXPECT_TRUE(engine::Tweens::IsTweening(&icon));
    // With game time stopped, a tween on scaled time would stay at 1, so movement within three
    // frames shows that unscaled time drives it.
    engine::Time::timeScale = 0.0f;
    StepFrames(3);
    EXPECT_NE(icon.localScale.x, 1.0f) << "moves while the game is paused";
    StepFrames(20);
    EXPECT_FLOAT_EQ(icon.localScale.x, 1.0f);
    // The time scale is a static value, so it is put back to normal after use.
    engine::Time::timeScale = 1.0f;
}

TEST_F(CurrencyDisplayTest, ANewPulseKillsTheOldOneUncompleted) {
    engine::Transform& icon = display->currencyIcon->sceneObject()->transform();
    display->PlayCoinArrivalPulse();
    StepFrames(3);
    ASSERT_NE(icon.localScale.x, 1.0f);
    // Called while the first pulse is still under way. The exact 1 right after the call shows the
    // restart, and the movement two frames later shows that the new pulse is running.
    display->PlayCoinArrivalPulse();
    EXPECT_EQ(icon.localScale.x, 1.0f) << "restarted from rest, not completed";
    StepFrames(2);
    EXPECT_NE(icon.localScale.x, 1.0f);
    StepFrames(20);
    EXPECT_FLOAT_EQ(icon.localScale.x, 1.0f);
}

}  // namespace
}  // namespace lexiburst
