#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace bfn {

// Downloads that end as pictures. The downloader is shared so the transfer
// keeps it alive for as long as it runs.
struct FileDownloaderExtensions {
    // The downloaded image as a texture that clamps at its edges, meant for
    // drawing; none when nothing was downloaded. A file that is no image
    // gives the magenta placeholder, with an error naming the file.
    static engine::Task<std::shared_ptr<engine::Texture2D>> DownloadTexture(
        std::shared_ptr<IFileDownloader> fileDownloader, std::string url,
        DownloadProgressCallback progressCallback = {});
    // A sprite over the whole downloaded texture: pivot at its bottom-left,
    // 100 pixels per unit, no borders; none when nothing was downloaded.
    static engine::Task<std::shared_ptr<engine::Sprite>> DownloadSprite(
        std::shared_ptr<IFileDownloader> fileDownloader, std::string url,
        DownloadProgressCallback progressCallback = {});
};

}  // namespace bfn
