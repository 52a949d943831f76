#include "meta/levels/load_levels.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <thread>

#include <pthread.h>
#include <exception>
#include <memory>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/levels/chapters_state.h"
#include "meta/levels/gs_level_data_wrapper.h"
#include "meta/levels/set_chapters_collection_cmd.h"
#include "round/level/level_bounds.h"

namespace lexiburst {

namespace {

bool IsBlank(std::string_view line) {
    for (const char c : line)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

struct LineFailure {
    std::size_t line = 0;
    std::string message;
};

// One wrapper per line, none for a line that is no level, or the first line
// (in line order) that is not a level record.
struct ParsedLines {
    std::vector<std::shared_ptr<GsLevelDataWrapper>> wrappers;
    std::optional<LineFailure> failure;
};

// Lines [begin, end) into their own slots of `wrappers`: each line is read
// into a wrapper nobody else sees yet, so slices can be read on threads
// side by side. The first line that is not a level record stops the slice.
std::optional<LineFailure> ParseSlice(const std::vector<std::string>& lines, std::size_t begin, std::size_t end,
                                      std::vector<std::shared_ptr<GsLevelDataWrapper>>& wrappers) {
    for (std::size_t i = begin; i < end; ++i) {
        if (IsBlank(lines[i])) continue;
        try {
            auto wrapper = std::make_shared<GsLevelDataWrapper>();
            if (!engine::FromJsonText(lines[i], *wrapper) || !wrapper->Data) continue;
            // A level the round cannot play safely is no level record either.
            if (const auto broken = LevelBounds::Broken(*wrapper->Data); !broken.empty())
                return LineFailure{i, "level \"" + wrapper->Data->name + "\": " + broken.front()};
            wrappers[i] = std::move(wrapper);
        } catch (const std::exception& e) {
            return LineFailure{i, e.what()};
        }
    }
    return std::nullopt;
}

// A big pack is read on a few threads at once (reading the JSON is nearly
// all of the work); the threads are joined before this returns.
ParsedLines ParseLines(const std::vector<std::string>& lines) {
    constexpr std::size_t LinesPerThread = 128;
    constexpr std::size_t MaxThreads = 4;
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t slices =
        std::clamp<std::size_t>(lines.size() / LinesPerThread, 1, std::min(MaxThreads, hardware));
    const auto bound = [&](std::size_t slice) { return lines.size() * slice / slices; };

    ParsedLines result;
    result.wrappers.resize(lines.size());
    std::vector<std::optional<LineFailure>> failures(slices);
    {
        std::vector<std::jthread> helpers;
        std::size_t slice = 1;
        try {
            for (; slice < slices; ++slice) {
                helpers.emplace_back([&, slice] {
                    pthread_setname_np(pthread_self(), "LevelPackRead");
                    failures[slice] = ParseSlice(lines, bound(slice), bound(slice + 1), result.wrappers);
                });
            }
        } catch (const std::system_error&) {
            // No thread to be had: the slices left are read here.
            for (std::size_t rest = slice; rest < slices; ++rest)
                failures[rest] = ParseSlice(lines, bound(rest), bound(rest + 1), result.wrappers);
        }
        failures[0] = ParseSlice(lines, 0, bound(1), result.wrappers);
    }
    for (auto& failure : failures) {
        if (failure) {
            result.failure = std::move(failure);
            break;
        }
    }
    return result;
}

}  // namespace

bool LoadLevels(const std::optional<std::vector<std::string>>& levels, int chapterSetId) {
    if (!levels || levels->empty()) return false;

    // Built aside and published together: the analytics read the wrappers
    // at the index of the level played, so they must never be out of step
    // with the collection.
    const ParsedLines parsed = ParseLines(*levels);
    if (parsed.failure) {
        engine::Log::Error("[LoadLevels] Line " + std::to_string(parsed.failure->line + 1) +
                           " is not a level record: " + parsed.failure->message);
        return false;
    }
    std::vector<std::shared_ptr<GsLevelDataWrapper>> wrappers;
    auto chapter = std::make_shared<ChapterDataModel>();
    auto& levelList = chapter->levelCollection.levels;
    wrappers.reserve(parsed.wrappers.size());
    levelList.reserve(parsed.wrappers.size());
    for (const auto& wrapper : parsed.wrappers) {
        if (!wrapper) continue;
        levelList.push_back(wrapper->Data);
        wrappers.push_back(wrapper);
    }
    if (levelList.empty()) {
        engine::Log::Error("[LoadLevels] No line of the chapter set " + std::to_string(chapterSetId) + " is a level");
        return false;
    }

    auto collection = std::make_shared<ChapterCollectionDataModel>();
    collection->chapters.push_back(chapter);
    const std::size_t count = levelList.size();
    ChaptersState::RawLevelsData = std::move(wrappers);
    ChaptersState::CurrentChapterId = chapterSetId;
    SetChaptersCollectionCmd::Execute(std::move(collection));
    engine::Log::Info("[LoadLevels] " + std::to_string(count) + " levels loaded, chapter set " +
                      std::to_string(chapterSetId));
    return true;
}

}  // namespace lexiburst
