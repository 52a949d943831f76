/*
 * Tests the loader that fetches a config file by reference, validates it, and serves it with a
 * packaged fallback. A fake downloader stands in for the network and notes the time of each call,
 * a listener records failure reports, and a counter follows update notices. The tests pass a
 * reference to Download, step frames until its task completes, then compare the served version,
 * the kept reference, the log and the reports. A reference is stored under its record key only
 * after its file was accepted, so a new loader for the same key, as after a restart, picks up from
 * there. Loaders made by one fixture share the downloader, the listener and the counter.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/crypto/sha256.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/external_config/external_config_loader.h"
#include "sdk/core/external_config/external_config_loader_factory.h"
#include "sdk/core/file_downloader/file_downloader.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/validation/validatable.h"
#include "tests/support/engine_test.h"

namespace external_config_test {

namespace fs = std::filesystem;
using engine::LogLevel;

constexpr const char* Key = "configs.localizations";
constexpr const char* Prefix = "[BFNSDK][RemoteConfig]<ExternalConfigLoader> ";

// Valid while its version is positive.
struct Localizations : bfn::IValidatable {
    // The default is itself invalid, so a file that leaves the version unset cannot pass
    // validation.
    int version = 0;
    void Validate(bfn::ValidationResult& result) const override {
        if (version <= 0) result.AddError("version must be positive");
    }
    static const engine::JsonFieldTable<Localizations>& JsonFields() {
        static const auto table =
            engine::MakeJsonFields<Localizations>(engine::JsonField("version", &Localizations::version));
        return table;
    }
};

// Serves files by URL without a network: a URL it knows is written to its
// folder and its path given; any other fails. A held URL's download waits
// until released.
class FakeDownloader : public bfn::IFileDownloader {
public:
    explicit FakeDownloader(fs::path folder) : _folder(std::move(folder)) {}

    // The path depends on the URL alone and is given whether or not the file exists. Hashing turns
    // any URL into a usable file name. The result is always set, which IsDownloaded and Deliver
    // rely on when they dereference it.
    std::optional<std::string> GetFilePath(std::string_view url) override {
        return (_folder / engine::Sha256Hex(url)).string();
    }
    bool IsDownloaded(std::string_view url) override { return fs::exists(*GetFilePath(url)); }
    engine::Task<std::optional<std::string>> Download(std::string url, bfn::DownloadProgressCallback) override {
        // The call is noted before its outcome is known, so failed and held downloads count as
        // attempts too, and the retry test can measure the gaps between them.
        calls.emplace_back(url, engine::Time::realtimeSinceStartup());
        if (held.count(url)) {
            // A held URL gets a fresh source that stays open until Release; the other URLs return
            // an already completed task.
            pending[url] = engine::TaskCompletionSource<std::optional<std::string>>();
            return pending[url].GetTask();
        }
        return engine::Task<std::optional<std::string>>::FromResult(Deliver(url));
    }

    // Lifting the hold first lets later downloads of this URL complete at once. Deliver runs
    // before the result is set, so the file is on disk when waiting code resumes. A transfer whose
    // loader has moved on can still be released this way.
    void Release(const std::string& url) {
        held.erase(url);
        pending[url].TrySetResult(Deliver(url));
    }
    int CallsFor(const std::string& url) const {
        int count = 0;
        for (const auto& [called, time] : calls) count += called == url ? 1 : 0;
        return count;
    }

    // Bodies by URL, looked up at delivery and not when the download was asked for.
    std::map<std::string, std::string> served;
    std::set<std::string> held;
    std::vector<std::pair<std::string, double>> calls;

private:
    // An unknown URL gives an empty result, which is how this fake reports a failed download; it
    // does not throw for it.
    std::optional<std::string> Deliver(const std::string& url) {
        const auto it = served.find(url);
        if (it == served.end()) return std::nullopt;
        const auto path = *GetFilePath(url);
        engine::Storage::WriteFileAtomic(path, it->second);
        return path;
    }

    fs::path _folder;
    std::map<std::string, engine::TaskCompletionSource<std::optional<std::string>>> pending;
};

// One failure notice. The kind tells which callback fired, and configType is "remote" for a fresh
// download or "cached" for a local copy.
struct Report {
    std::string kind;
    std::string configType;
    std::string message;
    std::optional<std::string> url;
};

class RecordingListener : public bfn::IRemoteConfigAnalyticsEventListener {
public:
    void OnConfigSaved(const std::string&) override {}
    void OnConfigSaveFailed(const std::string&) override {}
    void OnConfigLoadFailed(const std::string& configType, const std::string& message,
                            const std::optional<std::string>& url) override {
        reports.push_back({"load", configType, message, url});
    }
    void OnConfigValidationFailed(const std::string& configType, const std::string& message,
                                  const std::optional<std::string>& url) override {
        reports.push_back({"validation", configType, message, url});
    }
    std::vector<Report> reports;
};

class ExternalConfigLoaderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The tests look for Info lines from the loader, so the shared default logger has to let
        // them through.
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        factory.RegisterAnalyticsEventListener(listener);
    }

    // The cast gives access to loader members the tests need, and relies on the factory creating
    // an ExternalConfigLoader for this definition. The update counter is shared by all loaders
    // made here, so tests with several of them reset it or compare with an earlier value.
    std::shared_ptr<bfn::ExternalConfigLoader> MakeLoader(const std::string& key = Key) {
        auto loader = std::static_pointer_cast<bfn::ExternalConfigLoader>(
            factory.Create(bfn::RemoteConfigDefinition::Of<Localizations>(key)));
        loader->AddUpdatedHandler([this] { ++updates; });
        return loader;
    }

    static std::shared_ptr<bfn::ConfigInfo> Ref(const std::string& url) { return std::make_shared<bfn::ConfigInfo>(url); }
    static std::string File(int version) { return "{\"version\": " + std::to_string(version) + "}"; }
    // Gives nothing when the record does not hold a Localizations, so a missing record compares
    // unequal to any version.
    static std::optional<int> VersionOf(const bfn::ConfigRecord& record) {
        const auto config = bfn::ConfigRecordAs<Localizations>(record);
        return config ? std::optional<int>(config->version) : std::nullopt;
    }
    static std::string TypeName() { return bfn::ConfigRecordType::Of<Localizations>().FullName(); }

    // Declared before the factory, because members are initialised in order and the factory takes
    // this pointer.
    std::shared_ptr<FakeDownloader> downloader = std::make_shared<FakeDownloader>(dataDir() / "fake-downloads");
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    bfn::ExternalConfigLoaderFactory factory{downloader};
    int updates = 0;
};

TEST_F(ExternalConfigLoaderTest, KeepsItsReferenceAndFallbackByTheRecordKey) {
    EXPECT_EQ(bfn::ExternalConfigLoaderFactory::ConfigInfoPath(Key), "RemoteConfigInfo/configs.localizations");
    // The stored reference uses the whole key, but the fallback takes only the part after the dot:
    // "configs.localizations" becomes "localizations", and "popups", without a dot, stays whole.
    EXPECT_EQ(bfn::ExternalConfigLoaderFactory::DefaultUrl(Key), "resources://BuiltInConfigs/localizations");
    EXPECT_EQ(bfn::ExternalConfigLoaderFactory::DefaultUrl("popups"), "resources://BuiltInConfigs/popups");

    const auto loader = MakeLoader();
    downloader->served["https://cdn.example/loc-1.json"] = File(3);
    auto download = loader->Download(Ref("https://cdn.example/loc-1.json"));
    ASSERT_TRUE(StepUntil([&] { return download.IsCompleted(); }));

    const fs::path stored = dataDir() / "RemoteConfigInfo" / "configs.localizations";
    ASSERT_TRUE(fs::exists(stored));
    // Parsed values are compared, so spacing in the stored file does not matter.
    EXPECT_EQ(engine::ParseJson(*engine::Storage::ReadFile(stored)), engine::ParseJson("{\"url\": \"https://cdn.example/loc-1.json\"}"));

    // A loader made after a restart serves the stored file and ignores the
    // same reference.
    const auto restarted = MakeLoader();
    EXPECT_EQ(restarted->ConfigInfo()->Url(), "https://cdn.example/loc-1.json");
    EXPECT_EQ(VersionOf(restarted->Get()), 3);
    // The first loader has already raised the shared counter, so the check is that it does not
    // move.
    const int updatesBefore = updates;
    auto again = restarted->Download(Ref("https://cdn.example/loc-1.json"));
    // Completed without stepping a frame: a reference equal to the kept one starts no download, so
    // the call count stays at one.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(downloader->calls.size(), 1u);
    EXPECT_EQ(updates, updatesBefore);
}

TEST_F(ExternalConfigLoaderTest, ServesThePackagedFallbackBeforeAnySuccess) {
    const fs::path root = dataDir() / "package";
    fs::create_directories(root / "BuiltInConfigs");
    engine::Resources::SetRoot(root);
    auto realDownloader = std::make_shared<bfn::FileDownloader>(*bfn::LoggerFactory::Default());
    bfn::ExternalConfigLoaderFactory realFactory(realDownloader);
    const auto loader = std::static_pointer_cast<bfn::ExternalConfigLoader>(
        realFactory.Create(bfn::RemoteConfigDefinition::Of<Localizations>(Key)));

    EXPECT_EQ(loader->ConfigInfo()->Url(), "resources://BuiltInConfigs/localizations");
    // Nothing packaged yet: none, and none is not kept.
    EXPECT_FALSE(loader->Get().has_value());
    // The temporary stream closes at the end of this statement, so the file is complete before Get
    // reads it.
    std::ofstream(root / "BuiltInConfigs" / "localizations.json") << File(7);
    EXPECT_EQ(VersionOf(loader->Get()), 7);
    // Serving the fallback stores no reference; only an accepted download does that.
    EXPECT_FALSE(fs::exists(dataDir() / "RemoteConfigInfo" / "configs.localizations"));
}

TEST_F(ExternalConfigLoaderTest, RetriesBackOffAndStopAfterTheLastAttempt) {
    const auto loader = MakeLoader();
    const std::string url = "https://cdn.example/unreachable.json";
    // This URL is not among the served ones, so every attempt fails at once and the time between
    // calls is the retry delay alone.
    auto download = loader->Download(Ref(url));

    const int attempts = bfn::ExternalConfigLoader::MaxDownloadAttempts;
    ASSERT_TRUE(StepUntil([&] { return download.IsCompleted(); }, 60 * 60));
    ASSERT_EQ(downloader->calls.size(), static_cast<std::size_t>(attempts));
    // A wait ends on a frame boundary, so a measured gap may miss the nominal delay by up to one
    // frame; the small extra absorbs rounding.
    const double frame = 1.0 / 60.0 + 1e-6;
    for (int n = 1; n < attempts; ++n) {
        // Calls count from zero and attempts from one, so the gap before calls[n] is the delay
        // after attempt n: for n = 1 it is 1000 ms, or one second.
        EXPECT_NEAR(downloader->calls[n].second - downloader->calls[n - 1].second,
                    bfn::ExternalConfigLoader::RetryDelayMilliseconds(n) / 1000.0, frame)
            << n;
    }
    // Given up: no more attempts, however long the game runs.
    for (int frameCount = 0; frameCount < 60 * 300; ++frameCount) StepFrame();
    EXPECT_EQ(downloader->calls.size(), static_cast<std::size_t>(attempts));
    EXPECT_TRUE(log().Contains(LogLevel::Error, Prefix + (TypeName() + " downloading from " + url + " gave up after " +
                                                          std::to_string(attempts) + " attempts")));

    // One report per failed attempt; giving up is logged but adds no report of its own.
    ASSERT_EQ(listener->reports.size(), static_cast<std::size_t>(attempts));
    const std::string message = TypeName() + " downloading failed";
    EXPECT_EQ(listener->reports[0].kind, "load");
    EXPECT_EQ(listener->reports[0].configType, "remote");
    EXPECT_EQ(listener->reports[0].message, message);
    EXPECT_EQ(listener->reports[0].url, url);
    EXPECT_TRUE(log().Contains(LogLevel::Info, Prefix + message));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Prefix + ("Downloading " + TypeName() + " from " + url)));

    // The delay starts at 1000 ms and doubles, so attempt 5 waits 16000. Attempt 8 would reach
    // 128000 and is held at 120000. The huge attempt number checks that the doubling does not
    // overflow.
    const std::pair<long long, int> waits[] = {{1, 1000}, {2, 2000}, {3, 4000}, {5, 16000}, {8, 120000},
                                               {120, 120000}, {1'000'000'000'000LL, 120000}};
    for (const auto& [attempt, wait] : waits) EXPECT_EQ(bfn::ExternalConfigLoader::RetryDelayMilliseconds(attempt), wait);
}

TEST_F(ExternalConfigLoaderTest, ANewUrlCancelsTheOldDownloadAtOnce) {
    const std::string newUrl = "https://cdn.example/new.json";
    downloader->served[newUrl] = File(5);
    struct Case {
        const char* name;
        bool oldTransferRunning;  // else the old one waits between retries
    };
    for (const Case& c : {Case{"waiting", false}, Case{"transferring", true}}) {
        SCOPED_TRACE(c.name);
        // A key per case keeps the reference stored by the first case from being picked up by the
        // second.
        const std::string key = std::string("configs.") + c.name;
        const std::string oldUrl = "https://cdn.example/old-" + std::string(c.name) + ".json";
        downloader->served[oldUrl] = File(9);
        // A held URL leaves the transfer open. An unserved one fails its first attempt at once and
        // leaves the loader waiting for the retry.
        if (c.oldTransferRunning) {
            downloader->held.insert(oldUrl);
        } else {
            downloader->served.erase(oldUrl);
        }
        const auto loader = MakeLoader(key);
        // Starts the count afresh for this case, since the counter belongs to the fixture.
        updates = 0;

        auto old = loader->Download(Ref(oldUrl));
        // Six frames are a tenth of a second, less than the first retry delay of one second, so
        // the waiting case is still between attempts.
        StepFrames(6);
        ASSERT_FALSE(old.IsCompleted());
        auto replacement = loader->Download(Ref(newUrl));
        EXPECT_TRUE(log().Contains(LogLevel::Info, Prefix + ("Cancelling previous download of " + TypeName() + " from " +
                                                             oldUrl + ". Starting new one from " + newUrl)));
        // Two frames are far less than the rest of the retry delay, so the old task can complete
        // in time only if cancelling cuts its wait short.
        StepFrames(2);
        EXPECT_TRUE(old.IsCompleted());
        EXPECT_TRUE(replacement.IsCompleted());
        EXPECT_EQ(VersionOf(loader->Get()), 5);

        // The old reference neither retries nor lands when its transfer ends.
        if (c.oldTransferRunning) downloader->Release(oldUrl);
        // Five seconds would cover the retries due about one and three seconds after the first
        // failure, so an uncancelled wait would raise the call count.
        StepFrames(5 * 60);
        EXPECT_EQ(downloader->CallsFor(oldUrl), 1);
        // The late transfer did write a file with version 9, but the loader must go on serving 5
        // and count only the replacement as an update.
        EXPECT_EQ(VersionOf(loader->Get()), 5);
        EXPECT_EQ(loader->ConfigInfo()->Url(), newUrl);
        EXPECT_EQ(updates, 1);
    }
}

TEST_F(ExternalConfigLoaderTest, TheSameUrlJoinsTheRunningDownload) {
    const auto loader = MakeLoader();
    const std::string url = "https://cdn.example/loc-2.json";
    downloader->served[url] = File(4);
    // Holding the transfer keeps it running while the second Download and the Load arrive, so both
    // have something to join.
    downloader->held.insert(url);

    auto first = loader->Download(Ref(url));
    auto second = loader->Download(Ref(url));
    auto load = loader->Load();
    EXPECT_TRUE(log().Contains(LogLevel::Info, Prefix + ("Already downloading " + TypeName() + " from " + url +
                                                         ", waiting for completion")));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Prefix + std::string("Waiting for Localizations download to complete")));
    StepFrames(3);
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_FALSE(load.IsCompleted());

    downloader->Release(url);
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted() && second.IsCompleted() && load.IsCompleted(); }));
    // Three waiting tasks were served by one transfer and one update notice.
    EXPECT_EQ(downloader->calls.size(), 1u);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(VersionOf(load.GetResult()), 4);
}

TEST_F(ExternalConfigLoaderTest, AFileThatFailsValidationKeepsThePreviousRecord) {
    const auto loader = MakeLoader();
    const std::string good = "https://cdn.example/good.json";
    const std::string invalid = "https://cdn.example/invalid.json";
    const std::string malformed = "https://cdn.example/malformed.json";
    downloader->served[good] = File(3);
    downloader->served[invalid] = File(0);
    downloader->served[malformed] = "{\"version\": ";

    // The files go through the same loader in this order, and each finishes before the next
    // begins, so the good record is in place when the two bad ones arrive.
    for (const std::string& url : {good, invalid, malformed}) {
        auto download = loader->Download(Ref(url));
        ASSERT_TRUE(StepUntil([&] { return download.IsCompleted(); })) << url;
    }

    EXPECT_EQ(VersionOf(loader->Get()), 3);
    EXPECT_EQ(loader->ConfigInfo()->Url(), good);
    EXPECT_EQ(updates, 1);
    // Only the two refused files produce reports, in download order, and both count as validation
    // failures even though the malformed one fails while being parsed.
    ASSERT_EQ(listener->reports.size(), 2u);
    const std::string validation = "Localizations validation failed:\n  version must be positive";
    EXPECT_EQ(listener->reports[0].kind, "validation");
    EXPECT_EQ(listener->reports[0].configType, "remote");
    EXPECT_EQ(listener->reports[0].message, validation);
    EXPECT_EQ(listener->reports[0].url, invalid);
    EXPECT_TRUE(log().Contains(LogLevel::Error, Prefix + validation));
    EXPECT_EQ(listener->reports[1].kind, "validation");
    // Tests that the message starts with this text; what follows is the parser's own wording and
    // is left open.
    EXPECT_EQ(listener->reports[1].message.rfind(TypeName() + " deserialization failed: ", 0), 0u);
    EXPECT_EQ(listener->reports[1].url, malformed);
    // Failures of the file itself are not retried by the loader.
    EXPECT_EQ(downloader->CallsFor(invalid), 1);
}

TEST_F(ExternalConfigLoaderTest, ARefusedDownloadIsNotKeptAndNeverStored) {
    // The 100000 nested arrays check that extreme depth ends in an ordinary refusal, even under a
    // field the config does not declare.
    const std::string deep = R"({"version": 2, "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string cases[] = {deep, "{\"version\": ", File(0)};
    for (const auto& body : cases) {
        // The three bodies differ in length, so each gets its own URL and its own file.
        const std::string url = "https://cdn.example/hostile-" + std::to_string(body.size()) + ".json";
        downloader->served[url] = body;
        const auto loader = MakeLoader();
        auto download = loader->Download(Ref(url));
        ASSERT_TRUE(StepUntil([&] { return download.IsCompleted(); })) << url;
        // The fallback has no file in the fake downloader either, so with the download refused
        // there is nothing to serve.
        EXPECT_FALSE(loader->Get().has_value()) << url;
        EXPECT_NE(loader->ConfigInfo()->Url(), url);
        EXPECT_FALSE(fs::exists(*downloader->GetFilePath(url))) << url << ": the refused body is not kept";
    }
    // After a restart nothing of them is read.
    EXPECT_FALSE(MakeLoader()->Get().has_value());
}

TEST_F(ExternalConfigLoaderTest, ADamagedLocalCopyIsReportedAsCachedAndReadAgainLater) {
    const std::string url = "https://cdn.example/stored.json";
    MakeLoader();  // nothing stored yet
    // Writes the reference where the loader looks for it, as an earlier run would have left it. It
    // has to happen before the loader under test is made.
    bfn::PersistentDataSource<bfn::ConfigInfo>(bfn::ExternalConfigLoaderFactory::ConfigInfoPath(Key)).Save(Ref(url));
    const std::string path = *downloader->GetFilePath(url);
    engine::Storage::WriteFileAtomic(path, "{broken");
    const auto loader = MakeLoader();

    EXPECT_FALSE(loader->Get().has_value());
    ASSERT_EQ(listener->reports.size(), 1u);
    // The body came from the local file and not from a download, so the report says "cached" while
    // still naming the URL it was fetched from.
    EXPECT_EQ(listener->reports[0].configType, "cached");
    EXPECT_EQ(listener->reports[0].url, url);

    // A failed read is not remembered: the same loader reads the mended file on its next Get,
    // without a new Download.
    engine::Storage::WriteFileAtomic(path, File(6));
    EXPECT_EQ(VersionOf(loader->Get()), 6);
}

}  // namespace external_config_test
