#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"
#include "sdk/core/remote_config/remote_config_definition.h"

namespace lexiburst {

// One pack of levels, downloaded as a file of its own.
struct LevelPackConfig {
    int From = 0;  // the pack's first level
    int To = 0;    // its last level
    std::string Hash;  // SHA-256 of the pack file
    std::string FileUrl;

    static const engine::JsonFieldTable<LevelPackConfig>& JsonFields() {
        using M = LevelPackConfig;
        static const auto table =
            engine::MakeJsonFields<M>(engine::JsonField("from", &M::From), engine::JsonField("to", &M::To),
                                      engine::JsonField("sha256", &M::Hash), engine::JsonField("file", &M::FileUrl));
        return table;
    }
};

struct ChapterConfig {
    int Id = 0;
    std::string Name;
    int LevelsCount = 0;

    static const engine::JsonFieldTable<ChapterConfig>& JsonFields() {
        using M = ChapterConfig;
        static const auto table =
            engine::MakeJsonFields<M>(engine::JsonField("id", &M::Id), engine::JsonField("name", &M::Name),
                                      engine::JsonField("levels_number", &M::LevelsCount));
        return table;
    }
};

// Which levels exist, where their packs come from, and how they group into
// chapters.
struct ChapterSetConfig {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"configs.chapter_set"};

    int Id = 0;
    std::vector<std::shared_ptr<LevelPackConfig>> LevelPackConfigs;
    std::vector<std::shared_ptr<ChapterConfig>> Chapters;

    static const engine::JsonFieldTable<ChapterSetConfig>& JsonFields() {
        using M = ChapterSetConfig;
        static const auto table = engine::MakeJsonFields<M>(engine::JsonField("id", &M::Id),
                                                            engine::JsonField("levels", &M::LevelPackConfigs),
                                                            engine::JsonField("chapters", &M::Chapters));
        return table;
    }
};

// The chapter set the saved chapter progress was built from.
struct ChaptersData {
    int ChapterSetConfigId = 0;

    static const engine::JsonFieldTable<ChaptersData>& JsonFields() {
        static const auto table = engine::MakeJsonFields<ChaptersData>(
            engine::JsonField("chapter_set_config_id", &ChaptersData::ChapterSetConfigId));
        return table;
    }
};

}  // namespace lexiburst
