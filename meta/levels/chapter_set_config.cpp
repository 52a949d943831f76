/*
 * Ties JSON keys to the members of the chapter set records. A table is a function-local static,
 * built on the first call and returned by reference from then on.
 */
#include "meta/levels/chapter_set_config.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<LevelPackConfig>& LevelPackConfig::JsonFields() {
    using M = LevelPackConfig;
    // Two keys differ from their members: "sha256" fills hash and "file" fills fileUrl. Changing a
    // key here stops existing configs from filling that member.
    static const auto table =
        engine::MakeJsonFields<M>(engine::JsonField("from", &M::from), engine::JsonField("to", &M::to),
                                  engine::JsonField("sha256", &M::hash), engine::JsonField("file", &M::fileUrl));
    return table;
}

const engine::JsonFieldTable<ChapterConfig>& ChapterConfig::JsonFields() {
    using M = ChapterConfig;
    // The count arrives under "levels_number", not under the member's name.
    static const auto table =
        engine::MakeJsonFields<M>(engine::JsonField("id", &M::id), engine::JsonField("name", &M::name),
                                  engine::JsonField("levels_number", &M::levelsCount));
    return table;
}

const engine::JsonFieldTable<ChapterSetConfig>& ChapterSetConfig::JsonFields() {
    using M = ChapterSetConfig;
    // Despite its key, "levels" holds pack records, each covering a range of levels.
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("id", &M::id),
                                                        engine::JsonField("levels", &M::levelPackConfigs),
                                                        engine::JsonField("chapters", &M::chapters));
    return table;
}

const engine::JsonFieldTable<ChaptersData>& ChaptersData::JsonFields() {
    static const auto table = engine::MakeJsonFields<ChaptersData>(
        engine::JsonField("chapter_set_config_id", &ChaptersData::chapterSetConfigId));
    return table;
}

}  // namespace lexiburst
