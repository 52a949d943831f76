/*
 * Serves a file by URL from a folder, fetching it over the network when it is not kept there yet.
 * Download goes from the cheapest answer to the dearest: a local path, then a file already kept,
 * then EnqueueDownload, which waits for a slot, runs DownloadFile and hands the bytes to
 * CacheFile. The two collections of tasks are shared between coroutines without a lock, which
 * holds because they change on the main thread alone. Failed downloads are logged and come back as
 * an empty result.
 */
#include "sdk/core/file_downloader/file_downloader.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <span>
#include <system_error>
#include <utility>

#include "engine/compression/gzip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/net/web_request_task.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "engine/tasks/task_combinators.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/text/invariant_text.h"
#include "sdk/core/file_downloader/download_file_name.h"
#include "sdk/core/logging/log_level.h"

namespace bfn {

namespace fs = std::filesystem;

namespace {

constexpr const char* NullOrEmptyUrl = "URL is null or empty";

// Anything other than a regular file counts as missing, a folder included, and the error_code
// overload turns a failed lookup into false instead of an exception.
bool FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The folder as a path without a trailing separator, symbolic links
// resolved, so that a component-wise comparison is meaningful.
std::optional<fs::path> Canonical(const fs::path& path) {
    std::error_code ec;
    // weakly_canonical allows the tail of the path to be missing, so a file that does not exist
    // can still be judged by its folder.
    fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec || resolved.empty()) return std::nullopt;
    resolved = resolved.lexically_normal();
    // "/data/app/" ends in an empty component that would not match the "x" of "/data/app/x", so it
    // is cut to "/data/app"; a bare root is left alone.
    if (!resolved.has_filename() && resolved.has_parent_path() && resolved != resolved.root_path())
        resolved = resolved.parent_path();
    return resolved;
}

// A caller may hand any absolute path in; only files the app keeps itself
// are served, so "/../etc/passwd" or a link out of the folder is refused.
bool IsInsidePersistentDataFolder(const fs::path& candidate) {
    const fs::path& dataPath = engine::Storage::PersistentDataPath();
    if (dataPath.empty()) return false;
    const auto root = Canonical(dataPath);
    const auto target = Canonical(candidate);
    if (!root || !target) return false;
    // Whole components are compared, not characters: for the root "/data/app", "/data/app/x"
    // passes, while "/data/app2/x" differs at "app2" and is refused. The root folder itself is
    // refused too, because nothing of the target is left over.
    const auto [rootEnd, targetRest] = std::mismatch(root->begin(), root->end(), target->begin(), target->end());
    return rootEnd == root->end() && targetRest != target->end();
}

}  // namespace

FileDownloader::FileDownloader(ILoggerFactory& loggerFactory, std::optional<fs::path> downloadPath)
    : _downloadPath(downloadPath ? std::move(*downloadPath) : engine::Storage::PersistentDataPath() / "FileDownloader"),
      _logger(loggerFactory.GetLogger<FileDownloader>({LoggingConstants::SdkTag, LogTag})) {}

std::optional<std::string> FileDownloader::GetFilePath(std::string_view url) {
    if (url.empty()) {
        if (const ILogHandler* error = _logger->Error()) error->Log(NullOrEmptyUrl);
        return std::nullopt;
    }
    const fs::path path = _downloadPath / download_file_name::For(url);
    // A resource URL has its file written here, so the returned path is filled at once; for other
    // URLs the path is only computed and may name nothing yet.
    if (StartsWith(url, ResourcesScheme) && !WriteResourceCopy(url, path)) return std::nullopt;
    return path.string();
}

bool FileDownloader::WriteResourceCopy(std::string_view url, const fs::path& path) const {
    const std::string name(url.substr(ResourcesScheme.size()));
    try {
        // Names that are absolute or climb with ".." are refused by the
        // resources themselves, so nothing outside the resource root is read.
        const auto bytes = engine::Resources::LoadText(name);
        // A resource is packaged or it is not: it never comes from the network.
        if (!bytes) throw std::runtime_error("no packaged resource \"" + name + "\"");
        engine::Storage::WriteFileAtomic(path, *bytes);
        return true;
    } catch (const std::exception& e) {
        if (const ILogHandler* error = _logger->Error())
            error->Log("Failed to copy resource `" + std::string(url) + "` with error: " + e.what());
        return false;
    }
}

