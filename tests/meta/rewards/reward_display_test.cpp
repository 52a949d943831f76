/*
 * Tests the views that show a reward as text, and the factory that picks a view template for a
 * reward. MakeView builds a small scene object with the display component of one kind, and
 * MakeReward builds a matching or deliberately different record. Configure must come before
 * MultiplyDisplay, as it hands the view the reward whose value is then multiplied for show. Most
 * checks read the text afterwards, and the record itself must come out unchanged. Further tests
 * cover the particles, the point the coins fly from and the template lookup.
 */
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/currency_reward_display_ctrl.h"
#include "meta/rewards/infinite_lives_reward_display_ctrl.h"
#include "meta/rewards/player_infinite_lives_reward_data_model.h"
#include "meta/rewards/reward_display_factory.h"
#include "meta/rewards/timed_reward_boost_reward_data_model.h"
#include "meta/rewards/timed_reward_boost_reward_display_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

enum class Kind { Coins, InfiniteLives, Boost };

// The value becomes the amount for coins and the minutes for the two timed kinds, so one table
// column can drive every kind. The boost's multiplier is fixed at 2, and the tables vary its
// minutes instead.
std::shared_ptr<RewardDataModel> MakeReward(Kind kind, int value) {
    switch (kind) {
        case Kind::Coins: return std::make_shared<CurrencyRewardDataModel>("coins", value);
        case Kind::InfiniteLives: {
            auto reward = std::make_shared<PlayerInfiniteLivesRewardDataModel>();
            reward->durationMinutes = value;
            return reward;
        }
        case Kind::Boost: {
            auto reward = std::make_shared<TimedRewardBoostRewardDataModel>();
            reward->rewardsMultiplier = 2;
            reward->durationMinutes = value;
            return reward;
        }
    }
    // Reached only with a value outside the enumerators, since each case above returns.
    return nullptr;
}

// Reads back the number that MakeReward stored, whatever the kind. The -1 marks an unknown type
// and equals none of the values in the tables, so such a reward fails the comparison.
int ValueOf(const RewardDataModel& reward) {
    if (const auto* coins = dynamic_cast<const CurrencyRewardDataModel*>(&reward)) return coins->currencyAmount;
    if (const auto* lives = dynamic_cast<const PlayerInfiniteLivesRewardDataModel*>(&reward))
        return lives->durationMinutes;
    if (const auto* boost = dynamic_cast<const TimedRewardBoostRewardDataModel*>(&reward)) return boost->durationMinutes;
    return -1;
}

// A view of the kind with its text (reading "template" until configured)
// and its particles object.
struct View {
    RewardDisplayCtrl* display = nullptr;
    engine::Text* text = nullptr;
    engine::SceneObject* particles = nullptr;
};

View MakeView(Kind kind) {
    engine::SceneObject* object = engine::CreateUIObject("RewardView");
    View view;
    view.text = engine::CreateUIObject("Text", object)->AddComponent<engine::Text>();
    // A known starting text lets a test tell a view that was never written to from one that was
    // configured.
    view.text->text = "template";
    view.particles = engine::CreateUIObject("Particles", object);
    // Each controller has its own text field, so the text is wired up per kind; the particles
    // field belongs to the shared base and is set once after the switch. A new kind needs a case
    // here, or display stays null and that later line dereferences it.
    switch (kind) {
        case Kind::Coins: {
            auto* coins = object->AddComponent<CurrencyRewardDisplayCtrl>();
            coins->amountToReward = view.text;
            view.display = coins;
            break;
        }
        case Kind::InfiniteLives: {
            auto* lives = object->AddComponent<InfiniteLivesRewardDisplayCtrl>();
            lives->duration = view.text;
            view.display = lives;
            break;
        }
        case Kind::Boost: {
            auto* boost = object->AddComponent<TimedRewardBoostRewardDisplayCtrl>();
            boost->duration = view.text;
            view.display = boost;
            break;
        }
    }
    view.display->rewardEarnedPopupParticles = view.particles;
    return view;
}

// One row of the display table: the text expected after Configure and the text expected after
// MultiplyDisplay(2).
struct DisplayCase {
    std::string name;
    Kind kind;
    int value;
    std::string shown;
    std::string doubled;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class RewardDisplayTest : public test::EngineTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(RewardDisplayTest, ShowsTheRewardAndItsMultipleWithoutChangingIt) {
    const auto& c = GetParam();
    View view = MakeView(c.kind);
    const auto reward = MakeReward(c.kind, c.value);
    // The flag says whether the view sits in the reward earned popup; false is the ordinary
    // placement.
    view.display->Configure(reward, false);
    EXPECT_EQ(view.text->text, c.shown);
    // Compares pointers, so the view has to hold the very record it was given and not a copy.
    EXPECT_EQ(view.display->Reward(), reward);
    view.display->MultiplyDisplay(2);
    EXPECT_EQ(view.text->text, c.doubled);
    // Multiplying is a matter of display alone. If it wrote to the record, the doubled value would
    // also be the one that is later granted.
    EXPECT_EQ(ValueOf(*reward), c.value) << "the record stays as it was";
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
}

// For a boost the minutes are doubled, 20 to 40, and the multiplier is not part of the text.
// HugeCoins checks the limit: 2,000,000,000 times 2 is 4,000,000,000, which does not fit a 32-bit
// int, so the view stops at 2,147,483,647 instead of wrapping to a negative number.
INSTANTIATE_TEST_SUITE_P(Kinds, RewardDisplayTest,
                         ::testing::Values(DisplayCase{"InfiniteLives", Kind::InfiniteLives, 30, "30m", "60m"},
                                           DisplayCase{"Boost", Kind::Boost, 20, "20m", "40m"},
                                           DisplayCase{"Coins", Kind::Coins, 150, "+150", "+300"},
                                           DisplayCase{"HugeCoins", Kind::Coins, 2'000'000'000, "+2000000000",
                                                       "+2147483647"}),
                         [](const auto& info) { return info.param.name; });

// Pairs a view of one kind with a reward of another; type is the full name of the reward's class
// as it appears in the error line.
struct WrongCase {
    std::string name;
    Kind view;
    Kind reward;
    std::string type;
};

void PrintTo(const WrongCase& c, std::ostream* os) { *os << c.name; }

class RewardDisplayWrongKindTest : public test::EngineTest, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(RewardDisplayWrongKindTest, LogsAndKeepsTheTemplateContent) {
    const auto& c = GetParam();
    View view = MakeView(c.view);
    view.display->Configure(MakeReward(c.reward, 30), false);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Incorrect reward display for reward " + c.type));
    EXPECT_EQ(view.text->text, "template");
    // After a refused Configure the view has nothing to multiply, so this call must leave the
    // template text alone too.
    view.display->MultiplyDisplay(2);
    EXPECT_EQ(view.text->text, "template");
}

// Each kind appears once as the view and once as the reward, so every controller's type check is
// exercised.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardDisplayWrongKindTest,
    ::testing::Values(WrongCase{"CoinsViewOfLives", Kind::Coins, Kind::InfiniteLives,
                                "lexiburst::PlayerInfiniteLivesRewardDataModel"},
                      WrongCase{"LivesViewOfABoost", Kind::InfiniteLives, Kind::Boost,
                                "lexiburst::TimedRewardBoostRewardDataModel"},
                      WrongCase{"BoostViewOfCoins", Kind::Boost, Kind::Coins, "lexiburst::CurrencyRewardDataModel"}),
    [](const auto& info) { return info.param.name; });

class RewardDisplayParticlesTest : public test::EngineTest {};

TEST_F(RewardDisplayParticlesTest, TheParticlesShowOnlyInTheRewardEarnedPopup) {
    View strip = MakeView(Kind::Boost);
    strip.display->Configure(MakeReward(Kind::Boost, 20), false);
    EXPECT_FALSE(strip.particles->activeSelf());
    View popup = MakeView(Kind::Boost);
    // Switched off by hand first, so that finding them active afterwards proves that Configure
    // turned them on and did not merely leave them as they were.
    popup.particles->SetActive(false);
    popup.display->Configure(MakeReward(Kind::Boost, 20), true);
    EXPECT_TRUE(popup.particles->activeSelf());
}

TEST_F(RewardDisplayParticlesTest, TheCoinsFlyFromThePictureOrElseTheView) {
    View view = MakeView(Kind::Coins);
    // View holds the base type, and the anchor query belongs to the coins controller, hence the
    // cast.
    auto* coins = dynamic_cast<CurrencyRewardDisplayCtrl*>(view.display);
    // No picture is assigned yet, so the anchor falls back to the view's own transform.
    EXPECT_EQ(coins->GetCoinFlySourceAnchor(), coins->sceneObject()->GetComponent<engine::RectTransform>());
    engine::SceneObject* picture = engine::CreateUIObject("Picture", coins->sceneObject());
    // Assigning the image is enough to move the anchor: the next call returns the picture's
    // transform, with no new Configure between.
    coins->currencyRewardImage = picture->AddComponent<engine::Image>();
    EXPECT_EQ(coins->GetCoinFlySourceAnchor(), picture->GetComponent<engine::RectTransform>());
}

TEST(RewardDisplayFactoryTest, GivesTheTemplateOfTheRewardsKind) {
    // Just two of the three templates are filled in, which leaves infinite lives as the kind
    // without one.
    RewardDisplayFactory factory;
    factory.currencyRewardDisplay = engine::Prefab{"Coins", {}};
    factory.timedRewardBoostRewardDisplay = engine::Prefab{"Boost", {}};
    // Get returns a null prefab when it has no template to offer; the lambda turns that into
    // "none", so each expectation is a plain string comparison.
    const auto name = [&](const std::shared_ptr<RewardDataModel>& reward) {
        const engine::Prefab* prefab = factory.Get(reward.get());
        return prefab ? prefab->name : std::string("none");
    };
    EXPECT_EQ(name(MakeReward(Kind::Coins, 1)), "Coins");
    EXPECT_EQ(name(MakeReward(Kind::Boost, 1)), "Boost");
    EXPECT_EQ(name(MakeReward(Kind::InfiniteLives, 1)), "none") << "no template for it";
    // A null reward goes into Get as a null pointer and gives no template, the same answer as for
    // a kind without one.
    EXPECT_EQ(name(nullptr), "none");
}

}  // namespace
}  // namespace lexiburst
