/*
 * Checks where a configuration record comes from and where it is kept. A record set online goes
 * first to the service's callback and is then written to a file in the background; an offline
 * start reads that file, or the packaged default when the file is missing or damaged. The tests
 * observe this through the callback's records, the files under the test's data folder and the
 * captured log. Since writing finishes on later frames, tests that set a record must step frames
 * before they look at the file or end.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "foundation/config/game_config_service.h"
#include "foundation/config/game_config_state.h"
#include "foundation/config/game_settings_config_service.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/config/meta_config_service.h"
#include "foundation/config/meta_config_state.h"
#include "tests/engine/tasks_test_fixture.h"

namespace lexiburst {
namespace {

using engine::Json;
using engine::LogLevel;

// The stream is a temporary, so it is closed and its text flushed when the statement ends; a
// service may read the file straight after the call.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that does not exist reads as an empty string, which lets the tests poll for a background
// write without checking for the file first.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ConfigServiceTest : public test::TasksTest {
protected:
    // A game config service whose callback records what it was given, and
    // whether the file was there at that moment.
    std::unique_ptr<PersistentConfigService<GameConfigDataModel>> MakeService(std::string offline = "Game") {
        // The callback captures this and fills the fixture's lists, so the service must not
        // outlive the fixture. Services made here use the same folder and file name as
        // GameConfigService, so one can read what the other wrote.
        return std::make_unique<PersistentConfigService<GameConfigDataModel>>(
            "game", "game", std::move(offline), [this](std::shared_ptr<GameConfigDataModel> config) {
                received.push_back(config);
                fileExistedAtSet.push_back(std::filesystem::exists(GameFile()));
            });
    }
    // Folder and file share one name, hence "game" twice.
    std::filesystem::path GameFile() { return dataDir() / "game" / "game"; }

    // Sets only some fields, and leaves the other sections null, so that the written text also
    // shows how defaults and nulls come out.
    static std::shared_ptr<GameConfigDataModel> OnlineRecord() {
        auto record = std::make_shared<GameConfigDataModel>();
        record->enabled = true;
        record->name = "online";
        record->economyConfig = std::make_shared<EconomyConfigDataModel>();
        record->economyConfig->enabled = true;
        record->economyConfig->name = "economy";
        return record;
    }

    std::vector<std::shared_ptr<GameConfigDataModel>> received;
    // Runs parallel to received: entry i tells whether the file existed when record i was handed
    // over.
    std::vector<bool> fileExistedAtSet;
};

TEST_F(ConfigServiceTest, HoldersKeepTheirRecordsInTheirOwnFiles) {
    EXPECT_EQ(GameConfigService::ConfigService().FilePath(), dataDir() / "game" / "game");
    EXPECT_EQ(GameSettingsConfigService::ConfigService().FilePath(), dataDir() / "gamesettings" / "gamesettings");
    EXPECT_EQ(MetaConfigService::ConfigService().FilePath(), dataDir() / "meta" / "meta");
    EXPECT_EQ(GameConfigService::ConfigService().OfflineResourceName(), "_ProjectResources/OfflineData/Game");
    EXPECT_EQ(GameSettingsConfigService::ConfigService().OfflineResourceName(),
              "_ProjectResources/OfflineData/GameSettings");
    EXPECT_EQ(MetaConfigService::ConfigService().OfflineResourceName(), "_ProjectResources/OfflineData/Meta");
    // The addresses are compared: the holder must return one lasting service, not a new one for
    // each call.
    EXPECT_EQ(&GameConfigService::ConfigService(), &GameConfigService::ConfigService());
    // The folders are made with the services.
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "meta"));
}

// Covers the full circle: set, write, then read by another service. The state must hold the very
// same pointer as soon as SetConfig returns, before any frame has run.
TEST_F(ConfigServiceTest, OnlineRecordIsHandedOnBeforeItIsWrittenAndAnOfflineStartReadsItBack) {
    const auto record = OnlineRecord();
    GameConfigService::ConfigService().SetConfig(record);
    EXPECT_EQ(GameConfigState::Config, record);
    // An exact text, so the order of the fields, the empty strings and the explicit nulls are all
    // part of the stored format; adding a field to these records changes it.
    const std::string expected =
        R"({"enabled":true,"version":"","name":"online","description":"",)"
        R"("economyConfig":{"enabled":true,"version":"","name":"economy","description":"","initialCurrencyBalances":[],)"
        R"("powerupsEconomyConfig":null,"levelEconomyConfig":null,"playerLivesEconomyConfig":null},"powerupsConfig":null})";
    EXPECT_TRUE(StepUntilWithin([&] { return ReadFile(GameFile()) == expected; })) << ReadFile(GameFile());
    StepFrames(3);  // the background write hands back to the main thread

    // A fresh service has no record in memory, so what it hands on must come from the file.
    auto next = MakeService();
    next->UseOfflineConfig();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->name, "online");
    EXPECT_TRUE(received[0]->enabled);
    ASSERT_NE(received[0]->economyConfig, nullptr);
    EXPECT_EQ(received[0]->economyConfig->name, "economy");
    EXPECT_TRUE(received[0]->economyConfig->enabled);
}

TEST_F(ConfigServiceTest, CallbackRunsBeforeTheCopyIsWritten) {
    auto service = MakeService();
    service->SetConfig(OnlineRecord());
    // A single false: the callback ran once, inside SetConfig, and no file was there yet.
    EXPECT_EQ(fileExistedAtSet, (std::vector<bool>{false}));
    EXPECT_TRUE(StepUntilWithin([&] { return !ReadFile(GameFile()).empty(); }));
    StepFrames(3);
}

TEST_F(ConfigServiceTest, FirstOfflineStartGetsThePackagedDefaultAndWritesNothing) {
    GameSettingsConfigService::ConfigService().UseOfflineConfig();
    ASSERT_NE(GameSettingsConfigState::GameSettingsConfig, nullptr);
    MetaConfigService::ConfigService().UseOfflineConfig();
    ASSERT_NE(MetaConfigState::Config, nullptr);
    // Gives a mistaken background write time to appear before the files are checked for.
    StepFrames(5);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "gamesettings" / "gamesettings"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "meta" / "meta"));
}

// Each round puts one service through SetConfig(nullptr) and another through UseOfflineConfig, so
// received[0] and received[1] can be compared directly.
TEST_F(ConfigServiceTest, NoRecordActsExactlyLikeUseOfflineConfig) {
    // Without a stored copy both give the packaged default; with one, the copy.
    for (const bool stored : {false, true}) {
        // Removing a file that is not there is no error, so the first round passes here too.
        std::filesystem::remove(GameFile());
        if (stored) WriteFile(GameFile(), R"({"enabled":true,"name":"stored"})");
        auto viaSet = MakeService();
        viaSet->SetConfig(nullptr);
        auto viaOffline = MakeService();
        viaOffline->UseOfflineConfig();
        ASSERT_EQ(received.size(), 2u) << stored;
        // The packaged default has an empty name, so the name alone tells which source was used.
        EXPECT_EQ(received[0]->name, stored ? "stored" : "");
        EXPECT_EQ(received[1]->name, received[0]->name);
        EXPECT_EQ(received[1]->enabled, received[0]->enabled);
        StepFrames(5);
        EXPECT_EQ(std::filesystem::exists(GameFile()), stored);  // nothing is written
        // The next round counts its records from zero again.
        received.clear();
    }
}

// Three kinds of damage: broken syntax, valid JSON with a value of the wrong type, and nesting too
// deep to accept. The deep text is balanced, with 100001 opening and 100001 closing brackets, so
// only its depth can be at fault.
TEST_F(ConfigServiceTest, DamagedStoredCopyIsReportedKeptAsideAndThePackagedDefaultUsed) {
    const std::string deep = "[" + std::string(100000, '[') + std::string(100001, ']');
    // Counts across the rounds and is not reset, because the files kept aside stay in place: the
    // names run game.corrupt, game.corrupt.1, game.corrupt.2.
    int kept = 0;
    for (const std::string& text : {std::string("{ broken"), std::string(R"({"enabled": "yes"})"), deep}) {
        log().Clear();
        received.clear();
        WriteFile(GameFile(), text);
        auto service = MakeService();
        service->UseOfflineConfig();
        ASSERT_EQ(received.size(), 1u) << text;
        EXPECT_FALSE(received[0]->enabled);
        EXPECT_EQ(received[0]->name, "");
        const auto errors = log().Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_TRUE(errors[0].starts_with("[PersistentConfigService][UseOfflineConfig] -> The stored config " +
                                          GameFile().string() + " is not valid, using the packaged default: "))
            << errors[0];
        // Kept aside, so the next online record written does not replace it unseen.
        const std::string aside = GameFile().string() + ".corrupt" + (kept ? "." + std::to_string(kept) : "");
        EXPECT_TRUE(errors[0].ends_with("; kept as " + std::filesystem::path(aside).filename().string())) << errors[0];
        // The damaged file is moved, not copied: its old place is empty and its text is unchanged
        // under the new name.
        EXPECT_FALSE(std::filesystem::exists(GameFile()));
        EXPECT_EQ(ReadFile(aside), text);
        ++kept;
    }
}

// With neither a stored nor a packaged copy the callback is not called at all, so whoever holds
// the state keeps the old record. A missing file is not logged as an error, but an unusable one
// is.
TEST_F(ConfigServiceTest, WithoutAnyCopyTheStateStaysAsItWas) {
    engine::Resources::SetRoot(dataDir() / "no-resources");
    auto service = MakeService();
    service->UseOfflineConfig();
    service->SetConfig(nullptr);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);

    // Valid JSON, but an array where the record needs an object. The resource is asked for without
    // its extension, while the file on disk ends in .json.
    WriteFile(dataDir() / "no-resources" / "_ProjectResources" / "OfflineData" / "Game.json", "[1, 2]");
    service->UseOfflineConfig();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "The packaged config _ProjectResources/OfflineData/Game is not valid"));
}

}  // namespace
}  // namespace lexiburst
