/*
 * Turns a downloaded image file into a texture, and that texture into a sprite. DownloadSprite
 * builds on DownloadTexture, which awaits the downloader for a local path and loads the picture
 * from it. A null downloader or a download without a path therefore comes out of both as null.
 */
#include "sdk/core/file_downloader/file_downloader_extensions.h"

#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/media/texture_resources.h"

namespace bfn {

engine::Task<std::shared_ptr<engine::Texture2D>> FileDownloaderExtensions::DownloadTexture(
    std::shared_ptr<IFileDownloader> fileDownloader, std::string url, DownloadProgressCallback progressCallback) {
    if (!fileDownloader) co_return nullptr;
    const std::optional<std::string> path = co_await fileDownloader->Download(std::move(url), std::move(progressCallback));
    if (!path) co_return nullptr;
    std::shared_ptr<engine::Texture2D> texture = engine::TextureResources::LoadFile(*path);
    // Loaded for drawing, not for reading back.
    texture->isReadable = false;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    co_return texture;
}

engine::Task<std::shared_ptr<engine::Sprite>> FileDownloaderExtensions::DownloadSprite(
    std::shared_ptr<IFileDownloader> fileDownloader, std::string url, DownloadProgressCallback progressCallback) {
    std::shared_ptr<engine::Texture2D> texture =
        co_await DownloadTexture(std::move(fileDownloader), std::move(url), std::move(progressCallback));
    if (!texture) co_return nullptr;
    // The size comes from the loaded texture, so a 200 by 100 image gives a sprite of 2 by 1 units
    // at 100 pixels per unit.
    const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    co_return engine::Sprite::Create(texture, whole, {0.0f, 0.0f}, 100.0f);
}

}  // namespace bfn
