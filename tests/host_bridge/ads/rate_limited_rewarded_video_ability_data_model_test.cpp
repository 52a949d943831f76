/*
 * Tests how the rewarded-video allowance is written and read back, alone and inside the three save
 * files that embed it. The load test works on real files under the test's data directory: Write
 * plants a save, the progression services load it, and Saved parses what a service wrote. A save
 * therefore has to be planted before its service is first asked for data.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "host_bridge/ads/rate_limited_rewarded_video_ability_data_model.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "meta/lives/player_lives_progression_service.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

namespace fs = std::filesystem;

class RateLimitedRewardedVideoAbilityTest : public test::EngineTest {
protected:
    void Write(const SaveFile& file, const std::string& text) {
        const fs::path path = dataDir() / std::string(file.directory) / std::string(file.fileName);
        // An ofstream does not create missing directories, so without this the write would fail
        // silently and the service would find no save.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    engine::Json Saved(const SaveFile& file) {
        std::ifstream in(dataDir() / std::string(file.directory) / std::string(file.fileName), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return engine::Json::parse(text.str());
    }
};

TEST_F(RateLimitedRewardedVideoAbilityTest, ANewAllowanceIsWrittenWithTheRunningVersionFirst) {
    RateLimitedRewardedVideoAbilityDataModel allowance;
    allowance.rewardedVideosWatched = 2;
    // Comparing the dumped text and not the parsed values pins the field order too: version has to
    // come first.
    EXPECT_EQ(engine::ToJson(allowance).dump(),
              R"({"version":")" + engine::Application::version + R"(","rewardedVideosWatched":2})");
    allowance.RestoreDaily();
    EXPECT_EQ(allowance.rewardedVideosWatched, 0);
}

// Files written before allowances carried a version still load, with their
// count, in each save that keeps one; the next save writes the version.
TEST_F(RateLimitedRewardedVideoAbilityTest, AllowancesSavedWithoutAVersionStillLoad) {
    // The enclosing saves below have a version of their own; only the nested allowance lacks one.
    const std::string allowance = R"("dailyRewardedVideoAbility":{"rewardedVideosWatched":2})";
    Write(SaveFiles::ChapterProgression, R"({"version":"0.1.0",)" + allowance + "}");
    Write(SaveFiles::Powerups, R"({"version":"0.1.0","powerupsSaveData":{},)" + allowance + "}");
    Write(SaveFiles::PlayerLives, R"({"version":"0.1.0","playerLives":3,)" + allowance + "}");

    EXPECT_EQ(ChapterProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched, 2);
    EXPECT_EQ(PowerupsProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched, 2);
    EXPECT_EQ(PlayerLivesProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched, 2);
    EXPECT_EQ(PlayerLivesProgressionService::ProgressionData()->playerLives, 3);

    // The file is read straight after the forced save. Its allowance must now carry the running
    // version and still hold the count of 2.
    ChapterProgressionService::ProgressionService().ForceSave();
    const auto saved = Saved(SaveFiles::ChapterProgression).at("dailyRewardedVideoAbility");
    EXPECT_EQ(saved.at("version"), engine::Application::version);
    EXPECT_EQ(saved.at("rewardedVideosWatched"), 2);
}

}  // namespace
}  // namespace lexiburst
