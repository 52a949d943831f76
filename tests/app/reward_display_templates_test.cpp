/*
 * Takes one reward of each of three kinds through the display factory, instantiates the prefab it
 * returns and checks the picture, the text and the sparkles. Every kind is shown twice, outside
 * the popup and inside it, because the sparkles' active state must follow that flag. The parameter
 * table holds the expected sprite name and text for each kind.
 */
#include "app/reward_display_templates.h"

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/media/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/player_infinite_lives_reward_data_model.h"
#include "meta/rewards/reward_display_ctrl.h"
#include "meta/rewards/reward_display_factory.h"
#include "meta/rewards/timed_reward_boost_reward_data_model.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

std::shared_ptr<RewardDataModel> Coins() { return std::make_shared<CurrencyRewardDataModel>("coins", 40); }

std::shared_ptr<RewardDataModel> InfiniteLives() {
    auto reward = std::make_shared<PlayerInfiniteLivesRewardDataModel>();
    reward->durationMinutes = 30;
    return reward;
}

// Carries both a multiplier and a duration; the expected text in the table, "20m", comes from the
// duration and not from the 2.
std::shared_ptr<RewardDataModel> Boost() {
    auto reward = std::make_shared<TimedRewardBoostRewardDataModel>();
    reward->rewardsMultiplier = 2;
    reward->durationMinutes = 20;
    return reward;
}

// The reward is kept as a function and not as an object, so the model is created inside the
// running test and not while the parameters are being registered.
struct TemplateCase {
    std::string name;
    std::shared_ptr<RewardDataModel> (*reward)();
    std::string picture;
    std::string shown;
};

// GoogleTest finds this by overload lookup and prints the short name in failure messages instead
// of the bytes of the struct.
void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

class RewardDisplayTemplatesTest : public test::EngineTest, public ::testing::WithParamInterface<TemplateCase> {};

// Each kind's template draws its own picture beside its text, and keeps its
// sparkles for the reward-earned popup.
TEST_P(RewardDisplayTemplatesTest, EachKindShowsItsPictureAndItsSparklesOnlyInThePopup) {
    const auto& c = GetParam();
    // Kept in a local for the whole test, since the prefab taken from it below is a plain pointer.
    const auto factory = app::MakeRewardDisplayFactory();
    const auto reward = c.reward();
    const engine::Prefab* prefab = factory->Get(reward.get());
    ASSERT_NE(prefab, nullptr);
    for (const bool popup : {false, true}) {
        // Each round gets its own instance under its own parent, so the popup round starts from an
        // untouched prefab copy.
        engine::SceneObject* object = engine::Instantiate(*prefab, engine::CreateUIObject("Strip"));
        auto* view = object->GetComponent<RewardDisplayCtrl>();
        ASSERT_NE(view, nullptr);
        view->Configure(reward, popup);
        ASSERT_TRUE(view->rewardEarnedPopupParticles);
        // Active in the popup round and inactive in the other.
        EXPECT_EQ(view->rewardEarnedPopupParticles->activeSelf(), popup);
        const engine::SceneObject* picture = object->Find("Picture");
        ASSERT_NE(picture, nullptr);
        const auto& sprite = picture->GetComponent<engine::Image>()->sprite;
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, c.picture);
        EXPECT_EQ(object->Find("Amount")->GetComponent<engine::Text>()->text, c.shown);
    }
    // Tests decode no PNGs (the atlases log that); the views log nothing.
    for (const auto& line : log().Messages(engine::LogLevel::Error))
        EXPECT_EQ(line.rfind("[Texture] ", 0), 0u) << line;
}

// The last argument names each case after its `name`, so these must be unique and hold only
// letters, digits or underscores. An amount of 40 coins is expected as "+40", and 30 minutes of
// infinite lives as "30m".
INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardDisplayTemplatesTest,
    ::testing::Values(TemplateCase{"Coins", &Coins, "coin_pile", "+40"},
                      TemplateCase{"InfiniteLives", &InfiniteLives, "infinite_heart", "30m"},
                      TemplateCase{"Boost", &Boost, "reward_boost", "20m"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lexiburst
