/*
 * Checks that registering a candidate board fills the generator's desiredLetters from the active
 * missions that ask for a letter and are still open.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/generation/board_generator.h"
#include "board/model/candidate_board_data_model.h"
#include "engine/scene/scene_object.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using GoalLettersTest = test::EngineTest;

TEST_F(GoalLettersTest, TheGeneratorAimsForTheLettersOfTheOpenLetterMissions) {
    auto* generator = engine::SceneObject::Create("BoardGenerator")->AddComponent<BoardGenerator>();
    const auto& missions = test::AssignMissions({test::Target("wordcontains", "E", 5), test::Target("levelscore", "", 50),
                                                 test::Target("wordcontains", "a", 5)});
    missions[2]->SetIsComplete();
    generator->RegisterCandidateBoard(std::make_shared<CandidateBoardDataModel>());
    // E comes out in lower case, the score mission has no letter to give, and a is left out
    // because its mission was completed before the board was registered.
    EXPECT_EQ(generator->desiredLetters, (std::vector<std::string>{"e"}));
}

}  // namespace
}  // namespace lexiburst
