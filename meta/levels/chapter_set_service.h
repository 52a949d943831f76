#pragma once

#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "engine/tasks/task.h"
#include "meta/levels/level_pack_registry.h"

namespace lexiburst {

// The cache record of the last chapter set loaded online: its id and where
// each of its packs lies, in pack order.
struct ChapterSetDatModel {
    int chapterSetId = 0;
    LevelPackHashFileMap levelFileHashLocations;

    static const engine::JsonFieldTable<ChapterSetDatModel>& JsonFields();
};

// Keeps the cache record in "chapter-sets-cache/chapter-sets.json". Main
// thread only.
struct ChapterSetService {
    static constexpr const char* DirectoryName = "chapter-sets-cache";
    static constexpr const char* FileName = "chapter-sets.json";

    // The record, read from the file on first use; none when there is no
    // usable file.
    static std::shared_ptr<ChapterSetDatModel>& CurrentChapterSetData();
    // Writes the record (an empty one first when none is held), off the frame.
    static engine::Task<> Save();
};

}  // namespace lexiburst
