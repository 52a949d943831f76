#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "meta/levels/chapter_data_source.h"
#include "meta/levels/chapter_set_config.h"
#include "meta/levels/level_pack_loader.h"
#include "meta/levels/level_pack_registry.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/logging/logger_factory.h"

namespace lexiburst {

// One load of level packs: downloads the packs of a chapter set (or none,
// to read cached packs) and reads their lines back. Lives for one load.
class ChaptersService {
public:
    // Every pack of a set is loaded.
    static constexpr int _maxLevelsToDownload = 2147483647;

    ChaptersService(std::shared_ptr<bfn::IFileDownloader> fileDownloader, bfn::ILoggerFactory& loggerFactory,
                    std::shared_ptr<ChapterSetConfig> chapterSetConfig,
                    engine::CancellationToken cancellationToken = {});

    engine::Task<bool> LoadLevelPacksAsync();
    const LevelPackHashFileMap& GetHashFileMap() const { return _registry->HashFileMap(); }

    // The lines of the registered packs, or of the files the override names
    // (hash to path), in map order, empty lines kept. None when the map is
    // empty. A missing file gives no lines; a file that cannot be read
    // fails the whole read.
    engine::Task<std::optional<std::vector<std::string>>> GetJsonFromLevelPack(
        std::optional<LevelPackHashFileMap> hashMapOverride = std::nullopt);

private:
    std::shared_ptr<LevelPackRegistry> _registry = std::make_shared<LevelPackRegistry>();
    std::shared_ptr<ChapterDataSource> _chapterDataSource = std::make_shared<ChapterDataSource>();
    std::unique_ptr<LevelPackLoader> _loader;
    std::shared_ptr<ChapterSetConfig> _chapterSetConfig;
    ChapterSetConfigSource _source = ChapterSetConfigSource::Remote;
    engine::CancellationToken _cancellationToken;
};

}  // namespace lexiburst
