#include "sdk/liveops/files/live_ops_queued_downloader_installer.h"

#include "engine/storage/storage.h"
#include "sdk/liveops/core/file_data_cache.h"
#include "sdk/liveops/files/asset_bundle_downloader.h"
#include "sdk/liveops/files/live_ops_file_downloaders.h"
#include "sdk/liveops/popup/live_ops_popup_component.h"

namespace bfn::liveops {

void LiveOpsQueuedDownloaderInstaller::Install(IServiceLocator& serviceLocator) {
    LiveOpsPopupComponent::RegisterBundleType();
    if (!liveOpsFileDownloader) {
        const auto loggerFactory = serviceLocator.GetService<ILoggerFactory>();
        const auto filesInUse = serviceLocator.GetService<ILiveOpsFilesInUse>();
        const auto assetBundleDownloader = std::make_shared<AssetBundleDownloader>(loggerFactory);
        const auto liveOpsAssetBundleDownloader = std::make_shared<LiveOpsAssetBundleDownloader>(assetBundleDownloader);
        const auto manifestsDataCache = std::make_shared<FileDataCache<CachedManifests>>(
            loggerFactory, engine::Storage::PersistentDataPath() / CachedManifestsPath);
        const auto proxy = std::make_shared<ManifestCachingAssetBundleDownloaderProxy>(liveOpsAssetBundleDownloader,
                                                                                      loggerFactory, manifestsDataCache);
        const auto composite = std::make_shared<LiveOpsCompositeDownloader>(loggerFactory, filesInUse, proxy);
        liveOpsFileDownloader = std::make_shared<LiveOpsQueuedDownloader>(composite, *loggerFactory);
    }
    serviceLocator.RegisterService<ILiveOpsFileDownloader>(liveOpsFileDownloader);
}

}  // namespace bfn::liveops
