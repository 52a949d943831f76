/*
 * Maps a letter's JSON settings onto CharacterConfig through one table, built on the first call
 * and returned by reference to later callers.
 */
#include "mechanics/invisible_hand/character_config.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<CharacterConfig>& CharacterConfig::JsonFields() {
    using M = CharacterConfig;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(JsonField("character", &M::character),
                                                        JsonField("enabled", &M::enabled),
                                                        JsonField("maxCountOnBoard", &M::maxCountOnBoard));
    return table;
}

}  // namespace lexiburst
