/*
 * Declares the pack loading step and its one implementation here. A load passes through three
 * private stages: choosing packs into a queue, starting their downloads, and registering the
 * resulting paths in a registry shared with the caller. Queue and registry belong to the object
 * and are reset at the start of a load, so loads on one loader must not overlap.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "meta/levels/chapter_data_source.h"
#include "meta/levels/chapter_set_config.h"
#include "meta/levels/level_pack_registry.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/logging/logger_factory.h"

namespace lexiburst {

class ILevelPackLoader {
public:
    virtual ~ILevelPackLoader() = default;
    virtual engine::Task<bool> LoadLevelPacksAsync(std::shared_ptr<ChapterSetConfig> chapterSetConfig,
                                                   ChapterSetConfigSource chapterSetConfigSource,
                                                   int downloadTillLevelNumber,
                                                   engine::CancellationToken cancellationToken) = 0;
};

// Downloads the packs of a chapter set, all at once, and registers where
// each lies, in the set's order whatever order they arrive in.
class LevelPackLoader final : public ILevelPackLoader {
public:
    // The logger factory is used only during construction; the other three are kept as shared
    // owners.
    LevelPackLoader(std::shared_ptr<bfn::IFileDownloader> fileDownloader, bfn::ILoggerFactory& loggerFactory,
                    std::shared_ptr<ILevelPackRegistry> registry, std::shared_ptr<IChapterDataSource> chaptersDataSource);

    // True when every pack within the limit was downloaded and registered.
    // Throws std::invalid_argument when two packs share a hash.
    engine::Task<bool> LoadLevelPacksAsync(std::shared_ptr<ChapterSetConfig> chapterSetConfig,
                                           ChapterSetConfigSource chapterSetConfigSource, int downloadTillLevelNumber,
                                           engine::CancellationToken cancellationToken) override;

private:
    using PackResult = std::pair<std::shared_ptr<LevelPackConfig>, std::optional<std::string>>;

    // Adds to the queue without clearing it, which the caller does beforehand.
    void FetchLevelPacksToLoad(const ChapterSetConfig& chapterSetConfig, int downloadTillLevelNumber);
    engine::Task<bool> LoadLevelPacks(engine::CancellationToken cancellationToken);
    // Gives the pack back along with its path, so the hash to register is at hand. No path means
    // that the pack was not obtained, whatever the reason. The pack is taken by value, so the
    // coroutine holds it while it waits.
    engine::Task<PackResult> DownloadLevelPack(std::shared_ptr<LevelPackConfig> pack,
                                               engine::CancellationToken cancellationToken);

    std::shared_ptr<bfn::IFileDownloader> _fileDownloader;
    // Filled and emptied within one load; the order is that of the chapter set.
    std::deque<std::shared_ptr<LevelPackConfig>> levelPacksToLoad;
    std::shared_ptr<bfn::ILogger<LevelPackLoader>> _logger;
    // Where callers find the paths after a load, by pack hash.
    std::shared_ptr<ILevelPackRegistry> _registry;
    std::shared_ptr<IChapterDataSource> _chaptersDataSource;
};

}  // namespace lexiburst
