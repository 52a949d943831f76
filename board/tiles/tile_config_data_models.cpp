// The field tables of the tile records the word-game settings carry.
#include "board/tiles/input_colour_config_data_model.h"
#include "board/tiles/thumbs_up_config_data_model.h"
#include "board/tiles/tile_colour_config_data_model.h"
#include "board/tiles/tile_highlight_colour_config_data_models.h"
#include "board/tiles/tile_movement_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;

// Each entry ties a JSON key to a member. The key is a plain string, so renaming a member leaves
// the data format alone, while changing the string breaks settings that use the old key.
const engine::JsonFieldTable<ThumbsUpConfigDataModel>& ThumbsUpConfigDataModel::JsonFields() {
    using M = ThumbsUpConfigDataModel;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. C++ makes this first initialisation happen once even if several threads call
    // together.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("wordsToFindBeforeCanTrigger", &M::wordsToFindBeforeCanTrigger),
        JsonField("scorePercentileTrigger", &M::scorePercentileTrigger));
    return table;
}

const engine::JsonFieldTable<TileMovementConfigDataModel>& TileMovementConfigDataModel::JsonFields() {
    using M = TileMovementConfigDataModel;
    // The base record's table is passed in first, so the keys shared by config records are defined
    // in one place and not repeated here.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("rowMoveDelay", &M::rowMoveDelay),
        JsonField("columnMoveDelay", &M::columnMoveDelay), JsonField("moveSpeed", &M::moveSpeed),
        JsonField("moveEase", &M::moveEase), JsonField("speedBased", &M::speedBased));
    return table;
}

const engine::JsonFieldTable<InputColourConfigDataModel>& InputColourConfigDataModel::JsonFields() {
    using M = InputColourConfigDataModel;
    // No base table is passed here, so these four colours are the whole table.
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("defaultColor", &M::defaultColor), JsonField("incorrectColor", &M::incorrectColor),
        JsonField("partiallyCorrectColor", &M::partiallyCorrectColor), JsonField("correctColor", &M::correctColor));
    return table;
}

const engine::JsonFieldTable<TileVisualConfigDataModel>& TileVisualConfigDataModel::JsonFields() {
    using M = TileVisualConfigDataModel;
    // Both text profiles are shared pointers that may be null. AssignFromVisualProfile copes with
    // either one missing, so a visual may give just a colour.
    static const auto table = engine::MakeJsonFields<M>(JsonField("tileColour", &M::tileColour),
                                                        JsonField("textProfile", &M::textProfile),
                                                        JsonField("selectedTextProfile", &M::selectedTextProfile));
    return table;
}

const engine::JsonFieldTable<TileColourConfigDataModel>& TileColourConfigDataModel::JsonFields() {
    using M = TileColourConfigDataModel;
    // The default visuals and the entries of the mission list are TileVisualConfigDataModel
    // records, whose keys are set in that type's own table above. The order of the mission list
    // matters, because missions take their colour sets by position.
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("defaultTileVisuals", &M::defaultTileVisuals), JsonField("missionTileVisuals", &M::missionTileVisuals),
        JsonField("tileIncorrectColor", &M::tileIncorrectColor),
        JsonField("tilePartiallyCorrectColor", &M::tilePartiallyCorrectColor),
        JsonField("tileCorrectColor", &M::tileCorrectColor));
    return table;
}

const engine::JsonFieldTable<TileHighlightColourConfigDataModel>& TileHighlightColourConfigDataModel::JsonFields() {
    using M = TileHighlightColourConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(JsonField("wordState", &M::wordState),
                                                        JsonField("letterTextProfile", &M::letterTextProfile),
                                                        JsonField("tintColour", &M::tintColour));
    return table;
}

const engine::JsonFieldTable<TileHighlightColourScriptableObjectConfigDataModel>&
TileHighlightColourScriptableObjectConfigDataModel::JsonFields() {
    using M = TileHighlightColourScriptableObjectConfigDataModel;
    // Uses the same three keys as TileHighlightColourConfigDataModel, but the two tables are
    // separate. A key added to one does not reach the other, so a change to the shared format has
    // to be made in both.
    static const auto table = engine::MakeJsonFields<M>(JsonField("wordState", &M::wordState),
                                                        JsonField("letterTextProfile", &M::letterTextProfile),
                                                        JsonField("tintColour", &M::tintColour));
    return table;
}

}  // namespace lexiburst
