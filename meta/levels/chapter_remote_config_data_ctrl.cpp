/*
 * Turns a delivered chapter set into playable levels and falls back to local data when that fails.
 * An online load fetches the packs, passes their lines to LoadLevels and, on success, stores the
 * hash-to-path map that a later offline load reads. The loads are coroutines on one object, so
 * after a wait they check that the controller still exists and that no newer load has begun. The
 * cancellation source answers this for online loads, the generation counter for offline ones.
 */
#include "meta/levels/chapter_remote_config_data_ctrl.h"

#include <algorithm>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "foundation/start_up/chapter_state.h"
#include "host_bridge/host/host_builder.h"
#include "meta/levels/chapter_set_service.h"
#include "meta/levels/chapters_service.h"
#include "meta/levels/chapters_state.h"
#include "meta/levels/level_pack_lines.h"
#include "meta/levels/load_levels.h"
#include "sdk/core/file_downloader/file_downloader.h"

namespace lexiburst {

namespace fs = std::filesystem;

namespace {

struct HostParts {
    std::shared_ptr<bfn::IFileDownloader> fileDownloader;
    bfn::ILoggerFactory* loggerFactory = nullptr;
};

// Gives a value only when the builder, its host, the downloader and the logger factory all exist,
// so callers can use both parts without testing them again.
std::optional<HostParts> HostForLoading() {
    HostBuilder* builder = HostBuilder::Instance();
    if (!builder || !builder->Host()) return std::nullopt;
    const auto& host = builder->Host();
    if (!host->FileDownloader() || !host->LoggerFactory()) return std::nullopt;
    return HostParts{host->FileDownloader(), host->LoggerFactory()};
}

// Resolves both paths and compares them part by part, not as text, so a shared name prefix is not
// enough. For the folder /data/dl, /data/dl/a.txt is inside, while /data/dl2/a.txt and /data/dl
// itself are not. Relative candidates and paths that cannot be resolved are refused.
bool IsInside(const fs::path& folder, const fs::path& candidate) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(folder, ec).lexically_normal();
    if (ec) return false;
    const fs::path target = fs::weakly_canonical(candidate, ec).lexically_normal();
    if (ec || !candidate.is_absolute()) return false;
    auto rootIt = root.begin();
    auto targetIt = target.begin();
    for (; rootIt != root.end(); ++rootIt, ++targetIt) {
        if (rootIt->empty() && std::next(rootIt) == root.end()) break;  // a trailing separator
        if (targetIt == target.end() || *rootIt != *targetIt) return false;
    }
    return targetIt != target.end();
}

}  // namespace

fs::path ChapterRemoteConfigDataCtrl::DownloadFolder() {
    // With no host, or with a downloader of another type, the default folder under the persistent
    // data path is used.
    if (const auto host = HostForLoading())
        if (const auto* downloader = dynamic_cast<const bfn::FileDownloader*>(host->fileDownloader.get()))
            return downloader->DownloadPath();
    return engine::Storage::PersistentDataPath() / "FileDownloader";
}

engine::Task<> ChapterRemoteConfigDataCtrl::LoadFromRemoteConfig(std::shared_ptr<ChapterSetConfig> config) {
    const engine::Ref<ChapterRemoteConfigDataCtrl> self(this);
    if (_downloadCancellation) {
        _downloadCancellation->Cancel();
        _downloadCancellation.reset();
    }
    // The coroutine keeps its own pointer to the source, because the member may belong to a newer
    // load by the time this one resumes.
    auto cancellation = std::make_shared<engine::CancellationTokenSource>();
    _downloadCancellation = cancellation;
    // Raised before the first wait, so an offline read already under way finds a different number
    // and leaves the levels to this load.
    ++_loadGeneration;
    const int chapterSetId = config ? config->id : 0;
    // The controller is tested first; once it is gone, no member may be touched.
    const auto replaced = [&] { return !self || cancellation->IsCancellationRequested(); };
    const auto release = [&] {
        // Only the load that still owns the member clears it. Otherwise a replaced load would make
        // LoadInProgress false while its successor is running.
        if (_downloadCancellation == cancellation) _downloadCancellation.reset();
    };

    const auto host = HostForLoading();
    if (!host) {
        release();
        OnHostInitialisedOffline();
        co_return;
    }
    bool levelsSet = false;
    try {
        ChaptersService service(host->fileDownloader, *host->loggerFactory, config, cancellation->Token());
        const bool loaded = co_await service.LoadLevelPacksAsync();
        // A replaced load leaves without reporting anything; the load that cancelled it reports
        // for itself.
        if (replaced()) co_return;
        if (!loaded) {
            release();
            OnHostInitialisedOffline();
            co_return;
        }
        const auto lines = co_await service.GetJsonFromLevelPack();
        if (replaced()) co_return;
        levelsSet = LoadLevels(lines, chapterSetId);
        // The cache is rewritten only after the levels were accepted, so a failed load keeps the
        // last usable record.
        if (levelsSet) CacheChapterSetHashMap(service);
    } catch (const std::exception& e) {
        if (replaced()) co_return;
        engine::Log::Error(std::string("[HostChapterSetHandlerCtrl] Failed to load ChapterSet config ") + e.what());
    }
    release();
    // A first start must not wait for levels that never come.
    if (!levelsSet && !ChapterState::ChapterCollection) CheckAndLoadOfflineData().Forget();
    // Also reached after an exception, which the handler above only logs.
    SetRetrieved(ServerInitialisationType::InitialisedOnline);
}

