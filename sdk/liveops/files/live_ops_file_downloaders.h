#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/files/asset_bundle_downloader.h"
#include "sdk/liveops/files/live_ops_file.h"

namespace bfn::liveops {

// Lets one download through at a time, in request order; a request that
// ends, however it ends, lets the next one go.
class LiveOpsQueuedDownloader final : public ILiveOpsFileDownloader {
public:
    LiveOpsQueuedDownloader(std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader, ILoggerFactory& loggerFactory);

    engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(std::shared_ptr<DownloadFileModel> downloadFileModel) override;

private:
    std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader;
    std::shared_ptr<ILogger<>> logger;
    std::deque<std::shared_ptr<DownloadFileModel>> queue;
};

// Asks its members in order; the first file wins.
class CompositeDownloader : public ILiveOpsFileDownloader {
public:
    explicit CompositeDownloader(std::vector<std::shared_ptr<ILiveOpsFileDownloader>> downloaders)
        : downloaders(std::move(downloaders)) {}

    engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(std::shared_ptr<DownloadFileModel> downloadFileModel) override;

private:
    std::vector<std::shared_ptr<ILiveOpsFileDownloader>> downloaders;
};

// The files shared while in use, by asset-bundle address; in memory only.
class RuntimeCacheDownloader final : public ILiveOpsFileDownloader,
                                     public ILiveOpsFileCache,
                                     public std::enable_shared_from_this<RuntimeCacheDownloader> {
public:
    RuntimeCacheDownloader(std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader,
                           std::shared_ptr<ILiveOpsFilesInUse> filesInUse, ILoggerFactory& loggerFactory);

    engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(std::shared_ptr<DownloadFileModel> downloadFileModel) override;
    void RemoveCache(const ILiveOpsFile& liveOpsFile) override;

    const std::map<std::string, std::shared_ptr<ILiveOpsFile>>& Cache() const { return cache; }

private:
    std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader;
    std::shared_ptr<ILiveOpsFilesInUse> filesInUse;
    std::shared_ptr<ILogger<>> logger;
    std::map<std::string, std::shared_ptr<ILiveOpsFile>> cache;
};

// A creative's file from its asset bundle, named and versioned by its manifest.
class FileModelAssetBundleDownloader final : public ILiveOpsFileDownloader {
public:
    FileModelAssetBundleDownloader(std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader,
                                   std::shared_ptr<ILoggerFactory> loggerFactory)
        : assetBundleDownloader(std::move(assetBundleDownloader)), loggerFactory(std::move(loggerFactory)) {}

    engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(std::shared_ptr<DownloadFileModel> downloadFileModel) override;

private:
    std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader;
    std::shared_ptr<ILoggerFactory> loggerFactory;
};

// The chain's one member: the shared-file cache over the bundle file downloader.
class LiveOpsCompositeDownloader final : public CompositeDownloader {
public:
    LiveOpsCompositeDownloader(std::shared_ptr<ILoggerFactory> loggerFactory, std::shared_ptr<ILiveOpsFilesInUse> filesInUse,
                               std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader);
};

}  // namespace bfn::liveops
