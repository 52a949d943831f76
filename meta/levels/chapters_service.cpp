/*
 * Downloads the packs of a chapter set and joins the pack files into one list of lines. The loader
 * is given the same registry that GetJsonFromLevelPack reads, so without an override the download
 * has to come first. A caller that already knows the paths passes its own map and needs no
 * download.
 */
#include "meta/levels/chapters_service.h"

#include <stdexcept>
#include <utility>

#include "engine/storage/storage.h"
#include "engine/tasks/run_on_worker.h"
#include "engine/tasks/task_combinators.h"
#include "meta/levels/level_pack_lines.h"

namespace lexiburst {

namespace {

// Runs on a worker: touches nothing but the file.
std::vector<std::string> ReadPackLines(const std::string& path) {
    if (path.empty()) return {};
    // Only a regular file of a pack's size is read: a pipe planted in the
    // cache would block the worker for ever, a device never end.
    const auto text = engine::Storage::ReadRegularFile(path, engine::Storage::MaxContentBytes);
    // An unreadable file adds no lines, and the other packs are still used.
    if (!text) return {};
    return SplitLevelPackLines(*text);
}

}  // namespace

// Members initialise in declaration order, so the registry and the data source must be declared
// before the loader that receives them.
ChaptersService::ChaptersService(std::shared_ptr<bfn::IFileDownloader> fileDownloader,
                                 bfn::ILoggerFactory& loggerFactory, std::shared_ptr<ChapterSetConfig> chapterSetConfig,
                                 engine::CancellationToken cancellationToken)
    : _loader(std::make_unique<LevelPackLoader>(std::move(fileDownloader), loggerFactory, _registry,
                                                _chapterDataSource)),
      _chapterSetConfig(std::move(chapterSetConfig)),
      _cancellationToken(std::move(cancellationToken)) {}

engine::Task<bool> ChaptersService::LoadLevelPacksAsync() {
    co_return co_await _loader->LoadLevelPacksAsync(_chapterSetConfig, _source, _maxLevelsToDownload,
                                                    _cancellationToken);
}

engine::Task<std::optional<std::vector<std::string>>> ChaptersService::GetJsonFromLevelPack(
    std::optional<LevelPackHashFileMap> hashMapOverride) {
    const bool overridden = hashMapOverride.has_value();
    const LevelPackHashFileMap map = overridden ? std::move(*hashMapOverride) : _registry->HashFileMap();
    // No packs at all gives nullopt, whereas packs without readable files give an empty list.
    if (map.empty()) co_return std::nullopt;

    std::vector<engine::Task<std::vector<std::string>>> reads;
    reads.reserve(map.size());
    for (const auto& [hash, path] : map) {
        // The path is looked up here and copied into the lambda, so the worker uses neither the
        // registry nor the map.
        const std::string file = overridden ? path : _registry->GetFilePathForHash(hash).value_or("");
        auto read = [file] { return ReadPackLines(file); };
        reads.push_back(engine::RunOnWorker(std::move(read)));
    }
    const auto pieces = co_await engine::WhenAll(std::move(reads));

    // Summing first lets one allocation hold everything: packs of 100 and 50 lines reserve 150.
    std::size_t total = 0;
    for (const auto& lines : pieces) total += lines.size();
    std::vector<std::string> lines;
    lines.reserve(total);
    for (const auto& fileLines : pieces) lines.insert(lines.end(), fileLines.begin(), fileLines.end());
    co_return lines;
}

}  // namespace lexiburst
