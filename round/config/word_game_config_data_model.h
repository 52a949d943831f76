#pragma once

#include <memory>

#include "board/clearing/clear_config_data_models.h"
#include "board/combo/combo_config_data_model.h"
#include "board/hints/board_hints_config_data_model.h"
#include "board/input/played_word_input_config_data_model.h"
#include "board/tiles/input_colour_config_data_model.h"
#include "board/tiles/thumbs_up_config_data_model.h"
#include "board/tiles/tile_colour_config_data_model.h"
#include "board/tiles/tile_movement_config_data_model.h"
#include "foundation/config/base_config_data_model.h"
#include "mechanics/clear_preview/tile_clear_preview_config_data_model.h"
#include "presentation/feedback/feedback_config_data_model.h"
#include "round/config/played_word_colors_config_data_model.h"
#include "round/missions/mission_contribution_config_data_model.h"
#include "round/stats/star_config_data_model.h"

namespace lexiburst {

// The tuning of word play, one section per concern; a missing section leaves
// its reader to its own behaviour.
struct WordGameConfigDataModel : BaseConfigDataModel {
    // With returnToMenuAfterGameplay: a won level whose number (index + 1) is
    // at least this returns to the main menu instead of going on.
    int surfaceLobbyLevel = 0;
    bool returnToMenuAfterGameplay = true;
    bool showBoardStats = true;  // read by the debug tools only
    bool levelCompleteShowWordScore = false;
    bool levelCompleteOrderByPoints = false;
    std::shared_ptr<PlayedWordInputConfigDataModel> playedWordInputConfig;
    std::shared_ptr<PlayedWordColorsConfigDataModel> playedWordColorsConfig;
    std::shared_ptr<MissionContributionConfigDataModel> missionContributionConfig;
    std::shared_ptr<TileClearConfigDataModel> tileClearConfig;
    std::shared_ptr<TileClearPreviewConfigDataModel> tileClearPreviewConfig;
    std::shared_ptr<TileMovementConfigDataModel> tileMovementConfig;
    std::shared_ptr<ClearAroundConfigDataModel> clearAroundConfig;
    std::shared_ptr<ClearAxesConfigDataModel> clearAxesConfig;
    std::shared_ptr<ClearDiagonalConfigDataModel> clearDiagonalConfig;
    std::shared_ptr<ClearFullBoardConfigDataModel> clearFullBoardConfig;
    std::shared_ptr<BoardHintsConfigDataModel> boardHintsConfig;
    std::shared_ptr<ComboConfigDataModel> comboConfig;
    std::shared_ptr<FeedbackConfigDataModel> feedbackConfig;
    std::shared_ptr<StarConfigDataModel> starConfig;
    std::shared_ptr<ThumbsUpConfigDataModel> thumbsUpConfig;
    std::shared_ptr<TileColourConfigDataModel> tileColourConfig;
    std::shared_ptr<InputColourConfigDataModel> inputColourConfig;

    static const engine::JsonFieldTable<WordGameConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
