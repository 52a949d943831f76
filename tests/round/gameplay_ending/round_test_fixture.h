#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/moves/level_moves_state.h"
#include "foundation/start_up/chapter_state.h"
#include "foundation/start_up/game_state.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/gameplay_ending/reset_before_gameplay_cmd.h"
#include "round/level/level_state.h"
#include "round/level_end/check_level_end_conditions_cmd.h"
#include "round/missions/level_mission_state.h"
#include "round/progression/level_progression_service.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// A round of the first level of a one-chapter set of three, with a score
// mission of 100 and the real end check installed.
class RoundTest : public EngineTest {
protected:
    RoundTest();
    ~RoundTest() override;
    void SetUp() override;

    // Makes the level active in the level mode, with its missions and moves.
    static void PlayLevel(int index);
    // Moves made as words would make them.
    static void MakeMoves(int count);

    static void CompleteMissions();
    static void SpendMoves();

    // A saved level in progress, as the autosave leaves one.
    static std::shared_ptr<SessionLevelProgressionDataModel> SaveRound();

    bool Logged(const std::string& line);
};

}  // namespace lexiburst::test
