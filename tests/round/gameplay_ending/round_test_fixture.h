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
    void SetUp() override {
        EngineTest::SetUp();
        auto collection = std::make_shared<ChapterCollectionDataModel>();
        auto chapter = std::make_shared<ChapterDataModel>();
        for (int i = 0; i < 3; ++i) {
            auto level = std::make_shared<LevelDataModel>();
            level->name = "level_" + std::to_string(i + 1);
            level->maxMoves = 10;
            level->targets = std::vector{Target("levelscore", "", 100)};
            chapter->levelCollection.levels.push_back(level);
        }
        collection->chapters.push_back(chapter);
        ChapterState::SetChapterCollection(collection);
        PlayLevel(0);
        CheckLevelEndConditionsCmd::Install();
    }

    // Makes the level active in the level mode, with its missions and moves.
    static void PlayLevel(int index) {
        ResetBeforeGameplayCmd::Execute();
        GameState::SetGameMode(GameMode::Level);
        LevelState::ActiveLevelIndex = index;
        LevelState::SetActiveLevel(ChapterState::ChapterCollection->chapters[0]->levelCollection.levels[index]);
        AssignMissions({Target("levelscore", "", 100)});
        LevelMovesState::ConfigureForLevel();
    }
    // Moves made as words would make them.
    static void MakeMoves(int count) {
        for (int i = 0; i < count; ++i) LevelMovesState::PlayWord(nullptr);
    }

    static void CompleteMissions() {
        for (const auto& mission : LevelMissionState::ActiveMissions()) mission->AddProgress(mission->ProgressLeft());
    }
    static void SpendMoves() { LevelMovesState::SetMoves(0); }

    // A saved level in progress, as the autosave leaves one.
    static std::shared_ptr<SessionLevelProgressionDataModel> SaveRound() {
        LevelProgressionState::Save([] { return StartingBoardDataModel{}; });
        return LevelProgressionState::Session();
    }

    bool Logged(const std::string& line) { return log().Contains(engine::LogLevel::Info, line); }
};

}  // namespace lexiburst::test
