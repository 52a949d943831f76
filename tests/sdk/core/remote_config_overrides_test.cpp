/*
 * Checks how override text is laid over the remote config document and how a typed data source
 * reads records from the provider. The fixture registers the test types, puts a valid document in
 * an in-memory cache and builds the provider over it, but leaves Initialize() to the tests that
 * need loaded records. Merging is observed either directly through ProcessJson or through Get
 * after a load. A fetched document waits until ApplyFetchedConfig, and several tests depend on
 * that gap.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/overridable_remote_config_provider.h"
#include "sdk/core/remote_config/remote_config_data_source.h"
#include "tests/sdk/core/remote_config_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Json;
using engine::LogLevel;
using rc_test::ChapterSet;
using rc_test::Popups;

// The provider with its document step in reach of the tests.
class ExposedProvider : public bfn::OverridableRemoteConfigProvider {
public:
    using OverridableRemoteConfigProvider::OverridableRemoteConfigProvider;
    using OverridableRemoteConfigProvider::ProcessJson;
};

class RemoteConfigOverridesTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        rc_test::RegisterTestConfigs();
        // The cache is filled before a test calls Initialize(). The other text source is left as
        // constructed, so the records come from this document.
        cache->text = rc_test::ValidDocument().dump();
        provider = std::make_shared<ExposedProvider>(*bfn::LoggerFactory::Default(),
                                                     std::make_shared<rc_test::FakeLoaderFactory>(),
                                                     std::make_shared<rc_test::MemoryTextSource>(), cache);
    }

    // Created with the fixture, before SetUp writes to it, and shared with the provider so that a
    // test can change the stored text or inspect what was saved.
    std::shared_ptr<rc_test::MemoryTextSource> cache = std::make_shared<rc_test::MemoryTextSource>();
    std::shared_ptr<ExposedProvider> provider;
};

TEST_F(RemoteConfigOverridesTest, OverrideReplacesTopLevelMembersWholeAndAddsNewOnes) {
    const std::string document = R"({"a":1,"popups":{"triggers":["start"],"cooldown":5},"z":true})";
    EXPECT_EQ(provider->ProcessJson(document), document);  // no overrides: untouched, byte for byte

    // The merge is shallow: "popups" is replaced as a whole, so its "cooldown" of 5 disappears.
    // Replaced members keep their position and new ones go to the end.
    provider->OverrideConfig(R"({"popups": {"triggers": ["override"]}, "added": [1]})");
    EXPECT_EQ(provider->ProcessJson(document), R"({"a":1,"popups":{"triggers":["override"]},"z":true,"added":[1]})");
}

TEST_F(RemoteConfigOverridesTest, OverridesThatAreNotAnObjectAreIgnoredWithAnError) {
    const std::string document = R"({"a":1})";
    // The first text does not parse and the second is valid JSON of the wrong kind. Clearing the
    // log in each round makes the error count belong to one case.
    for (const char* overrides : {"{ broken", "[1, 2]"}) {
        log().Clear();
        provider->OverrideConfig(overrides);
        EXPECT_EQ(provider->ProcessJson(document), document) << overrides;
        EXPECT_EQ(log().Count(LogLevel::Error), 1u) << overrides;
    }
    provider->OverrideConfig(R"({"a": 2})");
    // Even with valid overrides in place, a document that cannot be parsed is handed back
    // unchanged.
    EXPECT_EQ(provider->ProcessJson("{ not json"), "{ not json");
}

TEST_F(RemoteConfigOverridesTest, OverrideAfterStartReloadsRaisesEventsAndRechecksTheWaitingFetch) {
    provider->Initialize();
    ASSERT_EQ(provider->Get<Popups>()->cooldown, 5);
    Json fetched = rc_test::ValidDocument();
    fetched["configs"]["chapter_set"]["id"] = 40;
    // Leaves a document with id 40 waiting, not applied, so that the override below meets both a
    // current and a waiting document.
    provider->HandleFetchedConfig(fetched.dump());

    std::vector<std::string> updates;
    provider->AddConfigUpdatedHandler([&] { updates.push_back("*"); });
    int fetchedEvents = 0;
    provider->AddConfigFetchedHandler([&] { ++fetchedEvents; });
    // Adding the handler has already run it once, because a fetched config is waiting. The reset
    // leaves only calls caused by the override.
    fetchedEvents = 0;

    provider->OverrideConfig(R"({"popups": {"triggers": []}})");
    EXPECT_EQ(provider->Get<Popups>()->cooldown, std::nullopt);
    EXPECT_EQ(updates, (std::vector<std::string>{"*"}));
    // The waiting document is processed again under the new overrides and announced anew, without
    // another fetch.
    EXPECT_EQ(fetchedEvents, 1);

    provider->ApplyFetchedConfig();
    EXPECT_EQ(provider->Get<ChapterSet>()->id, 40);
    EXPECT_EQ(provider->Get<Popups>()->cooldown, std::nullopt);
    // The device keeps the server's document, so dropping the overrides
    // brings its own values back.
    EXPECT_EQ(cache->text, fetched.dump());
    // Clearing the overrides brings cooldown back to 5 while id stays 40, because the applied
    // server document remains the base.
    provider->OverrideConfig(std::nullopt);
    EXPECT_EQ(provider->Get<Popups>()->cooldown, 5);
    EXPECT_EQ(provider->Get<ChapterSet>()->id, 40);
}

TEST_F(RemoteConfigOverridesTest, OverrideLogMasksSecrets) {
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
    provider->OverrideConfig(R"({"telemetry": {"api_key": "secret-1"}})");
    provider->ProcessJson("{}");
    const auto infos = log().Messages(LogLevel::Info);
    // OverrideConfig and ProcessJson together write one line, and it appears only because the
    // level was raised to Info first.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0], "[BFNSDK][RemoteConfig]<OverridableRemoteConfigProvider> Overrides detected:\n"
                        R"({"telemetry":{"api_key":"***"}})"
                        "\nApplying them to the config.");
}

// Adds nothing to the fixture; it gives the data source tests their own suite name with the same
// provider and cache.
class RemoteConfigDataSourceTest : public RemoteConfigOverridesTest {};

TEST_F(RemoteConfigDataSourceTest, LoadGivesTheRecordElseTheDefaultElseCode999) {
    Json document = rc_test::ValidDocument();
    // Removing the optional chapter_set while keeping popups lets one document serve both the
    // present and the missing case.
    document["configs"].erase("chapter_set");
    cache->text = document.dump();
    provider->Initialize();

    bfn::RemoteConfigDataSource<Popups> popups(provider);
    const auto present = popups.Load();
    EXPECT_EQ(present.ErrorCode, 0);
    EXPECT_EQ(present.Result->cooldown, 5);

    auto fallback = std::make_shared<ChapterSet>();
    fallback->id = 99;
    bfn::RemoteConfigDataSource<ChapterSet> withDefault(provider, fallback);
    const auto defaulted = withDefault.Load();
    EXPECT_EQ(defaulted.ErrorCode, 0);
    // The default is returned as the same object and counts as success. Without one, the load
    // reports DataSourceEmpty with a null result.
    EXPECT_EQ(defaulted.Result, fallback);

    bfn::RemoteConfigDataSource<ChapterSet> withoutDefault(provider);
    const auto empty = withoutDefault.Load();
    EXPECT_EQ(empty.ErrorCode, bfn::ErrorCode::DataSourceEmpty);
    EXPECT_EQ(empty.Result, nullptr);
}

TEST_F(RemoteConfigDataSourceTest, UpdatedFiresForItsOwnTypeWithAFreshLoad) {
    provider->Initialize();
    // Held by unique_ptr so that the test can end the source's life while the provider goes on.
    auto source = std::make_unique<bfn::RemoteConfigDataSource<ChapterSet>>(provider);
    std::vector<int> seen;
    source->AddUpdatedHandler([&](std::shared_ptr<ChapterSet> record) { seen.push_back(record ? record->id : -1); });

    Json fetched = rc_test::ValidDocument();
    fetched["configs"]["chapter_set"]["id"] = 21;
    provider->HandleFetchedConfig(fetched.dump());
    EXPECT_TRUE(seen.empty());
    provider->ApplyFetchedConfig();
    // One entry shows that the handler ran on apply and not on fetch, and that updates of the
    // other types did not reach it.
    EXPECT_EQ(seen, (std::vector<int>{21}));

    // A source that is gone no longer listens.
    source.reset();
    provider->HandleFetchedConfig(fetched.dump());
    provider->ApplyFetchedConfig();
    EXPECT_EQ(seen, (std::vector<int>{21}));
}

}  // namespace
