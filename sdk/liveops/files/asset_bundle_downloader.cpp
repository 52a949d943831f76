/*
 * Downloads asset bundles with retries and finds a bundle's name and hash through its manifest
 * bundle. AssetBundleDownloader runs the request loop; LiveOpsAssetBundleDownloader uses it
 * without caching for manifests and with caching for the bundles themselves. The proxy in front
 * answers manifest lookups from a stored map where it can and passes bundle downloads straight on.
 * A download that gives up travels upwards as a null request or as information without a name,
 * while a malformed manifest bundle raises an exception.
 */
#include "sdk/liveops/files/asset_bundle_downloader.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/json/json_fields.h"
#include "engine/resources/bundle_file.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

const engine::JsonFieldTable<ManifestCache>& ManifestCache::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<ManifestCache>(engine::JsonField("asset_bundle_name", &ManifestCache::AssetBundleName),
                                              engine::JsonField("asset_bundle_hash", &ManifestCache::AssetBundleHash));
    return table;
}

const engine::JsonFieldTable<CachedManifests>& CachedManifests::JsonFields() {
    static const auto table = engine::MakeJsonFields<CachedManifests>(
        engine::JsonField("cached_manifests", &CachedManifests::CachedManifestsDictionary));
    return table;
}

AssetBundleDownloader::AssetBundleDownloader(std::shared_ptr<ILoggerFactory> loggerFactory)
    : logger(LiveOpsLoggerFactoryExtensions::GetAssetBundlesLogger(*loggerFactory)) {}

// The strings are taken by value so that the coroutine owns them across its suspensions, whatever
// becomes of the caller's.
engine::Task<std::shared_ptr<engine::AssetBundleWebRequest>> AssetBundleDownloader::LoadAssetBundleAsyncInternal(
    std::string assetBundleUrl, bool withCaching, engine::BundleHash hash, std::string assetBundleName) {
    int protocolErrorsInARow = 0;
    while (true) {
        // Each try builds a new request. Without caching, the hash and the name are not used.
        auto request = withCaching ? engine::AssetBundleWebRequest::GetAssetBundle(assetBundleUrl, assetBundleName, hash)
                                   : engine::AssetBundleWebRequest::GetAssetBundle(assetBundleUrl);
        // True means only that there was no connection or protocol error, so the result must still
        // be checked for success.
        if (co_await SendAssetBundleRequestAsync(request)) {
            if (request->Result() == engine::AssetBundleRequestResult::Success) co_return request;
            // The server answered with something that is no bundle of ours:
            // asking again gives the same bytes.
            if (const ILogHandler* error = logger->Error())
                error->Log("Asset bundle refused (" + assetBundleUrl + "): " + request->Error());
            co_return nullptr;
        }
        if (request->Result() == engine::AssetBundleRequestResult::ProtocolError) {
            // With the default limit of 20, the twentieth error in a row returns at once, after 19
            // delays. Nineteen such errors followed by a connection error set the count back to 0,
            // and it takes another 20 to give up.
            if (++protocolErrorsInARow >= AssetBundleDownloadSettings::maxProtocolErrorsInARow) {
                if (const ILogHandler* error = logger->Error())
                    error->Log("Gave up on " + assetBundleUrl + " after " + std::to_string(protocolErrorsInARow) +
                               " error answers in a row");
                co_return nullptr;
            }
        } else {
            protocolErrorsInARow = 0;
        }
        // Counts frame time, so the delay ends on the first frame at or past the limit: with
        // frames of 0.2 seconds, 0.5 is passed at 0.6, after three frames. While scaled time
        // stands still, the next try waits too.
        float waited = 0.0f;
        while (waited < AssetBundleDownloadSettings::RetryDelaySeconds) {
            co_await engine::Yield();
            waited += engine::Time::deltaTime;
        }
    }
}

engine::Task<bool> AssetBundleDownloader::SendAssetBundleRequestAsync(std::shared_ptr<engine::AssetBundleWebRequest> request) {
    // Set on each request before it is sent, so a changed timeout applies from the next try on.
    request->SetDeadline(AssetBundleDownloadSettings::timeout);
    request->Send();
    while (!request->IsDone()) co_await engine::Yield();
    const auto result = request->Result();
    if (result == engine::AssetBundleRequestResult::ConnectionError || result == engine::AssetBundleRequestResult::ProtocolError) {
        if (const ILogHandler* info = logger->Info())
            info->Log("WebRequest failed with error code: " + std::to_string(static_cast<std::int64_t>(request->ResponseCode())));
        co_return false;
    }
    co_return true;
}

