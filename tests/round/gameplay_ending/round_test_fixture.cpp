/*
 * Builds the three-level chapter that the round tests share and gives them short ways to bring a
 * round to a wanted state. SetUp starts level 0, and a test may call PlayLevel again to begin
 * another round on the same chapter data.
 */
#include "tests/round/gameplay_ending/round_test_fixture.h"

namespace lexiburst::test {

RoundTest::RoundTest() = default;
RoundTest::~RoundTest() = default;

void RoundTest::SetUp() {
    EngineTest::SetUp();
    auto collection = std::make_shared<ChapterCollectionDataModel>();
    auto chapter = std::make_shared<ChapterDataModel>();
    for (int i = 0; i < 3; ++i) {
        auto level = std::make_shared<LevelDataModel>();
        // Names count from 1, so index 0 is "level_1".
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

void RoundTest::PlayLevel(int index) {
    // Runs first, so that the reset does not undo the mode, level, missions and moves set below.
    ResetBeforeGameplayCmd::Execute();
    GameState::SetGameMode(GameMode::Level);
    LevelState::ActiveLevelIndex = index;
    // The index is not checked and has to be 0, 1 or 2.
    LevelState::SetActiveLevel(ChapterState::ChapterCollection->chapters[0]->levelCollection.levels[index]);
    AssignMissions({Target("levelscore", "", 100)});
    // Takes no argument, so the active level has to be set before this call.
    LevelMovesState::ConfigureForLevel();
}

void RoundTest::MakeMoves(int count) {
    // The null word uses up a move without supplying any letters or score.
    for (int i = 0; i < count; ++i) LevelMovesState::PlayWord(nullptr);
}

void RoundTest::CompleteMissions() {
    // Adds just what is missing: a mission at 30 of 100 gets 70.
    for (const auto& mission : LevelMissionState::ActiveMissions()) mission->AddProgress(mission->ProgressLeft());
}

void RoundTest::SpendMoves() { LevelMovesState::SetMoves(0); }

std::shared_ptr<SessionLevelProgressionDataModel> RoundTest::SaveRound() {
    // The save asks for the board through a callback, and an empty one will do because these tests
    // do not look at it.
    LevelProgressionState::Save([] { return StartingBoardDataModel{}; });
    return LevelProgressionState::Session();
}

// Finds only lines logged at Info level.
bool RoundTest::Logged(const std::string& line) { return log().Contains(engine::LogLevel::Info, line); }

}  // namespace lexiburst::test
