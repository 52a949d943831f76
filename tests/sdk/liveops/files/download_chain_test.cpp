/*
 * Runs the whole download chain over a loopback server: a queue of requests, a cache of manifests,
 * a cache of bundles on disk and a cache of shared file objects. A request first resolves its
 * manifest, which gives the bundle's name and hash, and then gets the bundle from disk or from the
 * server. The tests count requests, read log lines and look into the data folder to tell which of
 * these layers answered. Failures end in different ways, and the tests keep them apart: a null
 * result, a faulted task, or a retry that goes on.
 */
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/json/json_text.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/storage.h"
#include "sdk/liveops/files/live_ops_files.h"
#include "sdk/liveops/popup/live_ops_popup_component.h"
#include "tests/sdk/liveops/files/download_chain_test_fixture.h"

namespace {

using bfn::liveops::ILiveOpsFile;
using bfn::liveops::LiveOpsPopupComponent;
using engine::LogLevel;
using lexiburst::test::RecordedRequest;
using lexiburst::test::ScriptedResponse;

class DownloadChainFlowTest : public liveops_test::DownloadChainTest {};

TEST_F(DownloadChainFlowTest, TheFirstRunFetchesManifestAndBundleOnceAndALaterRunNothing) {
    auto chain = NewChain();
    auto task = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    ASSERT_TRUE(Finish(task));
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(RequestsFor("/popup.manifest"), 1u);
    EXPECT_EQ(RequestsFor("/popup"), 1u);
    const std::string manifestUrl = server.Url("/popup.manifest");
    EXPECT_TRUE(HasInfo("[BFNLiveOps][AssetBundles] Manifest cached " + manifestUrl));

    const auto text = engine::Storage::ReadFile(dataDir() / "LiveOps" / "CachedAssetBundleManifests.json");
    ASSERT_TRUE(text.has_value());
    const auto json = engine::ParseJson(*text);
    // Entries are keyed by the full manifest address, and each keeps the bundle name and hash,
    // which is enough to find the bundle on disk without asking the server.
    EXPECT_EQ(json["cached_manifests"][manifestUrl]["asset_bundle_name"], "popup");
    EXPECT_EQ(json["cached_manifests"][manifestUrl]["asset_bundle_hash"], HashOf("popup"));

    auto popup = task.Result()->LoadAsync("p");
    ASSERT_TRUE(Finish(popup));
    EXPECT_NE(popup.Result(), nullptr);

    // The second chain has a new service locator and new objects, so what it knows of the first
    // run can only come from the data folder.
    auto restarted = NewChain();
    auto again = restarted->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    ASSERT_TRUE(Finish(again));
    EXPECT_NE(again.Result(), nullptr);
    // Still the manifest and the bundle of the first run: the second run added no request.
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_TRUE(HasInfo("[BFNLiveOps][AssetBundles] Manifest loaded from cache " + manifestUrl));
}

TEST_F(DownloadChainFlowTest, OneAddressIsOneSharedFileThatUnloadsOnlyWhenNoContainerHoldsIt) {
    auto chain = NewChain();
    auto first = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    // Asked for before the first request has finished, so the two overlap in the queue and still
    // have to end with one file object and one bundle request.
    auto second = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(RequestsFor("/popup"), 1u);
    const std::string url = server.Url("/popup");
    EXPECT_TRUE(HasInfo("[BFNLiveOps][Files] Not found cache (" + url + ")"));
    EXPECT_TRUE(HasInfo("[BFNLiveOps][Files] Create cache (" + url + ")"));
    EXPECT_TRUE(HasInfo("[BFNLiveOps][Files] Load cache (" + url + ")"));

    const std::shared_ptr<ILiveOpsFile> file = first.Result();
    auto load = file->LoadAsync("p");
    ASSERT_TRUE(Finish(load));
    // The Ref turns false when the component is destroyed, which shows below whether an unload
    // really took place.
    engine::Ref<LiveOpsPopupComponent> popup(load.Result());
    ASSERT_TRUE(popup);

    // Use is recorded by the address of the shared file object, the same object that is asked to
    // unload on the next line.
    filesInUse->held.insert(file.get());
    // While a container reports the file as used, Unload leaves both the file and its popup as
    // they are. The caller gets no error and may try again later.
    file->Unload();
    EXPECT_TRUE(file->Loaded());
    EXPECT_TRUE(popup);

    filesInUse->held.clear();
    file->Unload();
    EXPECT_FALSE(file->Loaded());
    EXPECT_FALSE(popup);
    EXPECT_TRUE(HasInfo("[BFNLiveOps][Files] Remove cache (" + url + ")"));

    auto next = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    ASSERT_TRUE(Finish(next));
    ASSERT_NE(next.Result(), nullptr);
    // The test still owns the old file here, so its address cannot have been reused and the
    // comparison really proves a new object.
    EXPECT_NE(next.Result(), file);
    EXPECT_EQ(server.RequestCount(), 2u);  // the bundle cache served it
    auto reload = next.Result()->LoadAsync("p");
    ASSERT_TRUE(Finish(reload));
    EXPECT_NE(reload.Result(), nullptr);
}

TEST_F(DownloadChainFlowTest, ASharedFileKeepsOnePopupComponentPerName) {
    auto chain = NewChain();
    auto download = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    ASSERT_TRUE(Finish(download));
    const auto file = download.Result();
    ASSERT_NE(file, nullptr);
    auto p = file->LoadAsync("p");
    ASSERT_TRUE(Finish(p));
    auto q = file->LoadAsync("q");
    ASSERT_TRUE(Finish(q));
    auto pAgain = file->LoadAsync("p");
    ASSERT_TRUE(Finish(pAgain));
    ASSERT_NE(p.Result(), nullptr);
    ASSERT_NE(q.Result(), nullptr);
    EXPECT_NE(p.Result(), q.Result());
    EXPECT_EQ(q.Result()->sceneObject()->name(), "q");
    // The name decides: asking for "p" again gives the component made by the first load, even
    // though "q" was loaded in between.
    EXPECT_EQ(pAgain.Result(), p.Result());
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(DownloadChainFlowTest, ABundleFileLoadsOnceAndUnloadsOnceAndALackingTemplateFailsTheLoad) {
    auto chain = NewChain();
    auto download = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    ASSERT_TRUE(Finish(download));
    // The chain returns the shared wrapper, which answers repeated loads itself. The cast reaches
    // the bundle file inside it, whose own rules for a second load and a second unload are
    // stricter.
    const auto shared = std::dynamic_pointer_cast<bfn::liveops::CachedLiveOpsFile>(download.Result());
    ASSERT_NE(shared, nullptr);
    const auto& bundleFile = shared->LiveOpsFile;

    auto first = bundleFile->LoadAsync("p");
    ASSERT_TRUE(Finish(first));
    EXPECT_NE(first.Result(), nullptr);
    auto twice = bundleFile->LoadAsync("p");
    ASSERT_TRUE(Finish(twice));
    // A second load on the bundle file completes with null and a warning, where the wrapper would
    // have returned the component it already has.
    EXPECT_EQ(twice.Result(), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[BFNLiveOps][Creative] Try load loaded AssetBundle p"));

    auto lacking = std::dynamic_pointer_cast<bfn::liveops::ILiveOpsFileTemplates>(bundleFile)->LoadTemplateAsync("nothing");
    ASSERT_TRUE(Finish(lacking));
    // A template the bundle does not contain is a fault, unlike the repeated load above, which
    // merely gives null.
    EXPECT_TRUE(lacking.IsFaulted());

    bundleFile->Unload();
    // The second call finds nothing loaded; it logs a warning and does not throw.
    bundleFile->Unload();
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[BFNLiveOps][Creative] Try to unload unloaded AssetBundle"));
}

TEST_F(DownloadChainFlowTest, ATemplateNameTheBundleLacksFailsTheLoadTask) {
    auto chain = NewChain();
    auto download = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    ASSERT_TRUE(Finish(download));
    // The same lack as seen through the shared wrapper: the fault reaches the caller and is not
    // turned into a null popup.
    auto load = download.Result()->LoadAsync("missing");
    ASSERT_TRUE(Finish(load));
    EXPECT_TRUE(load.IsFaulted());
}

TEST_F(DownloadChainFlowTest, ErrorAnswersAreRetriedHalfASecondApartUntilTheBundleComes) {
    std::atomic<int> calls{0};
    const std::string popup = lexiburst::test::ReadFixture("bundles/popup");
    // Takes the place of the route that SetUp made for this path; the manifest route stays as it
    // was.
    server.Route("GET", "/popup", [&](const RecordedRequest&) {
        // The counter goes up before the comparison, so calls 1, 2 and 3 get a 404 and call 4 gets
        // the bundle.
        return ++calls <= 3 ? ScriptedResponse(404, "gone") : ScriptedResponse(200, popup, "application/octet-stream");
    });
    auto chain = NewChain();
    const float started = engine::Time::time;
    auto task = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    ASSERT_TRUE(Finish(task, std::chrono::seconds(30)));
    EXPECT_NE(task.Result(), nullptr);
    EXPECT_EQ(calls.load(), 4);
    // Three failures mean three waits of 0.5 seconds, so at least 1.5 seconds of engine time have
    // to pass. There is no upper bound, since frames and requests add time of their own.
    EXPECT_GE(engine::Time::time - started, 1.5f);
    EXPECT_EQ(Lines(LogLevel::Info, "[BFNLiveOps][AssetBundles] WebRequest failed with error code: 404").size(), 3u);
}

TEST_F(DownloadChainFlowTest, AnAddressThatAlwaysAnswersAnErrorGivesUpAndTheNextRequestRuns) {
    server.Route("GET", "/broken", ScriptedResponse(404, "gone"));
    Serve("/other.manifest", "two.manifest");
    auto chain = NewChain();
    auto broken = chain->DownloadFileAsync(Model("/popup.manifest", "/broken"));
    // Queued behind the failing request, so it can finish only if giving up also releases the
    // queue.
    auto next = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    // Twenty attempts with half a second between them are 19 waits, about 9.5 seconds, which the
    // limit leaves ample room for.
    ASSERT_TRUE(Finish(broken, std::chrono::seconds(60)));
    // Giving up completes the task with null and an error line, not with a fault.
    EXPECT_EQ(broken.Result(), nullptr);
    EXPECT_EQ(RequestsFor("/broken"), 20u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][DownloadFileModel] Failed to download DownloadFileModel " +
                                                    server.Url("/broken")));
    ASSERT_TRUE(Finish(next));
    EXPECT_NE(next.Result(), nullptr);
}

TEST_F(DownloadChainFlowTest, ARefusedPortIsRetriedWithoutEnd) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(lexiburst::test::LoopbackServer::RefusedPort());
    auto model = Model("/popup.manifest", "/popup");
    // Only the manifest address is changed, so the chain stays at its first step and never gets to
    // the bundle.
    model->AssetBundle->AssetBundleManifestUrl = refused + "/popup.manifest";
    auto chain = NewChain();
    auto task = chain->DownloadFileAsync(model);
    // Code 0 marks a request that got no HTTP answer at all, as opposed to an error status such as
    // 404.
    const auto failures = [&] { return Lines(LogLevel::Info, "[BFNLiveOps][AssetBundles] WebRequest failed with error code: 0").size(); };
    // The number 25 lies above the 20 attempts after which an error answer is given up, so getting
    // there with the task still open shows that this limit does not apply to failed connections.
    ASSERT_TRUE(FramesUntil([&] { return failures() >= 25; }, std::chrono::seconds(60)));
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(DownloadChainFlowTest, ABundleOfAnotherVersionThanTheManifestSaysIsNotKept) {
    // The manifest still carries the hash of "popup" while this path now answers with the bytes of
    // another bundle.
    Serve("/popup", "other");
    auto chain = NewChain();
    auto task = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result(), nullptr);
    // A bundle with the wrong hash is not fetched again: the mismatch ends the request at the
    // first answer, and nothing is written to the bundle cache.
    EXPECT_EQ(RequestsFor("/popup"), 1u);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "BundleCache"));
}