engine::Task<AssetBundleInformation> LiveOpsAssetBundleDownloader::LoadAssetBundleInformationAsync(std::string manifestUrl) {
    const auto request = co_await assetBundleDownloader->LoadAssetBundleAsyncInternal(manifestUrl, false, {}, {});
    // The default pair has no name, which is how callers recognise a download that gave up.
    if (!request) co_return AssetBundleInformation{};
    const auto bundle = request->assetBundle();
    const auto load = bundle->LoadAllAssetsAsync();
    while (!load->isDone()) co_await engine::Yield();
    std::shared_ptr<engine::AssetBundleManifest> manifest;
    // The manifest is found by its type, not by an asset name. Each failed cast resets the
    // pointer, so it ends null when no asset matches.
    for (const auto& asset : load->allAssets())
        if ((manifest = std::dynamic_pointer_cast<engine::AssetBundleManifest>(asset))) break;
    // Unloading comes before the checks, so the exceptions below also leave the bundle unloaded.
    // The shared pointer keeps the manifest object for the reads that follow.
    bundle->Unload(true);
    if (!manifest) throw std::runtime_error("The manifest bundle " + manifestUrl + " holds no manifest");
    const auto names = manifest->GetAllAssetBundles();
    // Must precede the calls to front(), which are undefined on an empty list. Only the first name
    // is used, even if the manifest lists several.
    if (names.empty()) throw std::runtime_error("The manifest bundle " + manifestUrl + " lists no bundle");
    // The name becomes a folder of the bundle cache.
    if (!engine::IsPlainName(names.front()))
        throw std::runtime_error("The manifest bundle " + manifestUrl + " names \"" + names.front() +
                                 "\", which is not a plain bundle name");
    co_return AssetBundleInformation{names.front(), manifest->GetAssetBundleHash(names.front())};
}

engine::Task<std::shared_ptr<engine::AssetBundleWebRequest>> LiveOpsAssetBundleDownloader::DownloadAssetBundleAsync(
    std::string assetBundleUrl, engine::BundleHash hash, std::string assetBundleName) {
    // Not a coroutine itself: it hands back the inner task, and the strings move into that task's
    // own parameters.
    return assetBundleDownloader->LoadAssetBundleAsyncInternal(std::move(assetBundleUrl), true, hash, std::move(assetBundleName));
}

// The last initializer loads through the member, as the parameter has been moved from by then.
// This relies on manifestsDataCache being declared before cachedManifests.
ManifestCachingAssetBundleDownloaderProxy::ManifestCachingAssetBundleDownloaderProxy(
    std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader_, std::shared_ptr<ILoggerFactory> loggerFactory,
    std::shared_ptr<IDataCache<CachedManifests>> manifestsDataCache_)
    : assetBundleDownloader(std::move(assetBundleDownloader_)),
      logger(LiveOpsLoggerFactoryExtensions::GetAssetBundlesLogger(*loggerFactory)),
      manifestsDataCache(std::move(manifestsDataCache_)),
      cachedManifests(manifestsDataCache->LoadData()) {
    // From here on the pointer is never null, and LoadAssetBundleInformationAsync uses it without
    // a test.
    if (!cachedManifests) cachedManifests = std::make_shared<CachedManifests>();
}

engine::Task<AssetBundleInformation> ManifestCachingAssetBundleDownloaderProxy::LoadAssetBundleInformationAsync(
    std::string manifestUrl) {
    // This reference and the iterator serve only the lookup before the download; the map is
    // reached anew after the wait, when another call may have changed it.
    auto& cached = cachedManifests->CachedManifestsDictionary;
    if (const auto it = cached.find(manifestUrl); it != cached.end()) {
        // An entry whose hash or name no longer reads is fetched afresh.
        const auto hash = engine::BundleHash::Parse(it->second.AssetBundleHash);
        if (hash && engine::IsPlainName(it->second.AssetBundleName)) {
            if (const ILogHandler* info = logger->Info()) info->Log("Manifest loaded from cache " + manifestUrl);
            co_return AssetBundleInformation{it->second.AssetBundleName, *hash};
        }
    }
    // Nothing marks a download as under way, so two overlapping calls for one address both fetch
    // it and the later one sets the entry. An exception leaves here before anything is stored.
    auto information = co_await assetBundleDownloader->LoadAssetBundleInformationAsync(manifestUrl);
    // A result without a name is not remembered, so the next call tries the download again.
    if (!information.first) co_return information;
    // Adds a new entry or replaces one that failed the checks above.
    cachedManifests->CachedManifestsDictionary[manifestUrl] = ManifestCache{*information.first, information.second.ToString()};
    manifestsDataCache->CacheData(cachedManifests);
    if (const ILogHandler* info = logger->Info()) info->Log("Manifest cached " + manifestUrl);
    co_return information;
}

engine::Task<std::shared_ptr<engine::AssetBundleWebRequest>> ManifestCachingAssetBundleDownloaderProxy::DownloadAssetBundleAsync(
    std::string assetBundleUrl, engine::BundleHash hash, std::string assetBundleName) {
    return assetBundleDownloader->DownloadAssetBundleAsync(std::move(assetBundleUrl), hash, std::move(assetBundleName));
}

}  // namespace bfn::liveops