bool FileDownloader::IsDownloaded(std::string_view url) {
    if (url.empty()) {
        if (const ILogHandler* error = _logger->Error()) error->Log(NullOrEmptyUrl);
        return false;
    }
    // For a resource URL this call makes the copy as a side effect, so the answer depends on
    // whether the resource could be copied.
    const auto path = GetFilePath(url);
    return path && FileExists(*path);
}

std::optional<std::string> FileDownloader::LocalFile(const std::string& url) const {
    if (!IsInsidePersistentDataFolder(url)) {
        if (const ILogHandler* error = _logger->Error())
            error->Log("File `" + url + "` is a local path outside the persistent data folder");
        return std::nullopt;
    }
    if (FileExists(url)) {
        if (const ILogHandler* info = _logger->Info()) info->Log("File `" + url + "` is already a local path");
        return url;
    }
    if (const ILogHandler* error = _logger->Error())
        error->Log("File `" + url + "` is already a local path, but it does not exist");
    return std::nullopt;
}

engine::Task<std::optional<std::string>> FileDownloader::Download(std::string url,
                                                                  DownloadProgressCallback progressCallback) {
    if (url.empty()) {
        if (const ILogHandler* error = _logger->Error()) error->Log(NullOrEmptyUrl);
        co_return std::nullopt;
    }
    // Checked before the hashed name is computed, because a local path is returned as it stands
    // and gets no copy in the download folder.
    if (url.front() == '/') co_return LocalFile(url);

    const auto path = GetFilePath(url);
    if (!path) co_return std::nullopt;
    if (const ILogHandler* info = _logger->Info()) info->Log("File `" + url + "` cached path is `" + *path + "`");
    if (FileExists(*path)) {
        if (const ILogHandler* info = _logger->Info()) info->Log("File `" + url + "` is cached");
        co_return path;
    }
    if (const ILogHandler* info = _logger->Info()) info->Log("File `" + url + "` is not cached. Downloading...");
    // Holds a reference across the await so that the members stay valid; it is null, and holds
    // nothing, when the object is not owned by a shared_ptr.
    const auto self = weak_from_this().lock();
    co_return co_await EnqueueDownload(std::move(url), std::move(progressCallback));
}

std::size_t FileDownloader::SlotCount() const {
    return static_cast<std::size_t>(std::max<std::int32_t>(1, _settings.MaxConcurrentDownloads));
}

engine::Task<std::optional<std::string>> FileDownloader::EnqueueDownload(std::string url,
                                                                         DownloadProgressCallback progressCallback) {
    // A second request waits on the first one's task, and its own progress callback is not called.
    if (const auto it = _queuedDownloads.find(url); it != _queuedDownloads.end()) {
        if (const ILogHandler* info = _logger->Info()) info->Log("File `" + url + "` is already being downloaded");
        const auto shared = it->second->Task();
        co_return co_await shared;
    }
    const auto task = std::make_shared<FileDownloadTask>();
    // Entered before the first suspension, so a request for the same URL joins even while this one
    // still waits for a slot.
    _queuedDownloads.emplace(url, task);

    // A loop, since one finished transfer can wake several waiters: with 3 slots and 2 waiting,
    // the first to resume takes the free slot and the other finds 3 active again. Reading
    // SlotCount on every pass lets a changed setting take effect.
    while (_activeDownloads.size() >= SlotCount()) {
        std::vector<engine::Task<std::optional<std::string>>> running;
        for (const auto& active : _activeDownloads) running.push_back(active->Task());
        const auto anyDone = engine::WhenAny(running);
        co_await anyDone;
    }

    if (const ILogHandler* info = _logger->Info()) info->Log("Starting download `" + url + "`");
    // No await lies between the slot check and this insert, so no other coroutine can take the
    // slot in between.
    _activeDownloads.insert(task);

    std::optional<std::string> path;
    try {
        const auto bytes = co_await DownloadFile(url, std::move(progressCallback));
        if (bytes) path = CacheFile(url, *bytes);
    } catch (const std::exception& e) {
        // A URL the web-request facility refuses, for one: the URL must not
        // stay behind as "being downloaded" for ever.
        if (const ILogHandler* error = _logger->Error())
            error->Log("Failed to download `" + url + "` with error: " + e.what());
        path.reset();
    }

    // Both entries go before the result is set: a waiter resumed by TrySetResult can then ask for
    // the URL anew without joining a finished task.
    _activeDownloads.erase(task);
    _queuedDownloads.erase(url);
    task->TrySetResult(path);
    co_return path;
}

