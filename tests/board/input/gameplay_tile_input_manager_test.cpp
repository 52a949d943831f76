/*
 * Drives word tracing with simulated touches and checks that the path, traced word, tile
 * highlights, line, jostle, preview and sounds agree after every step. The top rows of the board
 * read "cats" and "ored", which is where the expected words come from. Trace presses on the first
 * cell and drags through the rest with the finger still down; a separate Up releases it. Tests
 * that check a release clear the event list after tracing, so the list holds just what the release
 * raised, in order.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "board/tiles/tile_highlight_ctrl.h"
#include "engine/core/log.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "round/constraints/level_constraints_state.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/level/level_state.h"
#include "tests/board/input/tracing_test_helpers.h"
#include "tests/engine/ui_test_scene.h"

namespace lexiburst::test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

WordState HighlightOf(TileCell* cell) { return cell->Item()->TileHighlightCtrl()->CurrentState(); }
// Any state but None counts as lit, Incorrect included.
bool HighlightOn(TileCell* cell) { return cell->Item()->TileHighlightCtrl()->CurrentState() != WordState::None; }

TEST_F(TracingTest, TheSelectionDistanceIsInclusive) {
    Down(0, 0, 0.0f, 0.5f);  // on the top edge of the radius
    EXPECT_EQ(Path(), CellsAt({{0, 0}}));
    Up(0, 0);

    Down(0, 1, 0.0f, 0.55f);  // inside the collider, outside the radius
    EXPECT_TRUE(Path().empty());
    // Tracking starts with the press even though no cell was near enough, and that is what lets
    // the next move take one.
    EXPECT_TRUE(input->IsTracking());
    MoveTo(0, 1, 0.5f, 0.0f);  // the next move that comes near enough takes it
    EXPECT_EQ(Path(), CellsAt({{0, 1}}));
}

TEST_F(TracingTest, DiagonalStepsExtendThePathAndSkippedCellsDoNot) {
    Trace({{0, 1}, {1, 0}});  // a, then o diagonally below-left
    EXPECT_EQ(Path(), CellsAt({{0, 1}, {1, 0}}));
    EXPECT_EQ(TracedWord(), "ao");
    // From (1, 0) this skips (1, 1), and the path must not fill the gap by itself.
    MoveTo(1, 2);  // two columns away
    EXPECT_EQ(Path(), CellsAt({{0, 1}, {1, 0}}));
    EXPECT_EQ(TracedWord(), "ao");
    // The line and the jostle keep their own lists of cells, so they are checked next to the path
    // to show that they haven't drifted from it.
    EXPECT_EQ(drawer->Nodes().size(), 2u);
    EXPECT_EQ(jostle->Cells().size(), 2u);
}

TEST_F(TracingTest, BackingUpToTheSecondToLastCellRemovesOne) {
    Trace({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(TracedWord(), "cats");
    // This is the cell before the last one, so the move is read as a step back: (0, 3) is dropped
    // and its tile deselected.
    MoveTo(0, 2);
    EXPECT_EQ(Path(), CellsAt({{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(input->VisitedTiles().size(), 3u);
    EXPECT_EQ(TracedWord(), "cat");
    EXPECT_FALSE(cells[0][3]->Item()->Selected());
    EXPECT_EQ(drawer->Nodes().size(), 3u);
}

TEST_F(TracingTest, BackingUpToTheFirstOfFiveRemovesFour) {
    Trace({{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}});
    EXPECT_EQ(TracedWord(), "cored");
    EXPECT_EQ(HighlightOf(cells[1][3]), WordState::Correct);
    // The first cell is three columns away from (1, 3), so going back to a cell on the path isn't
    // bound by the neighbour rule that new cells must meet. Everything after it is dropped in one
    // move.
    MoveTo(0, 0);
    EXPECT_EQ(Path(), CellsAt({{0, 0}}));
    EXPECT_EQ(input->VisitedTiles().size(), 1u);
    EXPECT_EQ(drawer->Nodes().size(), 1u);
    EXPECT_EQ(jostle->Cells().size(), 1u);
    for (auto [row, column] : Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}}) {
        EXPECT_FALSE(cells[row][column]->Item()->Selected());
        EXPECT_FALSE(HighlightOn(cells[row][column]));
    }
    EXPECT_TRUE(cells[0][0]->Item()->Selected());
    EXPECT_EQ(TracedWord(), "c");
}

TEST_F(TracingTest, TouchingTheOnlyCellAgainChangesNothing) {
    Down(0, 0);
    // The press raises events of its own; clearing them here leaves the list to the move alone.
    events.clear();
    MoveTo(0, 0, 0.1f, 0.0f);
    EXPECT_EQ(Path(), CellsAt({{0, 0}}));
    EXPECT_TRUE(events.empty());
}

TEST_F(TracingTest, PathStateDrivesHighlightsLineColorAndPreview) {
    auto colors = std::make_shared<InputColourConfigDataModel>();
    colors->incorrectColor = SerializableColor("#FF0000");
    colors->partiallyCorrectColor = SerializableColor("#00FF00");
    colors->correctColor = SerializableColor("#0000FF");
    wordGameConfig->inputColourConfig = colors;  // copied when the manager starts, on the first frame

    Trace({{0, 0}, {0, 1}});
    EXPECT_EQ(HighlightOf(cells[0][1]), WordState::PartiallyCorrect);
    EXPECT_EQ(drawer->LineColor(), (engine::Color{0, 1, 0, 1}));
    // "ca" begins a word but isn't one, so the line turns green while the preview stays empty; the
    // preview needs a complete word.
    EXPECT_EQ(preview->ShownWord(), nullptr);
    MoveTo(0, 2);
    // The first cell is checked although the last one was added, because a new state recolours the
    // whole path.
    EXPECT_EQ(HighlightOf(cells[0][0]), WordState::Correct);
    EXPECT_EQ(drawer->LineColor(), (engine::Color{0, 0, 1, 1}));
    ASSERT_NE(preview->ShownWord(), nullptr);
    EXPECT_EQ(preview->ShownWord()->word, "cat");
    // (1, 3) is a diagonal neighbour of (0, 2), so the letter is accepted into the path even
    // though no word starts that way. The path isn't cut back; it is only shown as incorrect.
    MoveTo(1, 3);  // "catd"
    EXPECT_EQ(HighlightOf(cells[1][3]), WordState::Incorrect);
    EXPECT_EQ(drawer->LineColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(preview->ShownWord(), nullptr);
}

TEST_F(TracingTest, ATouchStartingOverUiNeverStartsATrace) {
    auto* canvas = MakeOverlayCanvas("canvas", 0);
    MakeButton("button", canvas->sceneObject(), {100, 100});  // over cell (2, 2)
    Down(2, 2);
    EXPECT_FALSE(input->IsTracking());
    // The finger slides off the button onto a free cell. Where the touch began decides for the
    // whole touch, so no trace may start here either.
    MoveTo(2, 1);
    EXPECT_TRUE(Path().empty());
}

TEST_F(TracingTest, AReleaseOverUiCancels) {
    auto* canvas = MakeOverlayCanvas("canvas", 0);
    MakeButton("button", canvas->sceneObject(), {100, 100});
    Trace({{0, 0}, {0, 1}, {0, 2}});
    events.clear();
    Up(2, 2);
    // "cat" would be playable, yet no PlayedWord event may follow: the position of the release
    // outweighs the word.
    EXPECT_EQ(events, (std::vector<std::string>{"SetCurrentPlayedWordText(null)"}));
    EXPECT_TRUE(Path().empty());
    EXPECT_TRUE(drawer->Nodes().empty());
    EXPECT_FALSE(HighlightOn(cells[0][0]));
    EXPECT_FALSE(cells[0][2]->Item()->Selected());
}

TEST_F(TracingTest, ASecondFingerIsIgnored) {
    Trace({{0, 0}, {0, 1}});
    // The second finger makes a full press, drag and release over "t" and "s", cells that would
    // extend "ca" if it were followed. Its release must not end the first finger's trace either.
    engine::InputFeed::Touch(1, engine::TouchPhase::Began, ScreenOfCell(0, 2));
    StepFrame();
    engine::InputFeed::Touch(1, engine::TouchPhase::Moved, ScreenOfCell(0, 3));
    StepFrame();
    engine::InputFeed::Touch(1, engine::TouchPhase::Ended, ScreenOfCell(0, 3));
    StepFrames(2);
    EXPECT_TRUE(input->IsTracking());
    EXPECT_EQ(Path(), CellsAt({{0, 0}, {0, 1}}));
}

TEST_F(TracingTest, AnInvalidReleaseClearsTheDisplayWithoutPlaying) {
    Trace({{0, 0}, {0, 1}});
    events.clear();
    // "ca" is no word, so the release only clears the shown text and spends no word events.
    Up(0, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"SetCurrentPlayedWordText(null)"}));
    EXPECT_FALSE(HighlightOn(cells[0][0]));
    EXPECT_FALSE(cells[0][1]->Item()->Selected());
    EXPECT_EQ(input->CurrentPlayedWord(), nullptr);
    EXPECT_TRUE(drawer->Nodes().empty());
}

TEST_F(TracingTest, AValidReleasePlaysTheWord) {
    Trace({{0, 0}, {0, 1}, {0, 2}});
    events.clear();
    Up(0, 2);
    // The order matters to listeners: the word's text is set before the word starts, and the
    // display is cleared before the word finishes.
    EXPECT_EQ(events, (std::vector<std::string>{"SetCurrentPlayedWordText(cat)", "PlayedWordStarted(cat)",
                                                "SetCurrentPlayedWordText(null)", "ClearTargetWordText",
                                                "PlayedWordFinished(cat)"}));
    EXPECT_TRUE(HighlightOn(cells[0][0]));  // the board takes the tiles over
    EXPECT_TRUE(Path().empty());
    EXPECT_EQ(LevelMovesState::MovesMade(), 1);
}

TEST_F(TracingTest, ARepeatedWordIsRefused) {
    auto played = std::make_shared<PlayedWordDataModel>();
    played->word = "cat";
    // The word is entered in both the score and the moves state by hand, which makes it count as
    // found without tracing it first.
    LevelScoreState::PlayWord(played);
    LevelMovesState::PlayWord(played);
    Trace({{0, 0}, {0, 1}, {0, 2}});
    events.clear();
    Up(0, 2);
    // A refusal raises no PlayedWord events, and its reason comes last, after the target text has
    // been cleared.
    EXPECT_EQ(events, (std::vector<std::string>{"ClearTargetWordText", "WordAlreadyFound(cat)"}));
    EXPECT_FALSE(HighlightOn(cells[0][2]));
}

TEST_F(TracingTest, AWordOfABannedLengthIsRefused) {
    auto level = std::make_shared<LevelDataModel>();
    level->levelConstraints = std::make_shared<LevelConstraintsConfigDataModel>();
    level->levelConstraints->enabled = true;
    level->levelConstraints->constraints = {{"bannedWordLengths", R"({"wordLengths": [4]})"}};
    LevelState::SetActiveLevel(level);
    // This call takes no level, so the active level has to be set before it.
    LevelConstraintsState::ConfigureForLevel();
    // Stops the test early if the constraint wasn't set up; otherwise "cats" would simply be
    // played and the failure would point at the wrong place.
    ASSERT_NE(LevelConstraintsState::Find("bannedWordLengths"), nullptr);
    Trace({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    events.clear();
    Up(0, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"ClearTargetWordText", "LevelConstraintViolatedWordLength(cats)"}));
    EXPECT_FALSE(HighlightOn(cells[0][3]));
}

// Held letters are judged by the rules their release applies, so a word the
// release refuses never shows as playable: no green path, no preview.
TEST_F(TracingTest, HeldLettersAreJudgedAsTheirReleaseWouldBe) {
    enum class Rule { None, LongestThree, CatFound, FourBanned };
    struct Case {
        const char* name;
        Rule rule;
        Cells path;
        WordState expected;
    };
    // A word over the maximum length is Incorrect, while a found or banned word is only
    // PartiallyCorrect. The rows for "cat" show the difference: once found it can't be played
    // again, but adding "s" still makes it a playable "cats".
    const Case cases[] = {
        {"a word within the limits", Rule::LongestThree, {{0, 0}, {0, 1}, {0, 2}}, WordState::Correct},
        {"a word past the longest allowed", Rule::LongestThree, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, WordState::Incorrect},
        {"another word past the longest allowed", Rule::LongestThree, {{0, 0}, {1, 0}, {1, 1}, {1, 2}},
         WordState::Incorrect},
        {"a word already found", Rule::CatFound, {{0, 0}, {0, 1}, {0, 2}}, WordState::PartiallyCorrect},
        {"a longer word over one already found", Rule::CatFound, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, WordState::Correct},
        {"a word of a banned length", Rule::FourBanned, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, WordState::PartiallyCorrect},
        {"a word of an allowed length", Rule::FourBanned, {{0, 0}, {0, 1}, {0, 2}}, WordState::Correct},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = std::make_shared<LevelDataModel>();
        level->levelMinWordLength = 3;
        // A maximum of 3 puts the four-letter "cats" and "core" out of bounds; 8 keeps the length
        // limit out of the way of the other rules.
        level->levelMaxWordLength = c.rule == Rule::LongestThree ? 3 : 8;
        if (c.rule == Rule::FourBanned) {
            level->levelConstraints = std::make_shared<LevelConstraintsConfigDataModel>();
            level->levelConstraints->enabled = true;
            level->levelConstraints->constraints = {{"bannedWordLengths", R"({"wordLengths": [4]})"}};
        }
        GameState::SetGameMode(GameMode::Level);
        LevelState::SetActiveLevel(level);
        // Runs for every case and not just the banned one, so the constraints follow the level of
        // the current case.
        LevelConstraintsState::ConfigureForLevel();
        if (c.rule == Rule::CatFound) {
            auto played = std::make_shared<PlayedWordDataModel>();
            played->word = "cat";
            LevelScoreState::PlayWord(played);
            LevelMovesState::PlayWord(played);
        }

        Trace(c.path);
        const auto [row, column] = c.path.back();
        EXPECT_EQ(input->HeldWordState(), c.expected);
        EXPECT_EQ(HighlightOf(cells[row][column]), c.expected);
        // The preview must show for Correct and for no other state, so one comparison covers both
        // directions.
        EXPECT_EQ(preview->ShownWord() != nullptr, c.expected == WordState::Correct);
        // A refused word is released and spends nothing; a playable one is
        // let go of first, keeping the board for the next case.
        const int movesBefore = LevelMovesState::MovesMade();
        if (c.expected == WordState::Correct) input->CancelTracking();
        Up(row, column);
        // Both ways out, cancelling and a refused release, must leave no held state behind.
        EXPECT_EQ(input->HeldWordState(), WordState::None);
        // Compared with the count taken just before the release, because the CatFound setup has
        // entered a word in the moves state itself.
        EXPECT_EQ(LevelMovesState::MovesMade(), movesBefore);
        StepFrames(3);
        // A "cat" found in one case must not carry over: the last row expects the same word to be
        // Correct again.
        LevelScoreState::ResetBeforeGameplay();
    }
}

TEST_F(TracingTest, AValidationFailureOnReleaseIsLoggedAndCancels) {
    Trace({{0, 0}, {0, 1}, {0, 2}});
    // The hand is removed after tracing, so the trace itself was judged normally and only the
    // check on release fails.
    InvisibleHandState::CurrentInvisibleHand = nullptr;
    events.clear();
    Up(0, 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "CurrentInvisibleHand doesn't exist. Cannot validate words."));
    // The valid "cat" isn't played. The events match those of a cancelled trace, so the display
    // doesn't stay stuck on the word.
    EXPECT_EQ(events, (std::vector<std::string>{"SetCurrentPlayedWordText(null)"}));
    EXPECT_TRUE(Path().empty());
    EXPECT_TRUE(drawer->Nodes().empty());
    EXPECT_EQ(preview->ShownWord(), nullptr);
    EXPECT_FALSE(HighlightOn(cells[0][0]));
}

TEST_F(TracingTest, ACellThatLosesItsLetterEmptiesThePathAtTheNextHit) {
    Trace({{0, 0}, {0, 1}, {0, 2}});
    // The letter is taken from the middle of the path, and nothing reacts until the next cell is
    // hit. With it in place, the move below would have made "cats".
    cells[0][1]->Item()->TileData()->letterData.reset();
    MoveTo(0, 3);  // the path is gone, so "s" alone starts a new one
    EXPECT_EQ(Path(), CellsAt({{0, 3}}));
    EXPECT_EQ(input->VisitedTiles().size(), 1u);
    EXPECT_EQ(drawer->Nodes().size(), 1u);
    EXPECT_EQ(jostle->Cells().size(), 1u);
    EXPECT_FALSE(cells[0][0]->Item()->Selected());
    EXPECT_FALSE(HighlightOn(cells[0][2]));
}

TEST_F(TracingTest, AnElementForbiddingInputCancelsTheTraceAndBlocksNewOnes) {
    Trace({{0, 0}, {0, 1}});
    auto element = std::make_shared<const DynamicGameElementDataModel>(
        DynamicGameElementDataModel{"Blocking", false, true, false});
    RegisterDynamicGameElementCmd::Execute(element, true);
    // No frame is stepped between registering the element and this check, so the cancel has to
    // happen within the command.
    EXPECT_FALSE(input->IsTracking());
    EXPECT_TRUE(Path().empty());
    EXPECT_FALSE(input->TrackingAllowed());
    // The finger is still down after the cancel, so it is lifted first to make the next press a
    // new touch.
    Up(0, 1);
    Down(0, 0);
    EXPECT_FALSE(input->IsTracking());
    // Passing false for the same element withdraws it, and tracing is allowed again at once.
    RegisterDynamicGameElementCmd::Execute(element, false);
    EXPECT_TRUE(input->TrackingAllowed());
}

TEST_F(TracingTest, TutorialPathsOffTheTargetWordAreIncorrect) {
    GameState::SetGameMode(GameMode::Tutorial);
    auto step = std::make_shared<TutorialStepDataModel>();
    step->targetWord = "core";
    TutorialState::CurrentTutorialData = std::make_shared<TutorialDataModel>();
    TutorialState::CurrentTutorialData->tutorialSteps = {step};
    Trace({{0, 0}, {0, 1}});  // "ca" starts "cat", not "core"
    EXPECT_EQ(HighlightOf(cells[0][1]), WordState::Incorrect);
    // Backs up to "c" first. (1, 0) also touches (0, 1), so going there directly would spell
    // "cao".
    MoveTo(0, 0);
    MoveTo(1, 0);  // "co"
    EXPECT_EQ(HighlightOf(cells[1][0]), WordState::PartiallyCorrect);
}

TEST_F(TracingTest, DragSoundsClimbAndDescendWithTheWord) {
    Trace({{0, 0}, {0, 1}, {0, 2}});
    MoveTo(0, 1);
    // The number in the sound follows the length of the word: one, two and three letters on the
    // way up, then "drag02" again when the step back leaves two.
    EXPECT_EQ(sound.Played(), (std::vector<std::string>{"drag01", "drag02", "drag03", "drag02"}));
}

}  // namespace
}  // namespace lexiburst::test
