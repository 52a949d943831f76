/*
 * Checks how bfn::AppData derives server addresses and signing keys for an environment, and how
 * AppDataProvider fills such a record. The AppDataTest cases set values directly on a record; the
 * AppDataProviderTest cases load it from packaged settings or process variables. The provider
 * reads the resource root and the variables when GetAppData is called, so a test arranges both
 * beforehand.
 */
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "sdk/core/app_info/app_data.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::Environment;

// An empty expected means that no URI is given at all, not an empty string.
struct RuntimeUriCase {
    std::optional<std::string> base;
    std::optional<std::string> expected;
};

TEST(AppDataTest, RuntimeUriTrimsSlashesFromBothEndsOfTheBase) {
    const RuntimeUriCase cases[] = {
        {"https://game.example", "https://game.example/api/v4/"},
        {"https://game.example/", "https://game.example/api/v4/"},
        {"https://game.example///", "https://game.example/api/v4/"},
        {"/https://game.example/v2/", "https://game.example/v2/api/v4/"},
        {"", std::nullopt},
        {"///", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        bfn::AppData data;
        data.SetServerUrl(Environment::Production, c.base);
        // The base labels a failure, with a placeholder where there is none to print.
        EXPECT_EQ(data.GetGameRuntimeUri(Environment::Production), c.expected) << c.base.value_or("<none>");
    }
}

TEST(AppDataTest, ChoosesUrlAndKeyByEnvironment) {
    bfn::AppData data;
    data.SetServerUrl(Environment::Production, "https://prod.example/");
    data.SetServerUrl(Environment::Staging, "https://stage.example");
    data.SetSignatureKey(Environment::Production, "key-p");
    data.SetSignatureKey(Environment::Staging, "key-s");

    EXPECT_EQ(data.Environment(), Environment::Staging) << "an unset environment is staging";
    EXPECT_EQ(data.ServerUrl(), "https://stage.example");
    EXPECT_EQ(data.SignatureKey(), "key-s");
    data.SetEnvironment(Environment::Production);
    // The same record now answers with the other pair: the getters without an argument follow the
    // current environment, while GetBaseUri below still reaches staging by name.
    EXPECT_EQ(data.ServerUrl(), "https://prod.example");
    EXPECT_EQ(data.GameRuntimeUri(), "https://prod.example/api/v4/");
    EXPECT_EQ(data.SignatureKey(), "key-p");
    EXPECT_EQ(data.GetBaseUri(Environment::Staging), "https://stage.example");
}

TEST(AppDataTest, AnEnvironmentOutsideTheTwoIsAnOutOfRangeError) {
    bfn::AppData data;
    const auto other = static_cast<Environment>(5);
    EXPECT_THROW(data.GetBaseUri(other), std::out_of_range);
    EXPECT_THROW(data.GetSignatureKey(other), std::out_of_range);
    EXPECT_THROW(data.GetGameRuntimeUri(other), std::out_of_range);
    // The setter accepts the value; the error comes only when a getter has to choose by it. A
    // throw from this line would be outside the try block and fail the test.
    data.SetEnvironment(other);
    try {
        data.ServerUrl();
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("(Parameter 'environment')"), std::string::npos) << e.what();
    }
}

class AppDataProviderTest : public lexiburst::test::EngineTest {};

// The desktop build ships no game server and no signing key: a plain start
// sends nothing.
TEST_F(AppDataProviderTest, PackagedSettingsShipNoServerAndNoKey) {
    const auto data = bfn::AppDataProvider::GetAppData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->AppId().has_value());
    for (const Environment environment : {Environment::Production, Environment::Staging}) {
        EXPECT_EQ(data->GetGameRuntimeUri(environment), std::nullopt);
        EXPECT_EQ(data->GetSignatureKey(environment), std::nullopt);
    }
}

// Servers and keys of a run come from its environment; empty values leave
// the packaged ones.
TEST_F(AppDataProviderTest, TheRunsEnvironmentGivesServersAndKeys) {
    struct Variable {
        const char* name;
        const char* value;
    };
    // Each row covers its own rule. The first loses its trailing slash and the second a slash at
    // both ends, while the production key keeps its "/" because keys are not trimmed. The empty
    // staging key counts as not given.
    const std::vector<Variable> variables = {
        {"LEXIBURST_PRODUCTION_SERVER_URL", "http://127.0.0.1:9/"},
        {"LEXIBURST_STAGING_SERVER_URL", "/staging-host/"},
        {"LEXIBURST_PRODUCTION_SIGNATURE_KEY", "kp+/="},
        {"LEXIBURST_STAGING_SIGNATURE_KEY", ""},
    };
    // The last argument of 1 overwrites a variable that is already set.
    for (const auto& v : variables) setenv(v.name, v.value, 1);
    const auto data = bfn::AppDataProvider::GetAppData();
    // Removed right after the read, so later tests in this process do not see them. The record
    // keeps its own values, and the checks below still hold.
    for (const auto& v : variables) unsetenv(v.name);

    EXPECT_EQ(data->GetGameRuntimeUri(Environment::Production), "http://127.0.0.1:9/api/v4/");
    EXPECT_EQ(data->GetGameRuntimeUri(Environment::Staging), "staging-host/api/v4/");
    EXPECT_EQ(data->GetSignatureKey(Environment::Production), "kp+/=");
    EXPECT_EQ(data->GetSignatureKey(Environment::Staging), std::nullopt);
}

TEST_F(AppDataProviderTest, ReadsEveryFieldAndDefaultsWhatTheAssetLeavesOut) {
    const auto root = dataDir() / "packaged";
    std::filesystem::create_directories(root);
    // Has to precede GetAppData, which looks for AppData.json under this root.
    engine::Resources::SetRoot(root);
    sdk_test::WriteBytes(root / "AppData.json", R"({"_data": {"app_id": "a1", "server_url_production": "https://p/",
        "signature_key_production": "kp", "environment": 0}})");

    const auto data = bfn::AppDataProvider::GetAppData();
    EXPECT_EQ(data->AppId(), "a1");
    // The 0 in the file reads as Production, so the getters without an argument use the production
    // address and key.
    EXPECT_EQ(data->Environment(), Environment::Production);
    EXPECT_EQ(data->GameRuntimeUri(), "https://p/api/v4/");
    EXPECT_EQ(data->SignatureKey(), "kp");
    // Left out of the file, so it gets a default; the staging address, also left out, stays empty
    // instead.
    EXPECT_EQ(data->BuildVariant(), "default");
    EXPECT_EQ(data->GetBaseUri(Environment::Staging), std::nullopt);
}

TEST_F(AppDataProviderTest, MissingSettingsGiveAnEmptyRecordAndAnError) {
    engine::Resources::SetRoot(dataDir() / "nothing-here");
    const auto data = bfn::AppDataProvider::GetAppData();
    // Callers get a record even when the resource is missing, so the failure shows in the log and
    // in the empty values, not as a null pointer.
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GameRuntimeUri(), std::nullopt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[BFNSDK][AppInfo] No build settings in the resource \"AppData\"; using empty ones"));
}

}  // namespace
