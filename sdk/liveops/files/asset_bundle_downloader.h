#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/json/json_fwd.h"
#include "engine/resources/asset_bundle_web_request.h"
#include "engine/resources/bundle_hash.h"
#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/file_data_cache.h"

namespace bfn::liveops {

struct AssetBundleDownloadSettings {
    static constexpr std::chrono::milliseconds DefaultTimeout{10'000};
    static constexpr int DefaultMaxProtocolErrorsInARow = 20;
    // Every bundle and manifest request's deadline.
    static inline std::chrono::milliseconds timeout = DefaultTimeout;
    // A server that keeps answering with an error status for this many
    // requests in a row will not serve the bundle: the download gives up,
    // where a connection error is retried without end (the address may come
    // back).
    static inline int maxProtocolErrorsInARow = DefaultMaxProtocolErrorsInARow;
    // Scaled seconds between two tries.
    static constexpr float RetryDelaySeconds = 0.5f;
};

// A bundle's name and version as its manifest bundle gives them; no name
// when the manifest could not be had.
using AssetBundleInformation = std::pair<std::optional<std::string>, engine::BundleHash>;

class IAssetBundleDownloader {
public:
    virtual ~IAssetBundleDownloader() = default;
    virtual engine::Task<AssetBundleInformation> LoadAssetBundleInformationAsync(std::string manifestUrl) = 0;
    // The finished request holding the bundle; null when the download gave up.
    virtual engine::Task<std::shared_ptr<engine::AssetBundleWebRequest>> DownloadAssetBundleAsync(
        std::string assetBundleUrl, engine::BundleHash hash, std::string assetBundleName) = 0;
};

struct ManifestCache {
    std::string AssetBundleName;
    std::string AssetBundleHash;
    static const engine::JsonFieldTable<ManifestCache>& JsonFields();
};

struct CachedManifests {
    nlohmann::ordered_map<std::string, ManifestCache> CachedManifestsDictionary;
    static const engine::JsonFieldTable<CachedManifests>& JsonFields();
};

// The request loop under the other two: tries until a request succeeds.
class AssetBundleDownloader {
public:
    explicit AssetBundleDownloader(std::shared_ptr<ILoggerFactory> loggerFactory);

    // The finished successful request, or null once the download gives up
    // (too many protocol errors in a row, or an answer that is no valid
    // bundle of the asked version).
    engine::Task<std::shared_ptr<engine::AssetBundleWebRequest>> LoadAssetBundleAsyncInternal(std::string assetBundleUrl,
                                                                                               bool withCaching,
                                                                                               engine::BundleHash hash,
                                                                                               std::string assetBundleName);
    // True unless the request ended with a connection or protocol error.
    engine::Task<bool> SendAssetBundleRequestAsync(std::shared_ptr<engine::AssetBundleWebRequest> request);

private:
    std::shared_ptr<ILogger<>> logger;
};

class LiveOpsAssetBundleDownloader final : public IAssetBundleDownloader {
public:
    explicit LiveOpsAssetBundleDownloader(std::shared_ptr<AssetBundleDownloader> assetBundleDownloader)
        : assetBundleDownloader(std::move(assetBundleDownloader)) {}

    // Throws std::runtime_error for a manifest bundle that holds no
    // manifest, lists no bundle, or names one that is not a plain name.
    engine::Task<AssetBundleInformation> LoadAssetBundleInformationAsync(std::string manifestUrl) override;
    engine::Task<std::shared_ptr<engine::AssetBundleWebRequest>> DownloadAssetBundleAsync(
        std::string assetBundleUrl, engine::BundleHash hash, std::string assetBundleName) override;

private:
    std::shared_ptr<AssetBundleDownloader> assetBundleDownloader;
};

// Remembers each manifest address's bundle name and hash in a file, so a
// manifest is downloaded once per install.
class ManifestCachingAssetBundleDownloaderProxy final : public IAssetBundleDownloader {
public:
    ManifestCachingAssetBundleDownloaderProxy(std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader,
                                              std::shared_ptr<ILoggerFactory> loggerFactory,
                                              std::shared_ptr<IDataCache<CachedManifests>> manifestsDataCache);

    engine::Task<AssetBundleInformation> LoadAssetBundleInformationAsync(std::string manifestUrl) override;
    engine::Task<std::shared_ptr<engine::AssetBundleWebRequest>> DownloadAssetBundleAsync(
        std::string assetBundleUrl, engine::BundleHash hash, std::string assetBundleName) override;

private:
    std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader;
    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<IDataCache<CachedManifests>> manifestsDataCache;
    std::shared_ptr<CachedManifests> cachedManifests;
};

}  // namespace bfn::liveops