void ChapterRemoteConfigDataCtrl::CacheChapterSetHashMap(const ChaptersService& service) {
    try {
        // This is a reference to the service's own pointer, so a record created here is the one
        // that Save writes.
        auto& data = ChapterSetService::CurrentChapterSetData();
        if (!data) data = std::make_shared<ChapterSetDatModel>();
        data->chapterSetId = ChaptersState::CurrentChapterId;
        data->levelFileHashLocations = LevelPackHashFileMap(service.GetHashFileMap());  // its pairs cannot be assigned
        ChapterSetService::Save().Forget();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[CacheChapterSetHashMap] ") + e.what());
    }
}

// Reports at once, without waiting for the offline load; OfflineLoadFinished tells when that has
// ended.
void ChapterRemoteConfigDataCtrl::OnHostInitialisedOffline() {
    CheckAndLoadOfflineData().Forget();
    SetRetrieved(ServerInitialisationType::InitialisedOffline);
}

engine::Task<> ChapterRemoteConfigDataCtrl::CheckAndLoadOfflineData() {
    const engine::Ref<ChapterRemoteConfigDataCtrl> self(this);
    const int generation = _loadGeneration;
    if (!ChapterState::ChapterCollection) {
        const bool fromCache = co_await LoadLevelsFromCache();
        if (!self) co_return;
        // The collection and the generation are checked again after the wait, because an online
        // load may have begun or finished meanwhile, and the built-in levels must not replace its
        // result.
        if (!fromCache && generation == _loadGeneration && !ChapterState::ChapterCollection) LoadLevelsFromResources();
    }
    _offlineLoadFinished = true;
}

engine::Task<bool> ChapterRemoteConfigDataCtrl::LoadLevelsFromCache() {
    const engine::Ref<ChapterRemoteConfigDataCtrl> self(this);
    const int generation = _loadGeneration;
    const auto cached = ChapterSetService::CurrentChapterSetData();
    const auto host = HostForLoading();
    if (!cached || !host) co_return false;
    const int chapterSetId = cached->chapterSetId;
    try {
        ChaptersService service(host->fileDownloader, *host->loggerFactory, nullptr);
        // The service gets no chapter set here, since the map passed in already names the files.
        const auto lines = co_await service.GetJsonFromLevelPack(CachedPacksInsideDownloadFolder(cached->levelFileHashLocations));
        if (!self || generation != _loadGeneration) co_return true;
        if (!lines) co_return false;
        co_return LoadLevels(lines, chapterSetId);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LoadLevelsFromCache] The cached level packs cannot be read: ") + e.what());
    }
    co_return false;
}

// A rejected path is logged and dropped, and the remaining packs still load. If none remain, the
// map is empty, no lines come back and the cache counts as having failed.
LevelPackHashFileMap ChapterRemoteConfigDataCtrl::CachedPacksInsideDownloadFolder(const LevelPackHashFileMap& cached) {
    const fs::path folder = DownloadFolder();
    LevelPackHashFileMap inside;
    for (const auto& [hash, path] : cached) {
        if (IsInside(folder, path)) {
            inside[hash] = path;
        } else {
            engine::Log::Error("[LoadLevelsFromCache] Skipped the cached level pack \"" + path +
                               "\": it lies outside the download folder");
        }
    }
    return inside;
}

bool ChapterRemoteConfigDataCtrl::LoadLevelsFromResources() {
    const auto file = engine::Resources::LoadText(OfflineChapterSetResource);
    if (!file) {
        engine::Log::Error("[HostBuilder][LoadLocalChapterSets] chapterSetFile is null");
        return false;
    }
    const auto lines = SplitLevelPackLinesDroppingEmpty(*file);
    if (lines.empty()) {
        engine::Log::Error("[HostBuilder][LoadLocalChapterSets] chapterSetFile is empty");
        return false;
    }
    return LoadLevels(lines, BuiltInChapterSetId);
}

}  // namespace lexiburst
