/*
 * Tests when an interstitial may be shown, judged by the player's level and the start-level entry
 * for the placement. Each case installs a settings JSON, sets the level through the chapter
 * progress and asks the query about game_end_win. Only an enabled ads config with an entry for
 * that very placement can hold the ad back; a gap along that path lets it through.
 */
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "foundation/config/game_settings_config_state.h"
#include "host_bridge/ads/is_interstitial_allowed_qry.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

struct RuleCase {
    const char* name;
    const char* settings;  // the game settings JSON; empty for none at all
    int levelNumber;       // the player's level number (levels done + 1)
    bool allowed;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class InterstitialRuleTest : public test::EngineTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(InterstitialRuleTest, AnInterstitialWaitsOnlyForTheLevelItsEntryNames) {
    const RuleCase& c = GetParam();
    // The empty string skips SetConfig altogether, unlike the {} case, where settings exist but
    // hold no ads config.
    if (*c.settings)
        GameSettingsConfigState::SetConfig(
            engine::FromJson<std::shared_ptr<GameSettingsConfigDataModel>>(engine::ParseJson(c.settings)));
    // Progress counts finished levels: level 4 is stored as 3 and falls short of the entry of 5,
    // while level 5 is stored as 4 and passes, so the bound is inclusive.
    ChapterProgressionService::ProgressionData()->totalLevelProgress = c.levelNumber - 1;
    EXPECT_EQ(IsInterstitialAllowedQry::Execute("game_end_win"), c.allowed);
}

constexpr const char* kEntry5 =
    R"({"adsConfig":{"enabled":true,"interstitialStartLevelConfig":{"placementLevelRequirements":{"game_end_win":5}}}})";

// The disabled case keeps the entry of 5 and asks at level 1, yet expects true: a switched-off ads
// config imposes no level rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialRuleTest,
    ::testing::Values(
        RuleCase{"no_settings", "", 1, true}, RuleCase{"no_ads_config", R"({})", 1, true},
        RuleCase{"disabled",
                 R"({"adsConfig":{"enabled":false,"interstitialStartLevelConfig":{"placementLevelRequirements":{"game_end_win":5}}}})",
                 1, true},
        RuleCase{"no_start_level_config", R"({"adsConfig":{"enabled":true}})", 1, true},
        RuleCase{"no_requirements", R"({"adsConfig":{"enabled":true,"interstitialStartLevelConfig":{}}})", 1, true},
        RuleCase{"no_entry",
                 R"({"adsConfig":{"enabled":true,"interstitialStartLevelConfig":{"placementLevelRequirements":{"game_end_lose":5}}}})",
                 1, true},
        RuleCase{"entry_5_at_level_4", kEntry5, 4, false}, RuleCase{"entry_5_at_level_5", kEntry5, 5, true}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexiburst
