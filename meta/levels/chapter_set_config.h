#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "sdk/core/remote_config/remote_config_attribute.h"

namespace lexiburst {

// One pack of levels, a text file of its own with one level per line.
struct LevelPackConfig {
    int from = 0;  // number of the pack's first level; loaded when within the download limit
    int to = 0;    // number of its last level
    std::string hash;     // the pack's key in the registry and in the cache file
    std::string fileUrl;  // handed to the file downloader unchanged

    static const engine::JsonFieldTable<LevelPackConfig>& JsonFields();
};

// Carried with the set; the game reads chapter names from the collection.
struct ChapterConfig {
    int id = 0;
    std::string name;
    int levelsCount = 0;

    static const engine::JsonFieldTable<ChapterConfig>& JsonFields();
};

// Which levels exist and where their packs come from: every level of the set
// forms one chapter, in the order of the packs and of the lines in each.
struct ChapterSetConfig {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"configs.chapter_set"};

    int id = 0;
    std::vector<std::shared_ptr<LevelPackConfig>> levelPackConfigs;
    std::vector<std::shared_ptr<ChapterConfig>> chapters;

    static const engine::JsonFieldTable<ChapterSetConfig>& JsonFields();
};

// The chapter set a record of the chapter data source names.
struct ChaptersData {
    int chapterSetConfigId = 0;

    static const engine::JsonFieldTable<ChaptersData>& JsonFields();
};

// Where a chapter set came from; carried through the loader, read by nothing.
enum class ChapterSetConfigSource : std::int32_t { Invalid = 0, Remote = 1, Cached = 2, BuiltIn = 3 };

}  // namespace lexiburst