TEST_F(DownloadChainFlowTest, AManifestListingTwoBundlesGivesTheFirst) {
    Serve("/two.manifest", "two.manifest");
    auto chain = NewChain();
    auto task = chain->DownloadFileAsync(Model("/two.manifest", "/popup"));
    ASSERT_TRUE(Finish(task));
    ASSERT_NE(task.Result(), nullptr);
    // The cache path is made of the bundle name and then its hash, both taken from the first entry
    // of the manifest.
    EXPECT_TRUE(std::filesystem::is_regular_file(dataDir() / "BundleCache" / "popup" / HashOf("popup")));
}

TEST_F(DownloadChainFlowTest, AManifestThatNamesNoUsableBundleFailsAndCachesNothing) {
    Serve("/none.manifest", "none.manifest");
    Serve("/hostile.manifest", "hostile.manifest");
    Serve("/hostile", "hostile");
    for (const char* manifest : {"/none.manifest", "/hostile.manifest"}) {
        auto chain = NewChain();
        auto task = chain->DownloadFileAsync(Model(manifest, "/hostile"));
        ASSERT_TRUE(Finish(task)) << manifest;
        // An unusable manifest faults the task, whereas a bundle that cannot be fetched or does
        // not match gives a null result.
        EXPECT_TRUE(task.IsFaulted()) << manifest;
        // The queue let it go: the next request runs.
        auto next = chain->DownloadFileAsync(Model("/popup.manifest", "/popup"));
        ASSERT_TRUE(Finish(next)) << manifest;
        EXPECT_NE(next.Result(), nullptr) << manifest;
    }
    // The manifest is rejected before its bundle is asked for, so this path gets no request.
    EXPECT_EQ(RequestsFor("/hostile"), 0u);
    const auto text = engine::Storage::ReadFile(dataDir() / "LiveOps" / "CachedAssetBundleManifests.json");
    ASSERT_TRUE(text.has_value());
    const auto cached = engine::ParseJson(*text)["cached_manifests"];
    // The one entry belongs to "/popup.manifest", loaded by the follow-up requests; neither
    // rejected manifest left one.
    EXPECT_EQ(cached.size(), 1u);
    // A bundle name becomes a folder name in the cache, so both the data folder and the cache
    // folder are checked for a trace of the rejected one.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "hostile"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "BundleCache" / "hostile"));
}

// Its result does not matter, since the test compares only the identity of the object.
class HostDownloader final : public bfn::liveops::ILiveOpsFileDownloader {
public:
    engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(std::shared_ptr<bfn::liveops::DownloadFileModel>) override {
        return engine::Task<std::shared_ptr<ILiveOpsFile>>::FromResult(nullptr);
    }
};

TEST_F(DownloadChainFlowTest, AHostDownloaderIsRegisteredWithNothingAroundIt) {
    bfn::liveops::ServiceLocator serviceLocator(*loggerFactory);
    serviceLocator.RegisterService<bfn::ILoggerFactory>(loggerFactory);
    const auto host = std::make_shared<HostDownloader>();
    // A downloader passed to the installer is registered as it is. The locator holds nothing but
    // the logger factory here, so this way of installing must not need the files-in-use service,
    // and it creates no cache folder.
    bfn::liveops::LiveOpsQueuedDownloaderInstaller(host).Install(serviceLocator);
    EXPECT_EQ(serviceLocator.GetService<bfn::liveops::ILiveOpsFileDownloader>(), host);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "LiveOps"));
}

}  // namespace
