#pragma once

#include <memory>

#include "sdk/liveops/core/installer.h"
#include "sdk/liveops/files/live_ops_file.h"

namespace bfn::liveops {

// Registers the file downloader: the host's, unchanged, when it gave one;
// otherwise the download chain, built here (queue, composite, shared-file
// cache, bundle file downloader, manifest cache, bundle requests).
class LiveOpsQueuedDownloaderInstaller final : public IInstaller {
public:
    explicit LiveOpsQueuedDownloaderInstaller(std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader = nullptr)
        : liveOpsFileDownloader(std::move(liveOpsFileDownloader)) {}

    void Install(IServiceLocator& serviceLocator) override;

    // The path of the manifest cache below the persistent data folder.
    static constexpr const char* CachedManifestsPath = "LiveOps/CachedAssetBundleManifests.json";

private:
    std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader;
};

}  // namespace bfn::liveops
