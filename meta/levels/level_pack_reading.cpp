#include "meta/levels/level_pack_reading.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>
#include <system_error>
#include <thread>

#include <pthread.h>

#include "engine/json/json.h"
#include "round/level/level_bounds.h"

namespace lexiburst {

namespace {

bool IsBlank(std::string_view line) {
    for (const char c : line)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// Lines [begin, end) into their own slots of `wrappers`: each line is read
// into a wrapper nobody else sees yet, so slices can be read on threads
// side by side.
std::vector<LevelPackLineFailure> ReadSlice(const std::vector<std::string>& lines, std::size_t begin, std::size_t end,
                                            std::vector<std::shared_ptr<GsLevelDataWrapper>>& wrappers) {
    std::vector<LevelPackLineFailure> failures;
    for (std::size_t i = begin; i < end; ++i) {
        if (IsBlank(lines[i])) continue;
        try {
            auto wrapper = std::make_shared<GsLevelDataWrapper>();
            if (!engine::FromJsonText(lines[i], *wrapper) || !wrapper->Data) continue;
            if (const auto broken = LevelBounds::Broken(*wrapper->Data); !broken.empty()) {
                failures.push_back({i, "level \"" + wrapper->Data->name + "\": " + broken.front()});
                continue;
            }
            wrappers[i] = std::move(wrapper);
        } catch (const std::exception& e) {
            failures.push_back({i, e.what()});
        }
    }
    return failures;
}

}  // namespace

LevelPackReading ReadLevelPackLines(const std::vector<std::string>& lines) {
    // Reading the JSON is nearly all of the work.
    constexpr std::size_t LinesPerThread = 128;
    constexpr std::size_t MaxThreads = 4;
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t slices =
        std::clamp<std::size_t>(lines.size() / LinesPerThread, 1, std::min(MaxThreads, hardware));
    const auto bound = [&](std::size_t slice) { return lines.size() * slice / slices; };

    LevelPackReading result;
    result.wrappers.resize(lines.size());
    std::vector<std::vector<LevelPackLineFailure>> failures(slices);
    {
        std::vector<std::jthread> helpers;
        std::size_t slice = 1;
        try {
            for (; slice < slices; ++slice) {
                helpers.emplace_back([&, slice] {
                    pthread_setname_np(pthread_self(), "LevelPackRead");
                    failures[slice] = ReadSlice(lines, bound(slice), bound(slice + 1), result.wrappers);
                });
            }
        } catch (const std::system_error&) {
            // No thread to be had: the slices left are read here.
            for (std::size_t rest = slice; rest < slices; ++rest)
                failures[rest] = ReadSlice(lines, bound(rest), bound(rest + 1), result.wrappers);
        }
        failures[0] = ReadSlice(lines, 0, bound(1), result.wrappers);
    }
    // Slices are in line order, and so are the failures within each.
    for (auto& slice : failures)
        for (auto& failure : slice) result.failures.push_back(std::move(failure));
    return result;
}

}  // namespace lexiburst
