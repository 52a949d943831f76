#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "host_bridge/host/remote_config_data_ctrl.h"
#include "meta/levels/chapter_set_config.h"
#include "meta/levels/level_pack_registry.h"

// The chapter set's way from remote configuration is compiled once, in
// chapter_remote_config_templates.cpp.
extern template class bfn::RemoteConfigDataSource<lexiburst::ChapterSetConfig>;
extern template class lexiburst::AsyncRemoteConfigDataSource<lexiburst::ChapterSetConfig>;
extern template class lexiburst::RemoteConfigDataCtrl<lexiburst::ChapterSetConfig>;

namespace lexiburst {

class ChaptersService;

// Decides where the levels come from: the packs of each chapter set that
// remote configuration delivers, else the packs cached from the last set
// loaded online, else the built-in level file. A source that yields no
// levels passes to the next, and levels already set stay when a later load
// fails. A chapter set arriving during a load replaces that load.
class ChapterRemoteConfigDataCtrl final : public RemoteConfigDataCtrl<ChapterSetConfig> {
public:
    static constexpr const char* OfflineChapterSetResource = "_ProjectResources/OfflineData/OfflineChapterset";
    // The id the built-in levels play under.
    static constexpr int BuiltInChapterSetId = 0;

    engine::Task<> LoadFromRemoteConfig(std::shared_ptr<ChapterSetConfig> config) override;
    void OnHostInitialisedOffline() override;

    // The cache, then the built-in file; nothing when a collection is set.
    engine::Task<> CheckAndLoadOfflineData();
    // True when the cached packs gave a collection (or a newer load took
    // over meanwhile).
    engine::Task<bool> LoadLevelsFromCache();
    bool LoadLevelsFromResources();

    // Whether an offline load has run to its end, with or without levels.
    bool OfflineLoadFinished() const { return _offlineLoadFinished; }
    bool LoadInProgress() const { return static_cast<bool>(_downloadCancellation); }

    // Where the cached packs must lie: the host downloader's folder.
    static std::filesystem::path DownloadFolder();

private:
    static void CacheChapterSetHashMap(const ChaptersService& service);
    // The cached map without the paths outside the download folder.
    static LevelPackHashFileMap CachedPacksInsideDownloadFolder(const LevelPackHashFileMap& cached);

    std::shared_ptr<engine::CancellationTokenSource> _downloadCancellation;
    // Counts the loads begun; an offline read that finds it changed yields
    // to the newer load.
    int _loadGeneration = 0;
    bool _offlineLoadFinished = false;
};

}  // namespace lexiburst
