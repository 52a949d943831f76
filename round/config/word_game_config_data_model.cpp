/*
 * Ties the word-game settings to their JSON keys: plain switches and numbers first, then the
 * nested sections. Nested sections are shared pointers, which lets a section be absent, so readers
 * must test for null before using one.
 */
#include "round/config/word_game_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<WordGameConfigDataModel>& WordGameConfigDataModel::JsonFields() {
    using M = WordGameConfigDataModel;
    using engine::JsonField;
    // The keys are written out by hand and form the contract with the configuration data: a member
    // can be renamed freely, but a changed key no longer matches existing data. A new member needs
    // its own entry here, since nothing else in the struct names its key.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("surfaceLobbyLevel", &M::surfaceLobbyLevel),
        JsonField("returnToMenuAfterGameplay", &M::returnToMenuAfterGameplay),
        JsonField("showBoardStats", &M::showBoardStats),
        JsonField("levelCompleteShowWordScore", &M::levelCompleteShowWordScore),
        JsonField("levelCompleteOrderByPoints", &M::levelCompleteOrderByPoints),
        JsonField("playedWordInputConfig", &M::playedWordInputConfig),
        JsonField("playedWordColorsConfig", &M::playedWordColorsConfig),
        JsonField("missionContributionConfig", &M::missionContributionConfig),
        JsonField("tileClearConfig", &M::tileClearConfig),
        JsonField("tileClearPreviewConfig", &M::tileClearPreviewConfig),
        JsonField("tileMovementConfig", &M::tileMovementConfig), JsonField("clearAroundConfig", &M::clearAroundConfig),
        JsonField("clearAxesConfig", &M::clearAxesConfig), JsonField("clearDiagonalConfig", &M::clearDiagonalConfig),
        JsonField("clearFullBoardConfig", &M::clearFullBoardConfig),
        JsonField("boardHintsConfig", &M::boardHintsConfig), JsonField("comboConfig", &M::comboConfig),
        JsonField("feedbackConfig", &M::feedbackConfig), JsonField("starConfig", &M::starConfig),
        JsonField("thumbsUpConfig", &M::thumbsUpConfig), JsonField("tileColourConfig", &M::tileColourConfig),
        JsonField("inputColourConfig", &M::inputColourConfig));
    return table;
}

}  // namespace lexiburst
