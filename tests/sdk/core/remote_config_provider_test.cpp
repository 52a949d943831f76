/*
 * Follows the remote config provider through its life, from choosing a stored document at start to
 * fetching, applying and serving records. Initialize() prefers the cached copy over the packaged
 * default, HandleFetchedConfig checks a new document and keeps it waiting, and ApplyFetchedConfig
 * makes it current, saves it and raises the events. Most tests use real files under the test's
 * data directory, with a fake loader factory and a recording listener. In-memory sources stand in
 * where a load or save has to fail. Chapter set ids mark the documents, so the id that comes back
 * tells which one is in use.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/crypto/sha256.h"
#include "engine/resources/resources.h"
#include "sdk/core/data/persistent_raw_data_source.h"
#include "sdk/core/data/resources_raw_data_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_composer.h"
#include "sdk/core/remote_config/remote_config_provider.h"
#include "sdk/core/remote_config/remote_config_provider_factory.h"
#include "tests/sdk/core/remote_config_test_support.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Json;
using engine::LogLevel;
using rc_test::ChapterSet;
using rc_test::ListenerCall;
using rc_test::Popups;

// Log lines are compared whole, so this must match the tags and type name of the provider's
// logger, including the closing space.
constexpr const char* kPrefix = "[BFNSDK][RemoteConfig]<RemoteConfigProvider> ";

// Equal arguments give equal text, which lets tests compare saved bytes and hashes with a second
// call. Passing popups with only a "url" turns that record into a file reference.
std::string Document(int chapterSetId, const char* popups = R"({"triggers": ["start"], "cooldown": 5})") {
    Json document = rc_test::ValidDocument();
    document["configs"]["chapter_set"]["id"] = chapterSetId;
    document["popups"] = Json::parse(popups);
    return document.dump();
}

class RemoteConfigProviderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        rc_test::RegisterTestConfigs();
        // Packaged resources of this test only: the shipped default document
        // is the game's business.
        engine::Resources::SetRoot(dataDir() / "resources");
    }

    // Must be the path used by the provider that the factory builds, since tests both plant a
    // cache here and read back what was saved.
    std::filesystem::path CacheFile() { return dataDir() / "RemoteConfig" / "RemoteConfig.json"; }
    void PackageDefault(const std::string& text) { sdk_test::WriteBytes(dataDir() / "resources" / "RemoteConfig.json", text); }

    // Over the real cache file and packaged default.
    std::shared_ptr<bfn::RemoteConfigProvider> MakeProvider() {
        // Files must be in place before Initialize() is called on the result. Providers made in
        // the same test share one fake loader factory.
        return bfn::RemoteConfigProviderFactory::CreateProvider(*bfn::LoggerFactory::Default(), loaders);
    }
    // Returns -1 when there is no record, so the documents in these tests use positive ids.
    int ChapterSetId(bfn::IRemoteConfigProvider& provider) {
        const auto record = provider.Get<ChapterSet>();
        return record ? record->id : -1;
    }
    // Every update event, "*" for the overall one.
    void RecordUpdates(bfn::IRemoteConfigProvider& provider) {
        // Called after Initialize() in these tests, so the list holds only what happens later.
        // Both handlers write to one list, which makes the order between type events and the
        // overall one visible.
        provider.AddConfigUpdatedForTypeHandler([this](std::type_index type) { updates.push_back(type.name()); });
        provider.AddConfigUpdatedHandler([this] { updates.push_back("*"); });
    }
    // The text of type names differs between compilers, so expectations are built with the same
    // function that the recording handler uses.
    static std::string Name(const std::type_info& type) { return type.name(); }

    // Kept by the fixture so that a test can reach the loaders the provider asked for, set their
    // record and raise their events.
    std::shared_ptr<rc_test::FakeLoaderFactory> loaders = std::make_shared<rc_test::FakeLoaderFactory>();
    std::shared_ptr<rc_test::RecordingListener> listener = std::make_shared<rc_test::RecordingListener>();
    std::vector<std::string> updates;
};

TEST_F(RemoteConfigProviderTest, InvalidCacheIsDeletedAtStartAndThePackagedDefaultIsUsed) {
    Json lacksRequired = rc_test::ValidDocument();
    lacksRequired["configs"].erase("localizations");
    // One cache parses but lacks a required record, the other does not parse at all. Both must end
    // in deletion and fallback.
    for (const std::string& cache : {lacksRequired.dump(), std::string("{ broken")}) {
        log().Clear();
        sdk_test::WriteBytes(CacheFile(), cache);
        // The packaged document has id 2, so reading 2 below proves that the fallback was used.
        PackageDefault(Document(2));
        auto provider = MakeProvider();
        provider->Initialize();

        EXPECT_EQ(ChapterSetId(*provider), 2) << cache;
        EXPECT_FALSE(std::filesystem::exists(CacheFile())) << cache;
        const auto errors = log().Messages(LogLevel::Error);
        // Two lines are expected in a fixed order: first the notice that the cache is being
        // deleted, then the reason it was rejected.
        ASSERT_EQ(errors.size(), 2u) << cache;
        EXPECT_EQ(errors[0], std::string(kPrefix) + "Cached config is invalid or corrupted. Deleting it.");
        if (cache == lacksRequired.dump()) {
            EXPECT_EQ(errors[1], std::string(kPrefix) +
                                     "Localization validation failed: Localization is null (must be not null).");
        } else {
            // Only the beginning is compared, because the rest is the parser's own description of
            // the problem.
            EXPECT_TRUE(errors[1].starts_with(std::string(kPrefix) + "JToken deserialization failed: ")) << errors[1];
        }
    }
}

TEST_F(RemoteConfigProviderTest, ValidCacheWinsOverThePackagedDefault) {
    sdk_test::WriteBytes(CacheFile(), Document(5));
    PackageDefault(Document(2));
    auto provider = MakeProvider();
    provider->Initialize();
    // The ids differ, 5 in the cache and 2 in the package, so the value shows which source won.
    EXPECT_EQ(ChapterSetId(*provider), 5);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(RemoteConfigProviderTest, GetBeforeInitializeIsAnErrorAndNothingStoredGivesNone) {
    auto provider = MakeProvider();
    try {
        // Asking too early throws and does not return null, so a wrong call order cannot be
        // mistaken for a missing record.
        provider->Get<ChapterSet>();
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The Host instance must be initialized before use. Call host.Initialize() first.");
    }
    provider->Initialize();
    // With neither a cache nor a packaged file the provider still starts. The record is simply
    // absent, and nothing is logged as an error.
    EXPECT_EQ(provider->Get<ChapterSet>(), nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(RemoteConfigProviderTest, UnregisteredTypeGivesNoneAndOneErrorPerRequest) {
    auto provider = MakeProvider();
    provider->Initialize();
    EXPECT_EQ(provider->Get<rc_test::Unregistered>(), nullptr);
    // The second request is deliberate: the error is written again each time and not suppressed
    // after the first.
    EXPECT_EQ(provider->Get<rc_test::Unregistered>(), nullptr);
    const std::string expected =
        std::string(kPrefix) +
        "Config of type Unregistered was requested, but no config definition was registered for it. To retrieve the "
        "config, mark it with the `[RemoteConfig(Key = \"config_key\")]` attribute so the corresponding config "
        "definition will be registered automatically.";
    EXPECT_EQ(log().Messages(LogLevel::Error), (std::vector<std::string>{expected, expected}));
}

TEST_F(RemoteConfigProviderTest, ApplyStoresTheDocumentRaisesTheEventsAndReportsItsHash) {
    auto provider = MakeProvider();
    provider->Initialize();
    provider->RegisterAnalyticsEventListener(listener);
    RecordUpdates(*provider);
    // Taken before the fetch and kept, to show that this signal stays pending until the apply and
    // remains completed afterwards.
    auto applied = provider->FetchedConfigAppliedTask();

    const std::string document = Document(9);
    provider->HandleFetchedConfig(document);
    EXPECT_EQ(ChapterSetId(*provider), -1);  // fetched is not applied
    EXPECT_FALSE(applied.IsCompleted());
    EXPECT_TRUE(updates.empty());

    provider->ApplyFetchedConfig();
    EXPECT_EQ(ChapterSetId(*provider), 9);
    // The file holds the fetched text byte for byte, not a re-serialized form. The reported hash
    // is taken over that same text.
    EXPECT_EQ(sdk_test::ReadBytes(CacheFile()), document);
    EXPECT_TRUE(applied.IsCompletedSuccessfully());
    // Type events come in registration order and the overall event comes last, so a handler for
    // "*" runs when the types have been announced.
    EXPECT_EQ(updates, (std::vector<std::string>{Name(typeid(ChapterSet)), Name(typeid(rc_test::Localization)),
                                                 Name(typeid(Popups)), Name(typeid(rc_test::WholeDocument)), "*"}));
    const std::string hash = engine::Sha256Hex(document);
    EXPECT_EQ(hash.size(), 64u);
    // A successful save is reported once, with the SHA-256 of the document as 64 hex digits in the
    // message field.
    EXPECT_EQ(listener->calls, (std::vector<ListenerCall>{{"saved", "", hash, std::nullopt}}));
    // Applying uses up the waiting document, which is why the second apply below has nothing to
    // do.
    EXPECT_FALSE(provider->FetchedJson().has_value());

    // A second apply with nothing fetched does nothing.
    updates.clear();
    provider->ApplyFetchedConfig();
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(listener->calls.size(), 1u);

    // A later fetch makes the applied signal pending again; earlier awaiters are done.
    provider->HandleFetchedConfig(Document(10));
    // The provider hands out a new pending signal after another fetch. Code that wants to wait for
    // the next apply must ask again and not reuse the old one.
    EXPECT_FALSE(provider->FetchedConfigAppliedTask().IsCompleted());
    EXPECT_TRUE(applied.IsCompleted());

    // The next start reads the stored copy.
    auto next = MakeProvider();
    next->Initialize();
    // Document 10 was fetched but never applied, so the file still holds 9 and the new provider
    // reads that.
    EXPECT_EQ(ChapterSetId(*next), 9);
}

TEST_F(RemoteConfigProviderTest, TypesWithoutRecordStillGetTheirUpdateEvent) {
    auto provider = MakeProvider();
    provider->Initialize();
    RecordUpdates(*provider);
    Json document = rc_test::ValidDocument();
    document["configs"].erase("chapter_set");
    document["popups"] = nullptr;  // no entry at all, so no event
    provider->HandleFetchedConfig(document.dump());
    provider->ApplyFetchedConfig();
    // ChapterSet is missing from the document but keeps an empty entry, so it is announced; an
    // update event therefore does not promise a record.
    EXPECT_EQ(updates, (std::vector<std::string>{Name(typeid(ChapterSet)), Name(typeid(rc_test::Localization)),
                                                 Name(typeid(rc_test::WholeDocument)), "*"}));
    // Callers of Get see null in both cases, whether the member was missing or explicitly null.
    EXPECT_EQ(provider->Get<ChapterSet>(), nullptr);
    EXPECT_EQ(provider->Get<Popups>(), nullptr);
}

TEST_F(RemoteConfigProviderTest, LateSubscriberToConfigFetchedRunsAtOnce) {
    auto provider = MakeProvider();
    provider->Initialize();
    int early = 0;
    provider->AddConfigFetchedHandler([&] { ++early; });
    // Nothing has been fetched yet, so subscribing alone must not run the handler.
    EXPECT_EQ(early, 0);

    provider->HandleFetchedConfig(Document(1));
    EXPECT_EQ(early, 1);
    int late = 0;
    provider->AddConfigFetchedHandler([&] { ++late; });
    EXPECT_EQ(late, 1);

    provider->ApplyFetchedConfig();
    int afterApply = 0;
    const auto token = provider->AddConfigFetchedHandler([&] { ++afterApply; });
    // Applying does not clear the fact that a fetch took place: a handler added after the apply
    // still runs at once.
    EXPECT_EQ(afterApply, 1);
    provider->RemoveConfigFetchedHandler(token);
    // After removal the third handler stays at 1, while the two others go from 1 to 2.
    provider->HandleFetchedConfig(Document(2));
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 2);
    EXPECT_EQ(afterApply, 1);
}

TEST_F(RemoteConfigProviderTest, TwoFetchesBeforeOneApplyKeepTheSecond) {
    auto provider = MakeProvider();
    provider->Initialize();
    provider->RegisterAnalyticsEventListener(listener);
    provider->HandleFetchedConfig(Document(1));
    // Replaces the waiting document. The first is never saved or reported, which leaves a single
    // listener call carrying the hash of the second.
    provider->HandleFetchedConfig(Document(2));
    provider->ApplyFetchedConfig();
    EXPECT_EQ(ChapterSetId(*provider), 2);
    EXPECT_EQ(sdk_test::ReadBytes(CacheFile()), Document(2));
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(listener->calls[0].message, engine::Sha256Hex(Document(2)));
}

TEST_F(RemoteConfigProviderTest, RejectedFetchIsReportedAndChangesNothing) {
    auto provider = MakeProvider();
    provider->Initialize();
    provider->RegisterAnalyticsEventListener(listener);
    int fetched = 0;
    provider->AddConfigFetchedHandler([&] { ++fetched; });
    // A good document with id 1 is left waiting first, so the test can show that later rejections
    // do not displace it.
    provider->HandleFetchedConfig(Document(1));

    Json invalid = Json::parse(Document(3));
    invalid["configs"].erase("localizations");
    provider->HandleFetchedConfig(invalid.dump());
    // nullopt stands for a fetch that delivered no text. It is reported under the same event name
    // as an invalid document, with its own message.
    provider->HandleFetchedConfig(std::nullopt);
    // The count stays at 1, because rejected fetches do not run the fetched handlers.
    EXPECT_EQ(fetched, 1);
    const std::string missing = "Localization validation failed: Localization is null (must be not null).";
    EXPECT_EQ(listener->calls, (std::vector<ListenerCall>{{"validation_failed", "remote", missing, std::nullopt},
                                                          {"validation_failed", "remote", "Fetched config is null",
                                                           std::nullopt}}));
    // The log puts "Fetched config validation failed: " before the reason, whereas the listener
    // receives the bare reason. The null case uses the same text in both places.
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{std::string(kPrefix) + "Fetched config validation failed: " + missing,
                                        std::string(kPrefix) + "Fetched config is null"}));

    provider->ApplyFetchedConfig();
    EXPECT_EQ(ChapterSetId(*provider), 1);
}

TEST_F(RemoteConfigProviderTest, FailedSaveIsReportedButTheDocumentIsApplied) {
    auto cache = std::make_shared<rc_test::MemoryTextSource>();
    // Only saving is made to fail. Loading from this source reports no error, so the start itself
    // is unaffected.
    cache->saveErrorCode = bfn::ErrorCode::FileSystemError;
    auto provider = std::make_shared<bfn::RemoteConfigProvider>(*bfn::LoggerFactory::Default(), loaders,
                                                                std::make_shared<rc_test::MemoryTextSource>(), cache);
    provider->Initialize();
    provider->RegisterAnalyticsEventListener(listener);
    RecordUpdates(*provider);
    provider->HandleFetchedConfig(Document(4));
    provider->ApplyFetchedConfig();

    // The new record is served and the events are raised although nothing was stored. The listener
    // gets "save_failed" in place of "saved".
    EXPECT_EQ(ChapterSetId(*provider), 4);
    EXPECT_EQ(updates.back(), "*");
    EXPECT_EQ(listener->calls,
              (std::vector<ListenerCall>{{"save_failed", "", "Save failed with the error code: 300", std::nullopt}}));
    EXPECT_TRUE(log().Contains(LogLevel::Error, std::string(kPrefix) + "Save failed with the error code: 300"));
}

TEST_F(RemoteConfigProviderTest, SourceThatReportsAnErrorIsLoggedAndSkipped) {
    auto cache = std::make_shared<rc_test::MemoryTextSource>();
    cache->text = Document(8);
    // The source holds a usable document with id 8 but also reports an error. The error code
    // decides, so the packaged document with id 6 is served.
    cache->loadErrorCode = bfn::ErrorCode::FileSystemError;
    auto packaged = std::make_shared<rc_test::MemoryTextSource>();
    packaged->text = Document(6);
    bfn::RemoteConfigProvider provider(*bfn::LoggerFactory::Default(), loaders, packaged, cache);
    provider.Initialize();
    EXPECT_EQ(ChapterSetId(provider), 6);
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{std::string(kPrefix) + "Load failed with the error code: 300"}));
    EXPECT_EQ(cache->text, Document(8));  // a read failure is no reason to delete
}

TEST_F(RemoteConfigProviderTest, FileReferencesAreServedByOneLoaderPerType) {
    // Popups holds only a "url" here, so Initialize() must ask the factory for a loader and start
    // a download, without any fetch.
    sdk_test::WriteBytes(CacheFile(), Document(1, R"({"url": "https://cdn.example/a.json"})"));
    auto provider = MakeProvider();
    provider->Initialize();
    const auto loader = loaders->LoaderOf(typeid(Popups));
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->downloads, (std::vector<std::string>{"https://cdn.example/a.json"}));
    // The other registered types are ordinary records, so one loader is enough.
    EXPECT_EQ(loaders->loaders.size(), 1u);

    // Until the loader has a record there is none; then the provider serves it.
    EXPECT_EQ(provider->Get<Popups>(), nullptr);
    auto record = std::make_shared<Popups>();
    record->cooldown = 3;
    loader->record = bfn::MakeConfigRecord(record);
    // Get returns the same object that the loader holds, so a caller sees the loader's current
    // record and not a copy made at start.
    EXPECT_EQ(provider->Get<Popups>(), record);

    RecordUpdates(*provider);
    loader->updated.Raise();
    // A loader's update is passed on as an event for its type alone. The overall "*" event is not
    // raised, because the document did not change.
    EXPECT_EQ(updates, (std::vector<std::string>{Name(typeid(Popups))}));

    provider->HandleFetchedConfig(Document(2, R"({"url": "https://cdn.example/b.json", "manifest_url": "m"})"));
    provider->ApplyFetchedConfig();
    // The new address goes to the existing loader and no second one is created. Its old record is
    // still served until the loader has another.
    EXPECT_EQ(loaders->loaders.size(), 1u);
    EXPECT_EQ(loader->downloads, (std::vector<std::string>{"https://cdn.example/a.json", "https://cdn.example/b.json"}));
    EXPECT_EQ(provider->Get<Popups>(), record);

    // The loader outlives nothing it should not: a raise after the provider
    // is gone reaches no one.
    provider.reset();
    updates.clear();
    loader->updated.Raise();
    EXPECT_TRUE(updates.empty());
}

TEST_F(RemoteConfigProviderTest, ListenerIsHandedToTheLoaderFactory) {
    auto provider = MakeProvider();
    provider->Initialize();
    provider->RegisterAnalyticsEventListener(listener);
    // Registering after Initialize() still reaches the factory, and it receives the very same
    // listener object.
    EXPECT_EQ(loaders->listener, listener);
}

TEST_F(RemoteConfigProviderTest, FetchedDocumentIsLoggedWithItsSecretsMasked) {
    // The fetched document is logged at Info, so the level must be raised before the fetch for the
    // line to exist.
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
    auto provider = MakeProvider();
    provider->Initialize();
    Json document = Json::parse(Document(1));
    // Two members hold secrets and one is ordinary, to show that masking picks single members and
    // does not blank the whole section.
    document["ad_remote_config"] = Json::parse(R"({"sdk_key": "k-123", "app_token": "t-456", "level": 2})");
    provider->HandleFetchedConfig(document.dump());

    const auto infos = log().Messages(LogLevel::Info);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_TRUE(infos[0].starts_with(std::string(kPrefix) + "Fetched config: {")) << infos[0];
    EXPECT_NE(infos[0].find(R"("sdk_key":"***")"), std::string::npos) << infos[0];
    // npos means the raw value occurs nowhere in the line, which is stricter than finding the mask
    // in its place.
    EXPECT_EQ(infos[0].find("k-123"), std::string::npos) << infos[0];
    EXPECT_EQ(infos[0].find("t-456"), std::string::npos) << infos[0];
    EXPECT_NE(infos[0].find(R"("level":2)"), std::string::npos) << infos[0];
    // Only the log is masked.
    provider->ApplyFetchedConfig();
    EXPECT_EQ(sdk_test::ReadBytes(CacheFile()), document.dump());
}

TEST_F(RemoteConfigProviderTest, ComposerBuildsTheProviderOverTheDeviceCopy) {
    sdk_test::WriteBytes(CacheFile(), Document(12));
    bfn::RemoteConfigComposer composer(*bfn::LoggerFactory::Default(), loaders);
    // The provider exists as soon as the composer is constructed. Its records become readable only
    // after the composer's Initialize().
    ASSERT_NE(composer.RemoteConfigProvider(), nullptr);
    composer.Initialize();
    EXPECT_EQ(ChapterSetId(*composer.RemoteConfigProvider()), 12);
    // A null loader factory is refused in the constructor, so a composer never exists without one.
    EXPECT_THROW(bfn::RemoteConfigComposer(*bfn::LoggerFactory::Default(), nullptr), std::invalid_argument);
}

}  // namespace
