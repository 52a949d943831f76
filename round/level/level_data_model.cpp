/*
 * Builds the tables that tie JSON keys to the fields of a level and of a list of levels. The
 * level's table takes in the base record's table, so the name that identifies a level is handled
 * together with the level's own fields.
 */
#include "round/level/level_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<LevelDataModel>& LevelDataModel::JsonFields() {
    using M = LevelDataModel;
    using engine::JsonField;
    // Built on the first call and shared by later ones. A field added to the struct also needs an
    // entry here, or JSON handled through this table passes it by.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("maxMoves", &M::maxMoves),
        JsonField("dynamicDifficultyConfig", &M::dynamicDifficultyConfig), JsonField("gridSize", &M::gridSize),
        JsonField("startingBoard", &M::startingBoard), JsonField("invisibleHandConfig", &M::invisibleHandConfig),
        JsonField("difficultyTag", &M::difficultyTag), JsonField("targets", &M::targets),
        JsonField("levelConstraints", &M::levelConstraints), JsonField("rewards", &M::rewards),
        JsonField("moveDecrementForgivenessIfWordAboveLength", &M::moveDecrementForgivenessIfWordAboveLength),
        JsonField("moveDecrementForgivenessWordLength", &M::moveDecrementForgivenessWordLength),
        JsonField("levelMinWordLength", &M::levelMinWordLength),
        JsonField("levelMaxWordLength", &M::levelMaxWordLength), JsonField("boardHintsConfig", &M::boardHintsConfig),
        JsonField("mechanicsEnabled", &M::mechanicsEnabled));
    return table;
}

const engine::JsonFieldTable<LevelCollectionDataModel>& LevelCollectionDataModel::JsonFields() {
    using M = LevelCollectionDataModel;
    // A list of levels has no base record, so "levels" is its one key.
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("levels", &M::levels));
    return table;
}

}  // namespace lexiburst
