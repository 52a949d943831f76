#include "sdk/liveops/files/live_ops_file_downloaders.h"

#include "engine/tasks/task_scheduler.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/files/live_ops_files.h"

namespace bfn::liveops {

namespace {

std::string AddressOf(const DownloadFileModel& model) { return model.AssetBundle ? model.AssetBundle->AssetBundleUrl : std::string(); }

}  // namespace

LiveOpsQueuedDownloader::LiveOpsQueuedDownloader(std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader_,
                                                 ILoggerFactory& loggerFactory)
    : liveOpsFileDownloader(std::move(liveOpsFileDownloader_)),
      logger(LiveOpsLoggerFactoryExtensions::GetDownloadFileModelLogger(loggerFactory)) {}

engine::Task<std::shared_ptr<ILiveOpsFile>> LiveOpsQueuedDownloader::DownloadFileAsync(
    std::shared_ptr<DownloadFileModel> downloadFileModel) {
    queue.push_back(downloadFileModel);
    while (queue.front() != downloadFileModel) co_await engine::Yield();
    std::shared_ptr<ILiveOpsFile> result;
    try {
        result = co_await liveOpsFileDownloader->DownloadFileAsync(downloadFileModel);
    } catch (...) {
        queue.pop_front();
        throw;
    }
    queue.pop_front();
    if (!result)
        if (const ILogHandler* error = logger->Error())
            error->Log("Failed to download DownloadFileModel " + AddressOf(*downloadFileModel));
    co_return result;
}

engine::Task<std::shared_ptr<ILiveOpsFile>> CompositeDownloader::DownloadFileAsync(
    std::shared_ptr<DownloadFileModel> downloadFileModel) {
    for (const auto& downloader : downloaders)
        if (auto file = co_await downloader->DownloadFileAsync(downloadFileModel)) co_return file;
    co_return nullptr;
}

RuntimeCacheDownloader::RuntimeCacheDownloader(std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader_,
                                               std::shared_ptr<ILiveOpsFilesInUse> filesInUse_, ILoggerFactory& loggerFactory)
    : liveOpsFileDownloader(std::move(liveOpsFileDownloader_)),
      filesInUse(std::move(filesInUse_)),
      logger(LiveOpsLoggerFactoryExtensions::GetFilesLogger(loggerFactory)) {}

engine::Task<std::shared_ptr<ILiveOpsFile>> RuntimeCacheDownloader::DownloadFileAsync(
    std::shared_ptr<DownloadFileModel> downloadFileModel) {
    if (!downloadFileModel || !downloadFileModel->AssetBundle) co_return nullptr;
    const std::string address = AddressOf(*downloadFileModel);
    if (const auto it = cache.find(address); it != cache.end()) {
        if (const ILogHandler* info = logger->Info()) info->Log("Load cache (" + address + ")");
        co_return it->second;
    }
    if (const ILogHandler* info = logger->Info()) info->Log("Not found cache (" + address + ")");
    auto file = co_await liveOpsFileDownloader->DownloadFileAsync(downloadFileModel);
    if (!file) co_return nullptr;
    if (const ILogHandler* info = logger->Info()) info->Log("Create cache (" + address + ")");
    auto shared = std::make_shared<CachedLiveOpsFile>(std::move(file), filesInUse, weak_from_this());
    cache[address] = shared;
    co_return shared;
}

void RuntimeCacheDownloader::RemoveCache(const ILiveOpsFile& liveOpsFile) {
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->second.get() != &liveOpsFile) continue;
        if (const ILogHandler* info = logger->Info()) info->Log("Remove cache (" + it->first + ")");
        // The entry may hold the last reference to the file: it goes after the line.
        const auto keep = it->second;
        cache.erase(it);
        return;
    }
}

engine::Task<std::shared_ptr<ILiveOpsFile>> FileModelAssetBundleDownloader::DownloadFileAsync(
    std::shared_ptr<DownloadFileModel> downloadFileModel) {
    if (!downloadFileModel || !downloadFileModel->AssetBundle) co_return nullptr;
    const auto model = downloadFileModel->AssetBundle;
    const auto [name, hash] = co_await assetBundleDownloader->LoadAssetBundleInformationAsync(model->AssetBundleManifestUrl);
    if (!name) co_return nullptr;
    auto request = co_await assetBundleDownloader->DownloadAssetBundleAsync(model->AssetBundleUrl, hash, *name);
    if (!request) co_return nullptr;
    co_return std::make_shared<AssetBundleLiveOpsFile>(std::move(request), *loggerFactory);
}

LiveOpsCompositeDownloader::LiveOpsCompositeDownloader(std::shared_ptr<ILoggerFactory> loggerFactory,
                                                       std::shared_ptr<ILiveOpsFilesInUse> filesInUse,
                                                       std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader)
    : CompositeDownloader({std::make_shared<RuntimeCacheDownloader>(
          std::make_shared<FileModelAssetBundleDownloader>(std::move(assetBundleDownloader), loggerFactory),
          std::move(filesInUse), *loggerFactory)}) {}

}  // namespace bfn::liveops
