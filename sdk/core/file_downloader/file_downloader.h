#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/file_downloader/file_download_task.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/file_downloader/file_downloader_settings.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// The process-wide downloader. Files are kept in the download folder under
// names made from their URL (see download_file_name.h) and never refreshed:
// a changed file needs a new URL. At most Settings().MaxConcurrentDownloads
// transfers run at once; requests for a URL already on its way share its
// transfer. A ".gz" file is kept unpacked, under its ".gz" name. A
// "resources://" URL names a packaged resource, copied into the folder on
// every GetFilePath. Everything runs on the main thread.
//
// Made with std::make_shared, running downloads keep the downloader alive;
// otherwise its owner must outlive them.
class FileDownloader final : public IFileDownloader, public std::enable_shared_from_this<FileDownloader> {
public:
    static constexpr std::string_view ResourcesScheme = "resources://";
    static constexpr const char* LogTag = "FileDownloader";
    // Progress is read this often rather than every frame.
    static constexpr int ProgressPollMilliseconds = 100;

    // Without a folder, "FileDownloader" under the persistent data folder.
    explicit FileDownloader(ILoggerFactory& loggerFactory,
                            std::optional<std::filesystem::path> downloadPath = std::nullopt);

    std::optional<std::string> GetFilePath(std::string_view url) override;
    bool IsDownloaded(std::string_view url) override;
    // A URL starting with "/" is a local file already, taken only from
    // inside the persistent data folder.
    engine::Task<std::optional<std::string>> Download(std::string url,
                                                      DownloadProgressCallback progressCallback = {}) override;

    FileDownloaderSettings& Settings() { return _settings; }
    const std::filesystem::path& DownloadPath() const { return _downloadPath; }

private:
    using Bytes = std::vector<std::uint8_t>;

    std::optional<std::string> LocalFile(const std::string& url) const;
    bool WriteResourceCopy(std::string_view url, const std::filesystem::path& path) const;
    engine::Task<std::optional<std::string>> EnqueueDownload(std::string url, DownloadProgressCallback progressCallback);
    engine::Task<std::optional<Bytes>> DownloadFile(std::string url, DownloadProgressCallback progressCallback);
    std::optional<std::string> CacheFile(const std::string& url, const Bytes& data);
    void ReportProgress(const DownloadProgressCallback& progressCallback, float progress) const;
    std::size_t SlotCount() const;

    std::filesystem::path _downloadPath;
    FileDownloaderSettings _settings;
    std::shared_ptr<ILogger<FileDownloader>> _logger;
    // Every URL waiting for a slot or transferring.
    std::map<std::string, std::shared_ptr<FileDownloadTask>> _queuedDownloads;
    // Those whose transfer runs.
    std::set<std::shared_ptr<FileDownloadTask>> _activeDownloads;
};

}  // namespace bfn
