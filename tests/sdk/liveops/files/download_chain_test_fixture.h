/*
 * Builds the download chain for tests from the same installer that registers it in a service
 * locator, and serves the bundles it asks for. SetUp routes one matching manifest and bundle, and
 * a test may replace either route before it starts a download. Model turns server paths into a
 * request, NewChain gives the downloader that runs it, and the remaining helpers read the outcome
 * from requests and logs. The files-in-use object is shared by the chains a test builds, so the
 * test decides through it which files may unload.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <string>

#include "engine/resources/bundle_hash.h"
#include "sdk/liveops/core/service_locator.h"
#include "sdk/liveops/files/live_ops_file.h"
#include "sdk/liveops/files/live_ops_queued_downloader_installer.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"
#include "tests/support/bundle_test_types.h"

namespace liveops_test {

// Stands for the creative containers: reports the files it is told it holds.
class TestFilesInUse final : public bfn::liveops::ILiveOpsFilesInUse {
public:
    bool IsFileUsed(const bfn::liveops::ILiveOpsFile& file) const override { return held.count(&file) > 0; }
    // Plain addresses that own nothing: a test has to keep a file alive itself for as long as its
    // entry is meant to count.
    std::set<const bfn::liveops::ILiveOpsFile*> held;
};

// The chain as the live-ops facade builds it, over a loopback server that
// serves the fixture bundles made by lexiburst-bundle.
class DownloadChainTest : public LiveOpsTest {
protected:
    void SetUp() override {
        // The base has to be set up before the routes are added, because the server belongs to it.
        LiveOpsTest::SetUp();
        Serve("/popup.manifest", "popup.manifest");
        Serve("/popup", "popup");
    }

    void Serve(const std::string& path, const std::string& fixture) {
        server.Route("GET", path, lexiburst::test::ScriptedResponse(200, lexiburst::test::ReadFixture("bundles/" + fixture),
                                                                    "application/octet-stream"));
    }

    // A fresh chain over the same data folder, as after a restart.
    std::shared_ptr<bfn::liveops::ILiveOpsFileDownloader> NewChain() {
        // The new locator takes the place of the former one, while a downloader returned earlier
        // lives on through the pointer its caller holds.
        locator = std::make_shared<bfn::liveops::ServiceLocator>(*loggerFactory);
        locator->RegisterService<bfn::ILoggerFactory>(loggerFactory);
        const auto members = std::make_shared<bfn::liveops::LiveOpsFilesInUseList>();
        members->push_back(filesInUse);
        // Registered ahead of the install, so the service is there when the installer puts the
        // chain together from this locator.
        locator->RegisterService<bfn::liveops::ILiveOpsFilesInUse>(
            std::make_shared<bfn::liveops::CompositeLiveOpsFilesInUse>(members));
        bfn::liveops::LiveOpsQueuedDownloaderInstaller().Install(*locator);
        return locator->GetService<bfn::liveops::ILiveOpsFileDownloader>();
    }

    std::shared_ptr<bfn::liveops::DownloadFileModel> Model(const std::string& manifestPath, const std::string& bundlePath) {
        auto model = std::make_shared<bfn::liveops::DownloadFileModel>();
        model->AssetBundle = std::make_shared<bfn::liveops::DownloadAssetBundleModel>();
        model->AssetBundle->AssetBundleManifestUrl = server.Url(manifestPath);
        model->AssetBundle->AssetBundleUrl = server.Url(bundlePath);
        return model;
    }

    std::size_t RequestsFor(const std::string& path) const {
        const auto requests = server.Requests();
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; }));
    }

    bool HasInfo(const std::string& line) { return log().Contains(engine::LogLevel::Info, line); }

    // Computed from the same bytes that Serve sends, so it equals the manifest's hash only when
    // fixture and manifest belong together.
    std::string HashOf(const std::string& fixture) {
        return engine::BundleHash::Of(lexiburst::test::ReadFixture("bundles/" + fixture)).ToString();
    }

    // Kept outside the locator, so a test can change what is held after the chain has been built.
    std::shared_ptr<TestFilesInUse> filesInUse = std::make_shared<TestFilesInUse>();
    std::shared_ptr<bfn::liveops::ServiceLocator> locator;
};

}  // namespace liveops_test
