#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/media/texture.h"
#include "engine/net/web_request.h"
#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/file_data_cache.h"

namespace bfn::liveops {

// Creative pictures kept on the device by file name, always as PNG.
class IPictureCache {
public:
    virtual ~IPictureCache() = default;
    // The cached picture, or none.
    virtual std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& url) = 0;
    virtual void CacheTexture(const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) = 0;
};

// One picture file of the cache folder.
class PictureDataCache final : public IDataCache<engine::Texture2D> {
public:
    PictureDataCache(std::string pictureFileName, std::filesystem::path cacheDirectory, std::shared_ptr<ILogger<>> logger);

    std::shared_ptr<engine::Texture2D> LoadData() override;
    // Throws std::runtime_error when the file cannot be written.
    void CacheData(std::shared_ptr<engine::Texture2D> data) override;

private:
    std::string Path() const;

    std::string pictureFileName;
    std::filesystem::path cacheDirectory;
    std::shared_ptr<ILogger<>> logger;
};

class LiveOpsPictureCache final : public IPictureCache {
public:
    LiveOpsPictureCache(std::filesystem::path picturesCachePath, std::shared_ptr<ILoggerFactory> loggerFactory);

    std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& url) override;
    // A picture whose name cannot be a file of the folder is not cached
    // (one warning); it is still the caller's to use.
    void CacheTexture(const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) override;

    // The last segment of the URL's path, percent-decoded, without query or
    // fragment; none when that is empty, "." or "..", or holds "/", "\" or
    // NUL, or the URL does not read.
    static std::optional<std::string> PictureFileName(const std::string& url);

private:
    std::filesystem::path picturesCachePath;
    std::shared_ptr<ILoggerFactory> loggerFactory;
    std::shared_ptr<ILogger<>> logger;
};

// A finished picture download: the web request and, on success, its body
// as a texture.
struct PictureRequest {
    std::shared_ptr<engine::WebRequest> webRequest;
    std::shared_ptr<engine::Texture2D> texture;

    // The transfer succeeded and the body is an image.
    bool IsSuccess() const { return texture != nullptr; }
};

class PictureDownloader {
public:
    explicit PictureDownloader(ILoggerFactory& loggerFactory);
    virtual ~PictureDownloader() = default;

    // A GET of the URL, checked once per frame until done (no time-out of
    // its own, no retry); a body that is no image is a failed download.
    virtual engine::Task<std::shared_ptr<PictureRequest>> DownloadPictureAsync(std::string url);

private:
    std::shared_ptr<ILogger<>> logger;
};

class IPictureLoader {
public:
    virtual ~IPictureLoader() = default;
    // The downloaded picture, or none.
    virtual engine::Task<std::shared_ptr<engine::Texture2D>> LoadPictureAsync(std::string url) = 0;
};

class LiveOpsPictureLoader final : public IPictureLoader {
public:
    explicit LiveOpsPictureLoader(std::shared_ptr<PictureDownloader> pictureDownloader)
        : pictureDownloader(std::move(pictureDownloader)) {}

    engine::Task<std::shared_ptr<engine::Texture2D>> LoadPictureAsync(std::string url) override;

private:
    std::shared_ptr<PictureDownloader> pictureDownloader;
};

}  // namespace bfn::liveops
