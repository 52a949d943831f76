/*
 * Checks what AppInfoProvider keeps between process starts and what it passes on from its
 * collaborators. A start is simulated by building another provider over the same data folder, so
 * state travels from run to run through AppInfoData.json and the ".temp" copy beside it. Tests
 * change the fakes, the clock or the app version between starts, then compare the getters with the
 * JSON on disk. Later tests cover damaged files, failing writes, the composer and the file's
 * permissions.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "engine/platform/platform_requests.h"
#include "engine/text/date_time.h"
#include "engine/text/guid.h"
#include "sdk/core/app_info/app_info_composer.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/remote_config/remote_config_data_source.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"
#include "tests/support/file_size_limit.h"

namespace {

using app_info_test::FakeAdvertisingIdManager;
using app_info_test::FakeLocalizationService;
using app_info_test::FakeRemoteConfigProvider;

class AppInfoProviderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // Both values are in place before any Start(), since the constructor already writes the
        // install date and the version to disk.
        engine::DateTime::SetUtcClock([] { return engine::DateTime(2024, 3, 5, 10, 30, 0, 0, engine::DateTimeKind::Utc); });
        engine::Application::version = "1.4.0";
    }

    // One process start: a new provider over the same folder.
    std::shared_ptr<bfn::AppInfoProvider> Start() {
        // The collaborators are the fixture's own objects, so two providers in one test share
        // them; only the build number, operating system and data source wrappers are new for each
        // start.
        return std::make_shared<bfn::AppInfoProvider>(
            std::make_shared<bfn::DummyBuildNumberProvider>(), advertising, localization,
            std::make_shared<bfn::OperatingSystemProvider>(), appData,
            std::make_shared<bfn::RemoteConfigDataSource<bfn::DebugConfig>>(remoteConfig));
    }

    std::filesystem::path File() { return dataDir() / "AppInfo" / "AppInfoData.json"; }
    engine::Json FileJson() { return engine::Json::parse(sdk_test::ReadBytes(File())); }

    // Tests set these before Start() or change them afterwards, as the provider holds the same
    // objects through shared pointers.
    std::shared_ptr<FakeAdvertisingIdManager> advertising = std::make_shared<FakeAdvertisingIdManager>();
    std::shared_ptr<FakeLocalizationService> localization = std::make_shared<FakeLocalizationService>();
    std::shared_ptr<FakeRemoteConfigProvider> remoteConfig = std::make_shared<FakeRemoteConfigProvider>();
    std::shared_ptr<bfn::AppData> appData = std::make_shared<bfn::AppData>();
};

TEST_F(AppInfoProviderTest, FirstRunWritesANewRecordWithTwoIdsAndOneStart) {
    const auto provider = Start();

    EXPECT_EQ(provider->AppStartCount(), 1);
    EXPECT_TRUE(provider->FirstStartup());
    // With no stored record there is no version before, so the current one stands in for it.
    EXPECT_EQ(provider->PreviousAppVersion(), provider->AppVersion());
    EXPECT_EQ(provider->AppVersion().ToString(), "1.4.0");

    const engine::Json json = FileJson();
    EXPECT_EQ(json["install_date"], "2024-03-05T10:30:00Z");
    EXPECT_EQ(json["app_start_count"], 1);
    EXPECT_EQ(json["app_version"], "1.4.0");
    const std::string installId = json["install_id"], externalId = json["external_id"];
    EXPECT_TRUE(engine::Guid::Parse(installId));
    EXPECT_TRUE(engine::Guid::Parse(externalId));
    // Parse followed by ToString gives the same text only if the id was already written in the
    // canonical form, which makes this a check of case and dashes too.
    EXPECT_EQ(engine::Guid::Parse(installId)->ToString(), installId) << "lower-case 8-4-4-4-12";
    EXPECT_NE(installId, externalId);
    EXPECT_EQ(provider->InstallId(), installId);
    EXPECT_EQ(provider->ExternalId(), externalId);
    // Unset optional values leave their keys out altogether; they are not written as null.
    for (const char* none : {"game_server_token", "account_info", "update_request"}) EXPECT_FALSE(json.contains(none));
}

TEST_F(AppInfoProviderTest, SecondRunCountsOnAndKeepsTheIds) {
    const auto first = Start();
    // Moving the clock is what gives the InstallDate check below its force: a second run that
    // stamped the date anew would report 2025, not the stored 2024 date.
    engine::DateTime::SetUtcClock([] { return engine::DateTime(2025, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc); });
    const auto second = Start();

    EXPECT_EQ(second->AppStartCount(), 2);
    EXPECT_FALSE(second->FirstStartup());
    EXPECT_EQ(second->InstallId(), first->InstallId());
    EXPECT_EQ(second->ExternalId(), first->ExternalId());
    EXPECT_EQ(second->InstallDate(), first->InstallDate());
    EXPECT_EQ(second->PreviousAppVersion().ToString(), "1.4.0");
    EXPECT_EQ(FileJson()["app_start_count"], 2);
}

TEST_F(AppInfoProviderTest, RunAfterAnUpdateRemembersTheVersionBefore) {
    // The returned provider is dropped at once. This run matters only for the file it leaves,
    // which holds version 1.4.0.
    Start();
    engine::Application::version = "1.5.0";
    const auto updated = Start();

    EXPECT_EQ(updated->PreviousAppVersion().ToString(), "1.4.0");
    EXPECT_EQ(updated->AppVersion().ToString(), "1.5.0");
    EXPECT_GT(updated->AppVersion(), updated->PreviousAppVersion());
    EXPECT_EQ(FileJson()["app_version"], "1.5.0");
}

TEST_F(AppInfoProviderTest, ABrokenFileWithoutACompleteCopyIsAFirstRun) {
    std::filesystem::create_directories(File().parent_path());
    // Three ways to hold no record: malformed text, blank text, and "null", which is valid JSON
    // but has no object in it.
    for (const std::string broken : {"{not json", "   ", "null"}) {
        // Each round's Start() leaves a complete copy behind. Were it not removed, the next round
        // would recover that record and count 2 starts, not 1.
        std::filesystem::remove(File().string() + ".temp");
        sdk_test::WriteBytes(File(), broken);
        const auto provider = Start();
        EXPECT_EQ(provider->AppStartCount(), 1) << broken;
        EXPECT_TRUE(provider->InstallId().has_value()) << broken;
    }
}

TEST_F(AppInfoProviderTest, ABrokenFileIsKeptAsideAndTheCompleteCopyKeepsTheIds) {
    const auto first = Start();
    const auto installId = first->InstallId();
    ASSERT_TRUE(installId.has_value());
    // The text stops inside a string, as after an interrupted write. The ".temp" copy from the
    // first run is still whole, so the ids can come from there.
    sdk_test::WriteBytes(File(), R"({"install_id": "trunc)");

    const auto second = Start();
    EXPECT_EQ(second->InstallId(), installId);
    // The recovered record held a count of 1, so going on from it gives 2; a fresh record would
    // give 1.
    EXPECT_EQ(second->AppStartCount(), 2);
    EXPECT_EQ(sdk_test::ReadBytes(File().string() + ".corrupt"), R"({"install_id": "trunc)");
    EXPECT_EQ(FileJson()["install_id"], *installId);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "the last record was recovered from"));

    // Without the copy, the broken file is still kept, never overwritten unseen.
    std::filesystem::remove(File().string() + ".temp");
    // The main file is whole again after the second run, so it has to be broken anew, this time
    // with no copy to fall back on.
    sdk_test::WriteBytes(File(), "{broken");
    const auto third = Start();
    EXPECT_NE(third->InstallId(), installId);
    // The name ".corrupt" is taken by the earlier file, so the next one gets a numbered suffix and
    // both broken texts survive.
    EXPECT_EQ(sdk_test::ReadBytes(File().string() + ".corrupt.1"), "{broken");
}

TEST_F(AppInfoProviderTest, AFullDiskAtStartIsOneErrorAndTheRunGoesOn) {
    // Declared outside the block so that it outlives the limit; the checks run once files can be
    // written again.
    std::shared_ptr<bfn::AppInfoProvider> provider;
    {
        // Two saves happen under this limit, one from the constructor and one from the setter.
        // Exactly one error and no exception may be logged for the pair, so repeated failures must
        // not fill the log.
        lexiburst::test::FileSizeLimit full(0);
        provider = Start();
        provider->SetGameServerToken(std::string("token"));
    }
    EXPECT_EQ(provider->AppStartCount(), 1);
    // The setter's value is kept in memory even though it could not be saved.
    EXPECT_EQ(provider->GameServerToken(), "token");
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
}

TEST_F(AppInfoProviderTest, VersionTextThatIsNotSemanticStillBuildsAndKeepsTheText) {
    // Four parts do not make a semantic version, so the getters fall back to 0.0.0 while the file
    // keeps the raw text. Writing the fallback to disk would lose what the build really reported.
    engine::Application::version = "1.2.3.4";
    const auto provider = Start();

    EXPECT_EQ(provider->AppVersion().ToString(), "0.0.0");
    EXPECT_EQ(provider->PreviousAppVersion().ToString(), "0.0.0");
    EXPECT_EQ(FileJson()["app_version"], "1.2.3.4");
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error,
                                        "[BFNSDK][AppInfo] App version '1.2.3.4' is not a semantic version, using 0.0.0"));

    // Fixed in the next build: the stored bad text is the version before.
    engine::Application::version = "1.3.0";
    const auto next = Start();
    EXPECT_EQ(next->AppVersion().ToString(), "1.3.0");
    EXPECT_EQ(next->PreviousAppVersion().ToString(), "0.0.0");
}

TEST_F(AppInfoProviderTest, ShortVersionIsStoredAsItsFullForm) {
    // Two parts are accepted and filled up, so here the parsed form "1.0.0" is stored and not the
    // text as given. Only text that fails to parse is stored raw.
    engine::Application::version = "1.0";
    Start();
    EXPECT_EQ(FileJson()["app_version"], "1.0.0");
}

TEST_F(AppInfoProviderTest, SettersSaveTheWholeRecordAndNoneRemovesTheKey) {
    const auto provider = Start();
    provider->SetGameServerToken("token-1");
    auto account = std::make_shared<bfn::AccountInfo>();
    // "level" and "tags" are members the account type does not know. They are put in through
    // FromJson so that the test can follow them through a save and a load.
    engine::FromJson(engine::Json::parse(R"({"public_id": "p-7", "level": 3, "tags": ["a"]})"), *account);
    provider->SetAccountInfo(account);
    auto update = std::make_shared<bfn::UpdateRequest>();
    update->SetType("soft");
    provider->SetUpdateRequest(update);

    engine::Json json = FileJson();
    EXPECT_EQ(json["game_server_token"], "token-1");
    EXPECT_EQ(json["account_info"], engine::Json::parse(R"({"public_id": "p-7", "level": 3, "tags": ["a"]})"));
    EXPECT_EQ(json["update_request"], engine::Json::parse(R"({"type": "soft"})"));
    // Three setters have each saved the record by now, and the count is still 1: saving is not a
    // start.
    EXPECT_EQ(json["app_start_count"], 1);

    // The account's unknown members come back unchanged on the next run.
    const auto next = Start();
    ASSERT_TRUE(next->AccountInfo());
    EXPECT_EQ(next->AccountInfo()->PublicId(), "p-7");
    EXPECT_EQ(next->GameServerToken(), "token-1");

    // Clearing the token saves a record that this second provider loaded from disk, so the
    // account's level of 3 below has been through a full read and write.
    next->SetGameServerToken(std::nullopt);
    json = FileJson();
    EXPECT_FALSE(json.contains("game_server_token"));
    EXPECT_EQ(json["account_info"]["level"], 3);
}

TEST_F(AppInfoProviderTest, IsDebugModeFollowsTheDebugRecordAndIsFalseWithoutOne) {
    const auto provider = Start();
    EXPECT_FALSE(provider->IsDebugMode());

    auto config = std::make_shared<bfn::DebugConfig>();
    engine::FromJson(engine::Json::parse(R"({"enabled": true})"), *config);
    // The record is set after Start() and still takes effect, so the provider must look the config
    // up when asked and not when built.
    remoteConfig->Set(config);
    EXPECT_TRUE(provider->IsDebugMode());
    // The test changes the object it already handed over, without calling Set again. The new
    // answer shows that IsDebugMode caches nothing and that the fake shares the record and does
    // not copy it.
    config->SetDebugMode(false);
    EXPECT_FALSE(provider->IsDebugMode());
}

TEST_F(AppInfoProviderTest, PassesOnTheOtherProvidersValues) {
    // The three sources get distinct values so that a getter wired to the wrong one shows up as a
    // mismatch.
    advertising->id = "ad-1";
    engine::PlatformRequests::SetDeviceUniqueIdentifier("device-9");
    appData->SetAppId("app-3");
    appData->SetServerUrl(bfn::Environment::Staging, "https://staging.example/");
    appData->SetSignatureKey(bfn::Environment::Staging, "key-s");
    const auto provider = Start();

    EXPECT_EQ(provider->AdvertisingId(), "ad-1");
    EXPECT_EQ(provider->CurrentLanguageCode(), "de");
    EXPECT_EQ(provider->Idfv(), "device-9");
    EXPECT_EQ(provider->BuildNumber(), "");
    EXPECT_EQ(provider->AppId(), "app-3");
    EXPECT_EQ(provider->BuildVariant(), "default");
    // The test run counts as Staging, which is why the staging URL and key set above are the ones
    // picked below.
    EXPECT_EQ(provider->Environment(), bfn::Environment::Staging);
    EXPECT_EQ(provider->GameRuntimeUri(), "https://staging.example/api/v4/");
    EXPECT_EQ(provider->SignatureKey(), "key-s");
    // No production URL was set, and asking for it gives no value; it must not fall back to the
    // staging one.
    EXPECT_EQ(provider->GetBaseUri(bfn::Environment::Production), std::nullopt);
}

TEST_F(AppInfoProviderTest, ComposerBuildsFromThePackagedSettings) {
    bfn::AppInfoComposer composer(advertising, localization, remoteConfig);

    ASSERT_TRUE(composer.AppInfoProvider());
    ASSERT_TRUE(composer.DeviceInfoProvider());
    ASSERT_TRUE(composer.DataRegulationsInfoProvider());
    ASSERT_TRUE(composer.StartupTimeProvider());
    EXPECT_EQ(composer.AppInfoProvider()->AppStartCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(File()));
    // The packaged settings name no server; the run's environment may.
    EXPECT_EQ(composer.AppInfoProvider()->GameRuntimeUri(), std::nullopt);
    // The variable belongs to the whole process, so it is removed straight after construction to
    // keep it from other tests. The URI is still expected afterwards, so the composer has to read
    // the variable while it is being built.
    setenv("LEXIBURST_STAGING_SERVER_URL", "http://127.0.0.1:9", 1);
    bfn::AppInfoComposer pointed(advertising, localization, remoteConfig);
    unsetenv("LEXIBURST_STAGING_SERVER_URL");
    EXPECT_EQ(pointed.AppInfoProvider()->GameRuntimeUri(), "http://127.0.0.1:9/api/v4/");
}

}  // namespace

namespace {

// The record holds the game server's token: only its owner may read it, and
// so may the copy written beside it.
TEST_F(AppInfoProviderTest, TheRecordHoldingTheTokenIsOwnerOnly) {
    const auto provider = Start();
    provider->SetGameServerToken("secret-token");
    // The copy outlives a finished save and holds the same token, so it needs the same permissions
    // as the main file.
    for (const auto& path : {File(), std::filesystem::path(File().native() + ".temp")}) {
        SCOPED_TRACE(path.string());
        ASSERT_TRUE(std::filesystem::exists(path));
        const auto perms = std::filesystem::status(path).permissions();
        // Masking with perms::all leaves just the nine read, write and execute bits. The result
        // must be 0600 exactly, so a single extra bit for group or others fails.
        EXPECT_EQ(perms & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_EQ(FileJson()["game_server_token"], "secret-token");
}

}  // namespace
