#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/economy/currency_display.h"
#include "meta/economy/economy_progression_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class CurrencyDisplayTest : public test::EngineTest {
protected:
    void SetUp() override {
        EconomyProgressionState::ModifyItemAmount("coins", 40);
        engine::SceneObject* object = engine::CreateUIObject("Tally");
        display = object->AddComponent<CurrencyDisplay>();
        display->amountText = object->AddComponent<engine::Text>();
        engine::SceneObject* iconObject = engine::CreateUIObject("Icon", object);
        display->icon = iconObject->AddComponent<engine::Image>();
        StepFrame();
    }
    std::string Shown() const { return display->amountText->text; }
    CurrencyDisplay* display = nullptr;
};

TEST_F(CurrencyDisplayTest, AnEnabledTallyIsFoundByItsCurrencyAndShowsTheAmountHeld) {
    CurrencyDisplay* found = nullptr;
    EXPECT_TRUE(CurrencyDisplay::TryGetDisplay("", found));
    EXPECT_EQ(found, display);
    EXPECT_TRUE(CurrencyDisplay::TryGetDisplay("coins", found));
    EXPECT_FALSE(CurrencyDisplay::TryGetDisplay("gems", found));
    EXPECT_EQ(Shown(), "40");
    EXPECT_EQ(display->IconRectTransform(), display->icon->rectTransform());
    EconomyProgressionState::ModifyItemAmount("coins", 2);
    EXPECT_EQ(Shown(), "42");
    display->sceneObject()->SetActive(false);
    EXPECT_FALSE(CurrencyDisplay::TryGetDisplay("coins", found));
}

// Coins granted before the flight that brings them never show early, and
// the count on screen never goes back when the flight starts.
TEST_F(CurrencyDisplayTest, AHoldKeepsTheAmountUntilItsFlightCountsOnFromIt) {
    CurrencyDisplay::HoldForComingFlight("coins");
    CurrencyDisplay::HoldForComingFlight("");  // one hold, however often asked
    EXPECT_TRUE(display->heldForFlight());
    EconomyProgressionState::ModifyItemAmount("coins", 10);
    EXPECT_EQ(Shown(), "40");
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
    EconomyProgressionState::ModifyItemAmount("coins", 10);
    EXPECT_EQ(Shown(), "40");
    CurrencyDisplay::ReleaseHeldFlight("coins");
    EXPECT_FALSE(display->heldForFlight());
    EXPECT_EQ(Shown(), "50");
    CurrencyDisplay::HoldForComingFlight("coins");
    display->sceneObject()->SetActive(false);
    display->sceneObject()->SetActive(true);
    EXPECT_FALSE(display->heldForFlight());
    EXPECT_EQ(Shown(), "50");
}

TEST_F(CurrencyDisplayTest, APresentationHoldsItsOwnAmountUntilTheLastLockGoes) {
    display->BeginCoinFlyPresentation(30);
    display->BeginCoinFlyPresentation(5);  // a second flight keeps the running amount
    EXPECT_EQ(Shown(), "30");
    EconomyProgressionState::ModifyItemAmount("coins", 10);
    EXPECT_EQ(Shown(), "30");
    EXPECT_EQ(display->CurrentAmount(), 50);
    display->AdjustCoinFlyPresentation(-45);
    EXPECT_EQ(Shown(), "0") << "never below 0";
    display->AdjustCoinFlyPresentation(12);
    EXPECT_EQ(Shown(), "12");
    display->EndCoinFlyPresentation();
    EXPECT_EQ(Shown(), "12");
    display->EndCoinFlyPresentation();
    EXPECT_EQ(Shown(), "50");
    display->EndCoinFlyPresentation();
    display->AdjustCoinFlyPresentation(3);
    EXPECT_EQ(Shown(), "50") << "unlocked: nothing to adjust or end";
}

TEST_F(CurrencyDisplayTest, TheArrivalPulsePunchesTheIconOnUnscaledTime) {
    engine::Transform& icon = display->icon->sceneObject()->transform();
    icon.localScale = {2, 2, 2};
    display->PlayCoinArrivalPulse();
    EXPECT_EQ(icon.localScale.x, 1.0f);
    EXPECT_TRUE(engine::Tweens::IsTweening(&icon));
    engine::Time::timeScale = 0.0f;
    StepFrames(3);
    EXPECT_NE(icon.localScale.x, 1.0f) << "moves while the game is paused";
    StepFrames(20);
    EXPECT_FLOAT_EQ(icon.localScale.x, 1.0f);
    engine::Time::timeScale = 1.0f;
}

}  // namespace
}  // namespace lexiburst
