/*
 * Covers credentials kept per environment name and the choice of the active environment, both
 * saved through the stored settings. A controller joins the two: it reads and updates the
 * credential filed under the environment selected at that moment, which is Staging at the start.
 * The tests compare the saved JSON text, then build new objects over the same settings to show
 * that a later run finds the same state.
 */
#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/subscription.h"
#include "engine/storage/stored_settings.h"
#include "foundation/settings/stored_settings_service.h"
#include "host_bridge/game_server/level_bank/credentials.h"
#include "host_bridge/game_server/level_bank/environment_storage.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;
using lexiburst::StoredSettingsService;
using namespace lexiburst::level_bank;
namespace fs = std::filesystem;

class CredentialsTest : public lexiburst::test::EngineTest {
protected:
    // Shared by the Credentials objects of a test, so a second one reads what the first one saved.
    std::shared_ptr<StoredSettingsCredentialsStorage> storage = std::make_shared<StoredSettingsCredentialsStorage>();
};

TEST_F(CredentialsTest, UpdatingTheActiveCredentialReplacesItAndSaves) {
    auto credentials = std::make_shared<Credentials>(storage);
    auto environment = std::make_shared<EnvironmentStorage>();
    CredentialsController controller(credentials, environment);
    EXPECT_FALSE(controller.GetCredentialsForActiveEnvironment());

    controller.UpdateCredentialsForActiveEnvironment("abc");
    // Read straight after the update with no separate save call, so the update itself must write
    // the new state to the settings.
    EXPECT_EQ(StoredSettingsService::GetString("main_credentials"), R"({"models":{"Staging":"abc"}})");
    controller.UpdateCredentialsForActiveEnvironment("def");
    // Unlike Add, which refuses a key that is already there, the controller's update replaces the
    // value, and does so without logging an error.
    EXPECT_EQ(controller.GetCredentialsForActiveEnvironment(), "def");
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);

    // A later run reads the same back.
    Credentials reloaded(storage);
    EXPECT_EQ(reloaded.Get(std::string("Staging")), "def");
    // A lookup without an environment name gives an empty result and does not fail.
    EXPECT_FALSE(reloaded.Get(std::nullopt));

    // The checks above go through the settings service; the file on disk is looked at only once a
    // frame has run.
    StepFrame();
    // The mask keeps the nine read, write and execute bits. Just the owner's read and write may be
    // set, so group and others have no access to the file that holds the credentials.
    const auto mode = fs::status(dataDir() / engine::StoredSettings::kFileName).permissions() & fs::perms::all;
    EXPECT_EQ(mode, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(CredentialsTest, RefusalsAreLoggedAndChangeNothing) {
    Credentials credentials(storage);
    // Gives the duplicate case below a key to clash with, while Production stays unknown for the
    // removal case.
    credentials.Add("Staging", "abc");
    struct Case {
        std::function<void()> action;
        std::string line;
    };
    const Case cases[] = {
        {[&] { credentials.Add("", "x"); }, "Adding key that is empty or null is forbidden"},
        {[&] { credentials.Add("Production", ""); }, "Adding data that is empty or null is forbidden"},
        {[&] { credentials.Add("Staging", "other"); }, "Credentials with key: Staging already exists, replacing is forbidden"},
        {[&] { credentials.Remove(""); }, "Removing key that is empty or null is forbidden"},
        {[&] { credentials.Remove("Production"); }, "Credentials with key: Production does not exist"},
    };
    for (const auto& c : cases) {
        log().Clear();
        c.action();
        // Compares the whole list of errors, so a refusal that logs a second line fails as well.
        EXPECT_EQ(log().Messages(LogLevel::Error), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(StoredSettingsService::GetString("main_credentials"), R"({"models":{"Staging":"abc"}})");
    credentials.Clear();
    // Clearing writes an empty map under the settings key; the key itself stays.
    EXPECT_EQ(StoredSettingsService::GetString("main_credentials"), R"({"models":{}})");
}

TEST_F(CredentialsTest, UnreadableStoredCredentialsAreIgnoredWithoutShowingThem) {
    // The 7 is not a string, so the text does not fit the expected shape. The extra member is a
    // marker to search the log for. It is stored before Credentials is built, so that the object
    // can find it.
    StoredSettingsService::SetString("main_credentials", R"({"models":{"Staging":7}, "x":"hunter2"})");
    Credentials credentials(storage);
    EXPECT_FALSE(credentials.Get(std::string("Staging")));
    // Looks through the entries of all levels, because a warning that quotes the stored text would
    // give it away just as an error would.
    for (const auto& entry : log().Entries()) EXPECT_EQ(entry.message.find("hunter2"), std::string::npos);
}

class EnvironmentStorageTest : public lexiburst::test::EngineTest {};

TEST_F(EnvironmentStorageTest, StartsOnStagingAndSwitchesOnlyToAnotherKnownEnvironment) {
    EnvironmentStorage environment;
    EXPECT_EQ(environment.LastSelectedEnvironment(), "Staging");
    EXPECT_TRUE(environment.IsStaging());
    int raised = 0;
    // Declared after the counter, so it is destroyed first and its callback cannot outlive the
    // variable it refers to.
    const engine::Subscription subscription = environment.EnvironmentChanged.Add([&] { ++raised; });

    // Testing is not a known name and Staging is already selected, so both calls change nothing:
    // no event is raised and no key is written.
    environment.ChangeEnvironment("Testing");
    environment.ChangeEnvironment("Staging");
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(engine::StoredSettings::HasKey("last_selected_environment"));

    environment.ChangeEnvironment("Production");
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(environment.IsStaging());
    EXPECT_EQ(StoredSettingsService::GetString("last_selected_environment"), "Production");
    // A new object starts on the saved name and not on the default.
    EXPECT_EQ(EnvironmentStorage().LastSelectedEnvironment(), "Production");
}

}  // namespace
