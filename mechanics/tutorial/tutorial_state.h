#pragma once

#include <memory>
#include <string>

#include "board/model/grid_size_data_model.h"
#include "board/model/starting_board_data_model.h"
#include "engine/core/reset_registry.h"
#include "mechanics/tutorial/tutorial_events.h"

namespace lexiburst {

// One step of the tutorial, as far as the board reads it. The tutorial adds
// the rest with its module.
struct TutorialStepDataModel {
    // The word the step asks for.
    std::string targetWord;
    // The step's board, and the seconds between building it and revealing it.
    StartingBoardDataModel stepBoard;
    float delayBeforeFlip = 0.0f;
};

// The tutorial record, as far as the board reads it.
struct TutorialDataModel {
    GridSizeDataModel gridSize;
};

// The tutorial being played. The tutorial sets the record and the step;
// until then there is none.
struct TutorialState {
    // Plain fields: the tutorial module sets them, readers test for nullptr.
    static inline std::shared_ptr<TutorialDataModel> Tutorial;
    static inline std::shared_ptr<TutorialStepDataModel> CurrentTutorialStepData;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        Tutorial.reset();
        CurrentTutorialStepData.reset();
    });
};

}  // namespace lexiburst
