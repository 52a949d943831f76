#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace bfn {

class AdManager;
class IProxy;

// Keeps the own video creatives' clips on the device, so an own ad can be
// reported loaded, and shown, without waiting for the network. The transfer
// and the on-disk cache are the host file downloader's; this decides what is
// fetched and what is dropped. The configuration is read on every use. Main
// thread only; made with std::make_shared, so a download that ends after the
// downloader is gone records nothing.
class VideoDownloader : public std::enable_shared_from_this<VideoDownloader> {
public:
    // The folder under the persistent data folder where the host file
    // downloader keeps its files; only files in it are ever deleted here.
    static constexpr const char* DownloadFolderName = "FileDownloader";

    VideoDownloader(AdManager& adManager, std::shared_ptr<IProxy> proxy);

    // Remote URL -> local path of every clip downloaded or found in the
    // cache during this run.
    const std::map<std::string, std::string>& DownloadedFilePaths() const { return downloadedFilePaths; }
    // The URLs that are ready, in the order they became ready; no duplicates.
    const std::vector<std::string>& DownloadedVideos() const { return downloadedVideos; }
    bool IsDownloaded(const std::string& url) const;
    // The local file of a ready URL; none otherwise.
    std::optional<std::string> LocalPath(const std::string& url) const;

    // Whether the configuration holds at least one creative.
    bool IsConfigured() const;
    // Fetches every configured clip (without waiting) and drops the ones of
    // creatives that left the configuration.
    void StartPreDownloadingVideos();
    // Fetches one clip and records it; the local path, or empty on failure.
    engine::Task<std::string> DownloadAndDoEverything(std::string url);
    // Deletes what was recorded in this run and is not in the list; none
    // counts as empty.
    void CleanupUnusedVideoFiles(const std::vector<std::string>* currentVideoUrls);

private:
    // Whether a recorded file may be deleted: it lies in the file
    // downloader's own folder. A creative may name a local file, which the
    // file downloader hands back as it is; that file is not ours to delete.
    static bool IsOwnedDownload(const std::filesystem::path& file);

    AdManager& adManager;
    std::shared_ptr<IProxy> proxy;
    std::map<std::string, std::string> downloadedFilePaths;
    std::vector<std::string> downloadedVideos;
};

}  // namespace bfn
