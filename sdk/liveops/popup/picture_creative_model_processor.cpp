/*
 * Fills the picture entries of a creative's layout with textures before it is shown, and drops
 * them again on release. Each entry is tried in the cache first, then downloaded and cached. The
 * installer at the end wires the cache, the downloader and the loader together and registers the
 * result as the creative model processor.
 */
#include "sdk/liveops/popup/picture_creative_model_processor.h"

#include "engine/storage/storage.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/creatives/creative_model.h"

namespace bfn::liveops {

PictureCreativeModelProcessor::PictureCreativeModelProcessor(std::shared_ptr<ILoggerFactory> loggerFactory,
                                                             std::shared_ptr<IPictureLoader> pictureLoader,
                                                             std::shared_ptr<IPictureCache> pictureCache)
    : logger(LiveOpsLoggerFactoryExtensions::GetPicturesLogger(*loggerFactory)),
      pictureLoader(std::move(pictureLoader)),
      pictureCache(std::move(pictureCache)) {}

// The model is taken by value so that the coroutine keeps the layout alive while a download is
// awaited. The layout's entries must not be added or removed meanwhile, since the loop still
// iterates over them.
engine::Task<void> PictureCreativeModelProcessor::ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> creativeModel) {
    if (!creativeModel->Layout) co_return;
    for (const auto& entry : *creativeModel->Layout) {
        const auto* picture = dynamic_cast<const ElementLayout<PictureLayoutValue>*>(entry.get());
        if (!picture) continue;
        const std::shared_ptr<PictureLayoutValue> value = picture->Value();
        // Asked entry by entry, not up front, so a URL used twice in one layout is downloaded for
        // the first entry and, once cached, found here for the second.
        if (auto cached = pictureCache->LoadTexture(value->Url)) {
            value->PictureTexture = std::move(cached);
            continue;
        }
        if (const ILogHandler* info = logger->Info())
            info->Log("Picture data not found in cache " + value->Url + " and will be downloaded.");
        std::shared_ptr<engine::Texture2D> downloaded = co_await pictureLoader->LoadPictureAsync(value->Url);
        // A failed download leaves this entry's texture as it was and goes on to the next entry.
        if (!downloaded) continue;
        // Set before caching, because the cache write can throw and the picture is in place by
        // then.
        value->PictureTexture = downloaded;
        pictureCache->CacheTexture(value->Url, downloaded);
    }
}

// Drops only the layout's references: a texture held elsewhere lives on, and the cached files
// stay.
void PictureCreativeModelProcessor::ReleaseCreativeModel(const CreativeModel& creativeModel) {
    if (!creativeModel.Layout) return;
    for (const auto& entry : *creativeModel.Layout)
        if (const auto* picture = dynamic_cast<const ElementLayout<PictureLayoutValue>*>(entry.get()))
            picture->Value()->PictureTexture.reset();
}

void PictureCreativeModelProcessorInstaller::Install(IServiceLocator& serviceLocator) {
    const auto loggerFactory = serviceLocator.GetService<ILoggerFactory>();
    // Joined as strings because the directory constant starts with a slash; the path operator "/"
    // would take it as absolute on POSIX and discard the data folder.
    const std::filesystem::path folder = engine::Storage::PersistentDataPath().string() + PicturesCacheDirectory;
    serviceLocator.RegisterService<ICreativeModelProcessor>(std::make_shared<PictureCreativeModelProcessor>(
        loggerFactory, std::make_shared<LiveOpsPictureLoader>(std::make_shared<PictureDownloader>(*loggerFactory)),
        std::make_shared<LiveOpsPictureCache>(folder, loggerFactory)));
}

}  // namespace bfn::liveops