void FileDownloader::ReportProgress(const DownloadProgressCallback& progressCallback, float progress) const {
    if (!progressCallback) return;
    // A failing observer must not take the transfer down with it.
    try {
        progressCallback(progress);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

engine::Task<std::optional<FileDownloader::Bytes>> FileDownloader::DownloadFile(std::string url,
                                                                                DownloadProgressCallback progressCallback) {
    const double started = engine::Time::realtimeSinceStartup();
    auto request = engine::WebRequest::Create(url, "GET");
    const engine::ReleaseWebRequestOnExit release{request};
    // The engine's connect and stall time-outs end a transfer that hangs,
    // and the deadline one that drips, so a slow server frees its slot.
    request->SetMaxResponseBytes(_settings.MaxFileBytes);
    request->SetDeadline(std::chrono::seconds(std::max<std::int32_t>(1, _settings.DeadlineSeconds)));
    // Values 0 and 1 leave the speed limit off.
    if (_settings.MinBytesPerSecond > 1)
        request->SetMinimumSpeed(_settings.MinBytesPerSecond, std::chrono::seconds(std::max(1, _settings.SlowSeconds)));
    request->Send();
    while (!request->IsDone()) {
        ReportProgress(progressCallback, request->DownloadProgress());
        auto wait = engine::Delay(ProgressPollMilliseconds);
        co_await wait;
    }
    // The transfer can end between two polls, so the last value is reported once more here.
    ReportProgress(progressCallback, request->DownloadProgress());

    const long code = request->ResponseCode();
    // Success alone is not enough: the status must lie within 200 to 299 as well, so a 304 counts
    // as a failure.
    if (request->Result() == engine::WebRequestResult::Success && code >= 200 && code <= 299) {
        if (const ILogHandler* info = _logger->Info()) {
            info->Log("Downloaded `" + url + "` " + std::to_string(request->DownloadedBytes()) + " bytes in " +
                      engine::FormatInvariant(engine::Time::realtimeSinceStartup() - started) + " seconds");
        }
        co_return request->ResponseBytes();
    }

    // What arrived of a refused or cut transfer (a redirect's own body, say)
    // is no download: only the refusal is told.
    const std::string reason =
        request->Error().empty() ? "HTTP " + std::to_string(code) : request->Error();
    const std::string message = "Failed to download `" + url + "` with error: " + reason;
    // Status 422 is logged as an error and any other failure as information; the caller gets none
    // either way.
    if (const ILogHandler* handler = code == 422 ? _logger->Error() : _logger->Info()) handler->Log(message);
    co_return std::nullopt;
}

std::optional<std::string> FileDownloader::CacheFile(const std::string& url, const Bytes& data) {
    try {
        std::error_code ec;
        fs::create_directories(_downloadPath, ec);
        // create_directories also returns false for a folder that already exists, so the error
        // code decides, not the return value.
        if (ec) throw std::runtime_error("Cannot create folder " + _downloadPath.string() + ": " + ec.message());
        const auto path = GetFilePath(url);
        if (!path) return std::nullopt;
        // Written beside the target and renamed over it, so a file at the
        // path is always complete: a later Download takes any file there as
        // stored. The name decides unpacking too, so that a ".gz" name always
        // holds plain bytes.
        if (download_file_name::PathExtension(url) == ".gz") {
            // The test is on the exact path extension: "a.gz?v=2" is unpacked, "a.GZ" is stored as
            // it came. An exception from unpacking ends in the catch below, before anything is
            // written.
            const auto unpacked = engine::GzipInflate(std::span<const std::uint8_t>(data));
            engine::Storage::WriteFileAtomic(
                *path, std::string_view(reinterpret_cast<const char*>(unpacked.data()), unpacked.size()));
        } else {
            engine::Storage::WriteFileAtomic(*path,
                                             std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
        }
        return path;
    } catch (const std::exception& e) {
        if (const ILogHandler* error = _logger->Error())
            error->Log("Failed to cache file `" + url + "` with error: " + e.what());
        return std::nullopt;
    }
}

}  // namespace bfn
