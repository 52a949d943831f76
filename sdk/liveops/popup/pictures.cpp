/*
 * Keeps creative pictures as files in one folder and fetches them from the network. The cache
 * turns a URL into a plain file name and leaves reading, decoding and writing to a short-lived
 * PictureDataCache for that one file. The loader reduces a finished download to a texture or null.
 * Cache and loader do not know each other: whoever uses them has to ask the cache first and store
 * the download afterwards.
 */
#include "sdk/liveops/popup/pictures.h"

#include <stdexcept>
#include <string_view>

#include "engine/media/png_encoder.h"
#include "engine/net/uri.h"
#include "engine/net/url_encoding.h"
#include "engine/resources/bundle_file.h"
#include "engine/storage/storage.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

namespace {

// Far above any creative picture; a bigger file is not one of ours.
constexpr std::uintmax_t kMaxPictureBytes = 16u * 1024u * 1024u;

}  // namespace

PictureDataCache::PictureDataCache(std::string pictureFileName_, std::filesystem::path cacheDirectory_,
                                   std::shared_ptr<ILogger<>> logger_)
    : pictureFileName(std::move(pictureFileName_)), cacheDirectory(std::move(cacheDirectory_)), logger(std::move(logger_)) {}

std::string PictureDataCache::Path() const { return cacheDirectory.string() + "/" + pictureFileName; }

// A missing file and an undecodable one both end in null, so callers treat either as a miss; only
// the log level tells them apart.
std::shared_ptr<engine::Texture2D> PictureDataCache::LoadData() {
    const std::string path = Path();
    std::optional<std::string> bytes;
    // The check comes first so that an absent file, the normal case for a new picture, counts as a
    // plain miss.
    if (std::filesystem::is_regular_file(path)) bytes = engine::Storage::ReadFile(path, kMaxPictureBytes);
    if (!bytes) {
        if (const ILogHandler* info = logger->Info()) info->Log("Picture data not found in cache: " + path);
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    std::string error;
    if (!texture->LoadImage(std::vector<unsigned char>(bytes->begin(), bytes->end()), error)) {
        // A damaged file is downloaded again, and replaced then.
        if (const ILogHandler* warning = logger->Warning())
            warning->Log("Picture data in cache is no image: " + path + " (" + error + ")");
        return nullptr;
    }
    if (const ILogHandler* info = logger->Info()) info->Log("Picture data loaded: " + path);
    return texture;
}

void PictureDataCache::CacheData(std::shared_ptr<engine::Texture2D> data) {
    // An empty directory would make Path() "/name", a file at the root, so nothing is written
    // then.
    if (!data || cacheDirectory.empty()) return;
    const std::string path = Path();
    // The texture is encoded afresh, not stored as downloaded, so a picture named "a.jpg" keeps
    // that name but holds PNG data.
    const auto png = engine::EncodeToPng(*data);
    // The view borrows the bytes of png, which must outlive this call.
    engine::Storage::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (const ILogHandler* info = logger->Info()) info->Log("Picture data cached: " + path);
}

// The logger is made from the member loggerFactory, not from the parameter, which has been moved
// from by then. This relies on loggerFactory being declared before logger in the class.
LiveOpsPictureCache::LiveOpsPictureCache(std::filesystem::path picturesCachePath_, std::shared_ptr<ILoggerFactory> loggerFactory_)
    : picturesCachePath(std::move(picturesCachePath_)),
      loggerFactory(std::move(loggerFactory_)),
      logger(LiveOpsLoggerFactoryExtensions::GetPicturesLogger(*loggerFactory)) {}

// The path "/a/my%20pic.png" gives "my pic.png", while "/a/" leaves an empty segment and gives
// none. Loading and caching both go through here, so a picture is looked for under the name it was
// stored with.
std::optional<std::string> LiveOpsPictureCache::PictureFileName(const std::string& url) {
    const auto uri = engine::Uri::TryParse(url);
    if (!uri) return std::nullopt;
    const std::string& path = uri->Path();
    const auto slash = path.rfind('/');
    const std::string segment = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string name;
    try {
        // Decoded after the split and before the check: "..%2Fx" holds no slash until it becomes
        // "../x", which IsPlainName then refuses. Checking the raw segment would let it through.
        name = engine::UnescapeDataString(segment);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!engine::IsPlainName(name)) return std::nullopt;
    return name;
}

std::shared_ptr<engine::Texture2D> LiveOpsPictureCache::LoadTexture(const std::string& url) {
    const auto name = PictureFileName(url);
    // Silent on purpose of order: the same URL gets its warning in CacheTexture, once there is a
    // picture to store.
    if (!name) return nullptr;
    // Nothing is kept in memory, so each call reads and decodes the file again and returns a
    // texture of its own.
    return PictureDataCache(*name, picturesCachePath, logger).LoadData();
}

void LiveOpsPictureCache::CacheTexture(const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) {
    const auto name = PictureFileName(url);
    if (!name) {
        if (const ILogHandler* warning = logger->Warning())
            warning->Log("Picture not cached, its name is no plain file name: " + url);
        return;
    }
    PictureDataCache(*name, picturesCachePath, logger).CacheData(texture);
}

PictureDownloader::PictureDownloader(ILoggerFactory& loggerFactory)
    : logger(LiveOpsLoggerFactoryExtensions::GetPicturesLogger(loggerFactory)) {}

// The URL is taken by value because the coroutine still logs it after yielding, when a caller's
// string may be gone.
engine::Task<std::shared_ptr<PictureRequest>> PictureDownloader::DownloadPictureAsync(std::string url) {
    auto result = std::make_shared<PictureRequest>();
    result->webRequest = engine::WebRequest::Create(url, "GET");
    result->webRequest->Send();
    while (!result->webRequest->IsDone()) co_await engine::Yield();
    if (result->webRequest->Result() == engine::WebRequestResult::Success) {
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        std::string error;
        // The texture is handed over only after decoding succeeds, since IsSuccess judges by that
        // pointer alone.
        if (texture->LoadImage(result->webRequest->ResponseBytes(), error)) result->texture = std::move(texture);
    }
    if (result->IsSuccess()) {
        if (const ILogHandler* info = logger->Info()) info->Log("Picture data downloaded: " + url);
    } else if (const ILogHandler* error = logger->Error()) {
        // Covers both a failed transfer and a body that does not decode. The result is still
        // returned, with its web request, so a caller can look into the failure.
        error->Log("Picture data download failed: " + url);
    }
    co_return result;
}

engine::Task<std::shared_ptr<engine::Texture2D>> LiveOpsPictureLoader::LoadPictureAsync(std::string url) {
    const auto request = co_await pictureDownloader->DownloadPictureAsync(std::move(url));
    // DownloadPictureAsync is virtual, so a null request from an override is treated as a failed
    // download too.
    co_return request && request->IsSuccess() ? request->texture : nullptr;
}

}  // namespace bfn::liveops
