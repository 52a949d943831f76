#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/model/grid_size_data_model.h"
#include "board/model/starting_board_data_model.h"
#include "engine/json/json_fwd.h"
#include "engine/math/vector.h"
#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// A board cell as the hand's path names it: x is the row, y the column.
struct TutorialCellCoordinateCodec {
    static engine::Json Write(const engine::Vector2Int& cell, engine::JsonWriteContext&);
    static void Read(const engine::Json& json, engine::Vector2Int& cell);
};

// How the pointing hand shows a step's word: it fades in on the first cell,
// moves through the path and fades out, over and over.
struct TutorialStepFtueHandDataModel {
    float delayBeforeStarting = 0.0f;
    float delayBetweenRepeat = 0.0f;
    float delayAfterInput = 0.0f;
    bool waitForHandFadeIn = false;
    float handFadeInTime = 0.0f;
    float delayAfterHandFadeIn = 0.0f;
    std::vector<engine::Vector2Int> pathCellCoordinates;
    float handMoveTimePerTile = 0.0f;
    float delayBeforeFadingHandOut = 0.0f;

    static const engine::JsonFieldTable<TutorialStepFtueHandDataModel>& JsonFields();
};

// One step: its board, the one word it accepts and what tells the player so.
struct TutorialStepDataModel : BaseConfigDataModel {
    float startDelay = 0.0f;
    float delayBeforeFlip = 0.0f;
    float endDelay = 0.0f;
    std::string targetWord;
    std::string stepDescription;
    StartingBoardDataModel stepBoard;
    // No hand for this step when none.
    std::shared_ptr<TutorialStepFtueHandDataModel> ftueHand;

    static const engine::JsonFieldTable<TutorialStepDataModel>& JsonFields();
};

// The packaged tutorial: every step plays on a board of the same size.
struct TutorialDataModel : BaseConfigDataModel {
    bool tileBackEnabled = false;
    GridSizeDataModel gridSize;
    std::vector<std::shared_ptr<TutorialStepDataModel>> tutorialSteps;

    static const engine::JsonFieldTable<TutorialDataModel>& JsonFields();
};

struct TutorialConstants {
    static constexpr const char* ConfigFileResourcesPath = "_ProjectResources/Configs/tutorial";
};

}  // namespace lexiburst
