/*
 * Checks BoardHintCtrl in a scene with a real board: which word it picks, which tiles pulse, how
 * its timer is set, and what ends a hint. StartLevel raises the level events, waits for the word
 * search and the reveal, and leaves the controller counting down. From there tests either call
 * AssignHint directly, raise game events, or step frames until a tile has pulsed often enough.
 * Config values have to be in place before StartLevel.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/hints/board_hint_ctrl.h"
#include "engine/input/input.h"
#include "foundation/random/tracked_random.h"
#include "round/missions/get_missions_matched_qry.h"
#include "round/progression/level_progression_service.h"
#include "tests/board/hints/hints_scene_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"

namespace lexiburst {
namespace {

class BoardHintCtrlTest : public test::HintsSceneTest {
protected:
    // The base SetUp comes first because hintsConfig is written to right after it. The delays
    // differ from one another, so a timer check shows which of them was used.
    void SetUp() override {
        HintsSceneTest::SetUp();
        hintsConfig->delayBeforeHint = 3.0f;
        hintsConfig->delayBetweenHintPulses = 0.5f;
        hintsConfig->delayBetweenTiles = 0.1f;
        hintsConfig->maxTilesToHint = 3;
        hint = engine::SceneObject::Create("BoardHint")->AddComponent<BoardHintCtrl>();
    }

    // Loads the level, builds and reveals its board and waits for its words.
    void StartLevel(const std::shared_ptr<LevelDataModel>& level) {
        // This is null unless the test filled levelHints beforehand, and then the level has no
        // starting hint of its own.
        level->boardHintsConfig = levelHints;
        bool revealed = false;
        // The handler is added before the events are raised, so the reveal cannot be missed. It
        // refers to a local variable, which is why it is removed again at the end.
        const auto token = GameEvents::BoardRevealed.Add([&] { revealed = true; });
        GameEvents::LevelConfigLoaded.Raise();
        GameEvents::LevelInitialised.Raise();
        ArmTileHints();
        ASSERT_TRUE(AwaitFoundWords());
        // The reveal plays over a few frames; the hint wakes with it.
        ASSERT_TRUE(StepUntil([&] { return revealed; }, 600));
        GameEvents::BoardRevealed.Remove(token);
    }

    // Returns the word picked with this seed, or an empty string if none was picked. Seeding just
    // before AssignHint makes the pick depend on the seed alone and not on earlier draws.
    std::string ChooseWithSeed(int seed) {
        GameEvents::PlayedWordStarted.Raise(nullptr);  // drops the word held
        hint->random = std::make_shared<TrackedRandom>(seed);
        hint->AssignHint();
        return hint->CurrentHintingWord() ? hint->CurrentHintingWord()->word : std::string();
    }
    // Collects the picks for seeds 1 to the given number, which shows the pool that the controller
    // draws from. A word that could be drawn but never is would be missing, so the count must be
    // large enough.
    std::set<std::string> ChosenOverSeeds(int seeds) {
        std::set<std::string> chosen;
        for (int seed = 1; seed <= seeds; ++seed) chosen.insert(ChooseWithSeed(seed));
        return chosen;
    }

    void Touch(engine::TouchPhase phase) { engine::InputFeed::Touch(0, phase, engine::Vector2(1, 1)); }
    // Pulse counts add up over the test and do not restart with a new hint, so the second hint on
    // a tile is awaited with a count of 2.
    bool StepUntilPulses(int row, int column, int count) {
        return StepUntil([&] { return PulsesAt(row, column) >= count; }, 2000, 0.05);
    }

    BoardHintCtrl* hint = nullptr;
    std::shared_ptr<LevelBoardHintsConfigDataModel> levelHints;
};

TEST_F(BoardHintCtrlTest, WithOnlyLongerWordsThanTheLimitItStillPicksAmongAll) {
    // Both words have six letters, one over the limit. Falling back to the full list keeps a hint
    // available where filtering would leave none.
    hintsConfig->maxWordLength = 5;
    SetWords({"planet", "tenalp"});
    StartLevel(SetBoard({"planet"}));
    EXPECT_EQ(ChosenOverSeeds(20), (std::set<std::string>{"planet", "tenalp"}));
}

TEST_F(BoardHintCtrlTest, MoreMissionsWinAndEqualCountsAreDrawnAtRandom) {
    SetWords({"tone", "tones", "one", "ones"});
    // One mission wants an "s", another a "t".
    StartLevel(SetBoard({"tones"}));
    // "tones" matches both missions, "tone" and "ones" one each, and "one" neither, so every seed
    // must give "tones".
    const auto& missions = test::AssignMissions({test::Target("wordcontains", "s", 5), test::Target("wordcontains", "t", 5)});
    EXPECT_EQ(ChosenOverSeeds(20), (std::set<std::string>{"tones"}));

    missions[1]->SetIsComplete();  // "tones" and "ones" now match one open mission each
    EXPECT_EQ(ChosenOverSeeds(20), (std::set<std::string>{"tones", "ones"}));
}

TEST_F(BoardHintCtrlTest, TheTileLimitAppliesToChosenWordsButNotToAnUnlimitedSetHintWord) {
    SetWords({"example"});
    StartLevel(SetBoard({"example"}));
    hint->AssignHint();
    ASSERT_TRUE(hint->CurrentHintingWord());
    EXPECT_EQ(hint->CellsHinting().size(), 3u);

    GameEvents::SetHintWord.Raise(manager->FoundWordsOnBoard().front(), false);
    ASSERT_EQ(hint->CellsHinting().size(), 7u);
    // Exactly one pulse on the first three tiles also shows that AssignHint only chose the word
    // and pulsed nothing.
    for (int column = 0; column < 7; ++column) EXPECT_EQ(PulsesAt(0, column), 1) << column;
    EXPECT_TRUE(hint->Hinting());
    // The timer covers the pulse, the pause between pulses, and the stagger of all seven tiles:
    // hintLength + 0.5 + 0.7.
    EXPECT_FLOAT_EQ(hint->CurrentTimer(), hint->hintLength + 0.5f + 0.1f * 7);

    // Passing true applies the limit of 3 again, so column 2 pulses a second time while column 3
    // stays at one.
    GameEvents::SetHintWord.Raise(manager->FoundWordsOnBoard().front(), true);
    EXPECT_EQ(hint->CellsHinting().size(), 3u);
    EXPECT_EQ(PulsesAt(0, 2), 2);
    EXPECT_EQ(PulsesAt(0, 3), 1);
}

TEST_F(BoardHintCtrlTest, StartingHintPulsesItsCountPlusOneThenWaitsForTheNormalHint) {
    SetWords({"cat"});
    levelHints = std::make_shared<LevelBoardHintsConfigDataModel>();
    levelHints->startingHintEnabled = true;
    levelHints->delayBeforeStartingHint = 0.5f;
    levelHints->delayBetweenStartingHintPulses = 0.25f;
    levelHints->startingHintPulses = 2;
    levelHints->delayAfterStartingHintsFinished = 1.0f;
    // Of the four positions, {9, 9} is off the board, which leaves three tiles. {1, 1} is not part
    // of "cat", so its pulses can only come from this path.
    levelHints->startingHintCellPath = {{0, 0}, {0, 1}, {9, 9}, {1, 1}};
    StartLevel(SetBoard({"cat", "xyz"}));
    EXPECT_EQ(hint->State(), HintState::StartingHint);
    ASSERT_EQ(hint->CellsHinting().size(), 3u);  // the position off the board is skipped

    const float allTiles = 0.1f * 3;
    for (int pulse = 1; pulse <= 2; ++pulse) {
        ASSERT_TRUE(StepUntilPulses(0, 0, pulse));
        EXPECT_EQ(hint->State(), HintState::StartingHint);
        // After pulses 1 and 2 the starting hint's own pause applies: hintLength + 0.25 + 0.3.
        EXPECT_FLOAT_EQ(hint->CurrentTimer(), hint->hintLength + 0.25f + allTiles);
    }
    // The third pulse is the extra one. By the time it is seen the state has already changed, and
    // the timer uses the delay after the starting hints instead: hintLength + 1.0 + 0.3.
    ASSERT_TRUE(StepUntilPulses(0, 0, 3));
    EXPECT_EQ(PulsesAt(1, 1), 3);
    EXPECT_EQ(PulsesAt(0, 2), 0);
    EXPECT_EQ(hint->State(), HintState::NormalHint);
    EXPECT_FALSE(hint->Hinting());
    EXPECT_FLOAT_EQ(hint->CurrentTimer(), hint->hintLength + 1.0f + allTiles);
}

TEST_F(BoardHintCtrlTest, ATouchDuringTheStartingHintDropsItForGood) {
    SetWords({"cat"});
    levelHints = std::make_shared<LevelBoardHintsConfigDataModel>();
    levelHints->startingHintEnabled = true;
    // The path lies in row 1 and the only findable word in row 0, so the pulse counts tell the two
    // hints apart.
    levelHints->startingHintCellPath = {{1, 0}, {1, 1}};
    StartLevel(SetBoard({"cat", "xyz"}));
    ASSERT_TRUE(StepUntilPulses(1, 0, 1));

    Touch(engine::TouchPhase::Began);
    // The touch is only fed to the input; the controller reacts when a frame runs. The timer then
    // goes back to the full delayBeforeHint.
    StepFrame();
    EXPECT_EQ(hint->State(), HintState::NormalHint);
    EXPECT_FALSE(hint->CurrentHintingWord().has_value());
    EXPECT_FALSE(hint->Hinting());
    EXPECT_FLOAT_EQ(hint->CurrentTimer(), 3.0f);
    Touch(engine::TouchPhase::Ended);
    StepFrames(2);

    // The next hint is a found word, not the starting path.
    ASSERT_TRUE(StepUntilPulses(0, 0, 1));
    EXPECT_EQ(hint->CurrentHintingWord()->word, "cat");
    EXPECT_EQ(PulsesAt(1, 0), 1);
}

TEST_F(BoardHintCtrlTest, ATouchDuringANormalHintStopsThePulseButKeepsTheWord) {
    SetWords({"cat"});
    StartLevel(SetBoard({"cat"}));
    EXPECT_FLOAT_EQ(hint->CurrentTimer(), 3.0f);
    ASSERT_TRUE(StepUntilPulses(0, 0, 1));
    ASSERT_TRUE(hint->Hinting());
    // Kept to compare with the first cell after the touch, which shows that the same word on the
    // same path is pulsed again.
    const TileCell* first = hint->CellsHinting().front().Get();

    Touch(engine::TouchPhase::Began);
    StepFrame();
    EXPECT_FALSE(hint->Hinting());
    ASSERT_TRUE(hint->CurrentHintingWord().has_value());
    EXPECT_EQ(hint->CurrentHintingWord()->word, "cat");
    // The tile eases back instead of finishing its pulse.
    EXPECT_EQ(TileAt(0, 0)->TileHintCtrl()->Sequences().size(), 1u);
    Touch(engine::TouchPhase::Ended);
    StepFrames(2);

    ASSERT_TRUE(StepUntilPulses(0, 0, 2));
    EXPECT_EQ(hint->CellsHinting().front().Get(), first);
}

TEST_F(BoardHintCtrlTest, AResumedLevelShowsNoStartingHint) {
    SetWords({"cat"});
    levelHints = std::make_shared<LevelBoardHintsConfigDataModel>();
    levelHints->startingHintEnabled = true;
    levelHints->startingHintCellPath = {{0, 0}};
    auto progression = std::make_shared<LevelProgressionDataModel>();
    progression->sessionLevelProgression = std::make_shared<SessionLevelProgressionDataModel>();
    StartingBoardDataModel saved;
    for (int column = 0; column < 3; ++column) saved.board.cells.push_back(ConfigCell(0, column, std::string(1, "cat"[column])));
    progression->sessionLevelProgression->board.emplace(saved);
    // The saved board must be in the service before StartLevel. The starting hint is enabled and
    // its path is on the board, so the saved session is what keeps it from showing.
    LevelProgressionService::ProgressionData()->sessionLevelProgression = progression->sessionLevelProgression;

    StartLevel(SetBoard({"dog"}));
    EXPECT_EQ(hint->State(), HintState::NormalHint);
    EXPECT_FALSE(hint->CurrentHintingWord().has_value());
    EXPECT_FLOAT_EQ(hint->CurrentTimer(), 3.0f);
}

TEST_F(BoardHintCtrlTest, ABoardChangeOrTheEndOfPlayStopsTheHint) {
    SetWords({"cat"});
    StartLevel(SetBoard({"cat"}));
    ASSERT_TRUE(StepUntilPulses(0, 0, 1));
    GameEvents::PlayedWordStarted.Raise(nullptr);
    EXPECT_FALSE(hint->Hinting());
    EXPECT_FALSE(hint->CurrentHintingWord().has_value());

    // Ending play switches the controller off altogether, whereas the played word above only
    // dropped the current hint. Reviving switches it on again.
    GameEvents::GameplayEnded.Raise(GameEndReason{});
    EXPECT_FALSE(hint->Active());
    GameEvents::Revived.Raise();
    EXPECT_TRUE(hint->Active());
}

// With a start delay of 0.2 out of 0.5 in total, the duration is hintLength + 0.3, so the tile
// ends at hintLength + 0.5 whatever its own delay. With the flag off each pulse lasts hintLength
// and the ends are staggered like the starts.
TEST_F(BoardHintCtrlTest, HintDurationsEndTogetherOnlyWhenAskedFor) {
    // Normal hints complete together by default; starting hints do not.
    EXPECT_FLOAT_EQ(hint->CalculateHintDuration(0.2f, 0.5f), 0.5f + hint->hintLength - 0.2f);
    hint->simultaneousCompletionOnNormalHint = false;
    EXPECT_FLOAT_EQ(hint->CalculateHintDuration(0.2f, 0.5f), hint->hintLength);
}

TEST_F(BoardHintCtrlTest, WithoutAConfigTheTriggerLogsAndStops) {
    // The config goes missing before the level starts, so the start itself must also cope without
    // it. The event then logs two errors, one from each step, and no tile pulses.
    wordGameConfig->boardHintsConfig = nullptr;
    SetWords({"cat"});
    StartLevel(SetBoard({"cat"}));
    GameEvents::SetHintWord.Raise(manager->FoundWordsOnBoard().front(), true);
    EXPECT_FALSE(hint->Hinting());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[BoardHintCtrl][ShowHintForWord] -> _config is null"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[BoardHintCtrl][TriggerHint] -> _config is null"));
    EXPECT_EQ(PulsesAt(0, 0), 0);
}

}  // namespace
}  // namespace lexiburst
