/*
 * Keeps a record of which creative clips are on the device and brings it in line with the
 * configuration. A predownload pass starts a fetch for each usable creative, then drops recorded
 * clips that are no longer listed. Each fetch adds its URL to a path map and an ordered list when
 * it succeeds, and cleanup removes it from both, so the two must change together. Failures are
 * logged and leave the record as it was.
 */
#include "sdk/ads/providers/brightfen/video_downloader.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "engine/text/utf8.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/ads/providers/brightfen/brightfen_ads_config.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace fs = std::filesystem;

namespace {

// Remote configuration's texts as log lines may carry them: a control
// character cannot forge or break a line.
std::string Shown(const std::string& text) { return engine::EscapeForLog(text); }

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Resolves links and dot segments, so paths are compared by where they really lead. The weak form
// also accepts a path whose last parts do not exist yet; an error gives no path at all.
std::optional<fs::path> Canonical(const fs::path& path) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec || resolved.empty()) return std::nullopt;
    return resolved.lexically_normal();
}

}  // namespace

VideoDownloader::VideoDownloader(AdManager& manager, std::shared_ptr<IProxy> hostProxy)
    : adManager(manager), proxy(std::move(hostProxy)) {}

bool VideoDownloader::IsDownloaded(const std::string& url) const { return Contains(downloadedVideos, url); }

std::optional<std::string> VideoDownloader::LocalPath(const std::string& url) const {
    const auto it = downloadedFilePaths.find(url);
    if (it == downloadedFilePaths.end()) return std::nullopt;
    return it->second;
}

bool VideoDownloader::IsConfigured() const { return BrightfenAdsConfig::IsConfigured(adManager.Config().get()); }

void VideoDownloader::StartPreDownloadingVideos() {
    Log::Info("[BFNSDK][Ads][Brightfen] Starting video predownload");
    // Held in a local for the whole call, because the creatives pointer below points into this
    // object.
    const auto config = adManager.Config();
    const std::vector<BrightfenCreative>* creatives = BrightfenAdsConfig::ConfiguredCreatives(config.get());
    if (!creatives) {
        // A configuration without the own ads' block runs none, the desktop's
        // ordinary state; only a block that lists no usable creative is worth
        // a warning.
        constexpr const char* line = "[BFNSDK][Ads][Brightfen] No creatives found in configuration, videos won't be downloaded";
        if (config && config->BrightfenAds) {
            Log::Warning(line);
        } else {
            Log::Info(line);
        }
        // Null stands for an empty list, so every clip recorded in this run becomes a candidate
        // for removal.
        CleanupUnusedVideoFiles(nullptr);
        return;
    }
    // A copy: a download answered at once must not see the list change under it.
    const std::vector<BrightfenCreative> configured = *creatives;
    std::vector<std::string> currentVideoUrls;
    for (const BrightfenCreative& creative : configured) {
        if (creative.VideoUrl.empty()) {
            Log::Warning("[BFNSDK][Ads][Brightfen] Creative with ID " + Shown(creative.Id) + " has empty video URL");
            continue;
        }
        currentVideoUrls.push_back(creative.VideoUrl);
        // Nothing waits for the result: the fetch records its own success and turns exceptions
        // into an empty path. Two creatives with one URL start two fetches but end up as one
        // record.
        DownloadAndDoEverything(creative.VideoUrl).Forget();
        Log::Info("[BFNSDK][Ads][Brightfen] Started downloading video, URL: " + Shown(creative.VideoUrl));
    }
    // Compares with the wanted URLs, not the finished ones, so a clip recorded earlier stays while
    // its new fetch is still running.
    CleanupUnusedVideoFiles(&currentVideoUrls);
}

// The URL is taken by value because the coroutine can outlive the caller's string. The local host
// pointer keeps the proxy alive across the wait, and the weak pointer tells afterwards whether the
// members may still be touched.
engine::Task<std::string> VideoDownloader::DownloadAndDoEverything(std::string url) {
    const std::weak_ptr<VideoDownloader> alive = weak_from_this();
    const std::shared_ptr<IProxy> host = proxy;
    std::optional<std::string> path;
    try {
        path = co_await host->DownloadFile(url);
    } catch (const std::exception& e) {
        // Uses locals only, since the downloader may already be gone at this point.
        Log::Error("[BFNSDK][Ads][Brightfen] Exception when downloading video: " + Shown(url) + ", Error: " + e.what());
        co_return std::string();
    }
    // Has to come before any member is used: the wait may have outlasted the downloader.
    if (alive.expired()) co_return std::string();
    if (!path || path->empty()) {
        Log::Error("[BFNSDK][Ads][Brightfen] Failed to download video: " + Shown(url));
        co_return std::string();
    }
    downloadedFilePaths[url] = *path;
    // A repeated download replaces the path above but must not list the URL twice.
    if (!IsDownloaded(url)) downloadedVideos.push_back(url);
    Log::Info("[BFNSDK][Ads][Brightfen] Successfully downloaded video: " + Shown(url));
    co_return *path;
}

bool VideoDownloader::IsOwnedDownload(const fs::path& file) {
    const fs::path& dataPath = engine::Storage::PersistentDataPath();
    if (dataPath.empty()) return false;
    const auto folder = Canonical(dataPath / DownloadFolderName);
    const auto target = Canonical(file);
    if (!folder || !target) return false;
    const auto [folderEnd, targetRest] = std::mismatch(folder->begin(), folder->end(), target->begin(), target->end());
    return folderEnd == folder->end() && targetRest != target->end();
}

void VideoDownloader::CleanupUnusedVideoFiles(const std::vector<std::string>* currentVideoUrls) {
    // Collected as copies first, because the loop below erases from downloadedVideos. With A, B
    // and C recorded and B and D wanted, A and C are dropped; D is not recorded yet and plays no
    // part.
    std::vector<std::string> unused;
    for (const std::string& url : downloadedVideos)
        if (!currentVideoUrls || !Contains(*currentVideoUrls, url)) unused.push_back(url);
    for (const std::string& url : unused) {
        const auto it = downloadedFilePaths.find(url);
        if (it == downloadedFilePaths.end()) continue;
        // One try per clip, so a file that cannot be deleted does not stop the others.
        try {
            const fs::path file = it->second;
            if (IsOwnedDownload(file)) {
                if (fs::exists(file)) fs::remove(file);
            } else {
                Log::Warning("[BFNSDK][Ads][Brightfen] Not deleting a video file outside the download folder: " +
                             Shown(it->second));
            }
            // Reached also for a file outside the folder, which is forgotten but left on disk. If
            // the deletion throws, both records stay and a later cleanup tries again.
            downloadedFilePaths.erase(it);
            downloadedVideos.erase(std::remove(downloadedVideos.begin(), downloadedVideos.end(), url),
                                   downloadedVideos.end());
            Log::Info("[BFNSDK][Ads][Brightfen] Removed URL from cache: " + Shown(url));
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
    }
}

}  // namespace bfn
