/*
 * Carries out one load: it empties the registry, gathers the packs within the level limit,
 * downloads them together and registers the paths once all downloads have ended. A refused
 * address, a missing downloader and a failed download look alike to the final loop, which ends the
 * load at the first pack without a path. Cancellation is tested between steps and gives false, as
 * does a load with nothing to fetch.
 */
#include "meta/levels/level_pack_loader.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/tasks/task_combinators.h"
#include "meta/levels/level_pack_address.h"

namespace lexiburst {

LevelPackLoader::LevelPackLoader(std::shared_ptr<bfn::IFileDownloader> fileDownloader,
                                 bfn::ILoggerFactory& loggerFactory, std::shared_ptr<ILevelPackRegistry> registry,
                                 std::shared_ptr<IChapterDataSource> chaptersDataSource)
    : _fileDownloader(std::move(fileDownloader)),
      _logger(loggerFactory.GetLogger<LevelPackLoader>()),
      _registry(std::move(registry)),
      _chaptersDataSource(std::move(chaptersDataSource)) {}

engine::Task<bool> LevelPackLoader::LoadLevelPacksAsync(std::shared_ptr<ChapterSetConfig> chapterSetConfig,
                                                        ChapterSetConfigSource /*chapterSetConfigSource*/,
                                                        int downloadTillLevelNumber,
                                                        engine::CancellationToken cancellationToken) {
    // Cleared before anything can fail, so paths of an earlier load never pass for this one's.
    _registry->Clear();
    levelPacksToLoad.clear();
    if (chapterSetConfig) FetchLevelPacksToLoad(*chapterSetConfig, downloadTillLevelNumber);
    co_return co_await LoadLevelPacks(std::move(cancellationToken));
}

void LevelPackLoader::FetchLevelPacksToLoad(const ChapterSetConfig& chapterSetConfig, int downloadTillLevelNumber) {
    for (const auto& pack : chapterSetConfig.levelPackConfigs) {
        // The limit is compared with a pack's first level, and packs are taken whole: with a limit
        // of 100, a pack from 100 is loaded and one from 101 is not.
        if (!pack || pack->from > downloadTillLevelNumber) continue;
        // Compares pointers, so only the same pack object listed twice is dropped. Two objects
        // with an equal hash both go on to the registry.
        if (std::find(levelPacksToLoad.begin(), levelPacksToLoad.end(), pack) != levelPacksToLoad.end()) continue;
        levelPacksToLoad.push_back(pack);
    }
}

engine::Task<bool> LevelPackLoader::LoadLevelPacks(engine::CancellationToken cancellationToken) {
    if (levelPacksToLoad.empty()) co_return false;
    if (!_chaptersDataSource) {
        engine::Log::Error("LoadLevelPacks -> chaptersDataSource is null");
        co_return false;
    }
    if (cancellationToken.IsCancellationRequested()) co_return false;

    std::vector<std::shared_ptr<LevelPackConfig>> packs(levelPacksToLoad.begin(), levelPacksToLoad.end());
    // The queue is emptied before the wait, so no pack is left over for the next load however this
    // one ends.
    levelPacksToLoad.clear();
    std::vector<engine::Task<PackResult>> downloads;
    downloads.reserve(packs.size());
    for (const auto& pack : packs) downloads.push_back(DownloadLevelPack(pack, cancellationToken));
    const std::vector<PackResult> results = co_await engine::WhenAll(std::move(downloads));

    // Registration follows the order of `packs`, not of arrival. If the second of three packs
    // failed, the first stays registered and the third is not added, so a false result can leave a
    // partly filled registry.
    for (const auto& [pack, path] : results) {
        if (cancellationToken.IsCancellationRequested()) co_return false;
        if (!path || path->empty()) {
            if (const bfn::ILogHandler* info = _logger->Info())
                info->Log("Failed to load LevelPack from " + pack->fileUrl + ". Aborting loading.");
            co_return false;
        }
        _registry->Add(pack->hash, *path);
    }
    co_return true;
}

engine::Task<LevelPackLoader::PackResult> LevelPackLoader::DownloadLevelPack(
    std::shared_ptr<LevelPackConfig> pack, engine::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) co_return PackResult{pack, std::nullopt};
    if (!IsAllowedLevelPackAddress(pack->fileUrl)) {
        engine::Log::Error("[LevelPackLoader] Refused the level pack address \"" + pack->fileUrl +
                           "\": only https, resources:// and loopback http addresses are downloaded");
        co_return PackResult{pack, std::nullopt};
    }
    if (!_fileDownloader) co_return PackResult{pack, std::nullopt};
    // The token is not handed to the downloader: a cancellation during the download is noticed
    // only after all of them have ended.
    auto path = co_await _fileDownloader->Download(pack->fileUrl);
    co_return PackResult{pack, std::move(path)};
}

}  // namespace lexiburst
