#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "board/combo/combo_state.h"
#include "board/events/game_events.h"
#include "board/generation/board_generator.h"
#include "board/generation/mechanic_spawn_queries.h"
#include "board/input/gameplay_tile_input_manager.h"
#include "board/moves/level_moves_state.h"
#include "board/play/create_played_word_qry.h"
#include "board/play/get_best_word_today_qry.h"
#include "board/play/play_word_cmd.h"
#include "board/play/played_word_board.h"
#include "board/scoring/level_score_state.h"
#include "board/tiles/tile_cell.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "tests/mechanics/mechanics_test_helpers.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/level_end/check_level_end_conditions_cmd.h"
#include "round/missions/calculate_played_word_potential_mission_contribution_cmd.h"
#include "tests/board/tiles_test_helpers.h"

namespace lexiburst::test {
namespace {

// Lays the letters out along row 0, one column each. The score and the two multipliers all differ,
// so a final score tells which factor was used: 10 for none, 20 for the word multiplier, 30 for
// the total.
std::shared_ptr<PlayedWordDataModel> Word(const std::string& letters, int score = 10) {
    auto word = std::make_shared<PlayedWordDataModel>();
    word->word = letters;
    for (std::size_t i = 0; i < letters.size(); ++i)
        word->wordPath.push_back(MakeRecord(0, static_cast<int>(i), std::string(1, letters[i])));
    word->score = score;
    word->wordMultiplier = 2;
    word->multiplier = 3;
    return word;
}

// A board whose clear takes three frames and is written to the list.
class SlowBoard : public IPlayedWordBoard {
public:
    // Only a reference is kept, so the list has to outlive every use of the board; the fixture
    // owns it.
    explicit SlowBoard(std::vector<std::string>& steps) : steps(steps) {}
    // Adds one fixed cell, which lets a test tell whether the board was asked for extra cells at
    // all.
    void CollectExtraClearedCells(const std::shared_ptr<PlayedWordDataModel>& word) override {
        word->extraClearedCells.push_back(MakeRecord(4, 4, "z"));
    }
    // The first entry is written before the wait, so it is in the list as soon as the command
    // returns. The word is taken by value, which keeps it alive in the coroutine across the three
    // frames.
    engine::Routine PlayWord(std::shared_ptr<PlayedWordDataModel> word) override {
        steps.push_back("board.PlayWord(" + word->word + ")");
        co_await engine::WaitForFrames{3};
        steps.push_back("board.done");
    }
    std::vector<std::string>& steps;
};

class PlayWordCmdTest : public EngineTest {
protected:
    void SetUp() override {
        GameState::SetGameMode(GameMode::Level);
        PlayedWordBoard::Set(std::make_shared<SlowBoard>(steps));
        GameEvents::PlayedWordStarted.Add([this](const auto& w) { steps.push_back("PlayedWordStarted(" + w->word + ")"); });
        GameEvents::ScoreAdded.Add([this](int points) { steps.push_back("ScoreAdded(" + std::to_string(points) + ")"); });
        GameEvents::MovesModified.Add([this] { steps.push_back("MovesModified"); });
        // The turn passes null here to clear the text, so the handler must not dereference the
        // word unchecked.
        GameEvents::SetCurrentPlayedWordText.Add([this](const auto& w) {
            steps.push_back("SetCurrentPlayedWordText(" + (w ? w->word : std::string("null")) + ")");
        });
        GameEvents::ClearTargetWordText.Add([this] { steps.push_back("ClearTargetWordText"); });
        // The suffix is decided at the moment the event fires. A finishing event raised before the
        // level-end check would therefore produce a different string and fail the comparison.
        GameEvents::PlayedWordFinished.Add([this](const auto& w) {
            steps.push_back("PlayedWordFinished(" + w->word + ")" + (levelEndChecked ? " after level-end check" : ""));
        });
        // Replaces the real check, so no level has to be set up. The flag it sets is what the
        // finishing handler reads.
        CheckLevelEndConditionsCmd::SetImplementation([this] {
            levelEndChecked = true;
            steps.push_back("CheckLevelEndConditions");
        });
        // This is the object the command updates: tests seed old records through it and read the
        // new ones back from it.
        stats = PlayerStatsProgressionService::ProgressionData();

        // With these values a single word of three letters or more reaches combo 1, which adds 10
        // points. A word from the helper then ends at 10 + 10 = 20.
        auto combo = std::make_shared<ComboConfigDataModel>();
        combo->enabled = true;
        combo->minWordLengthForCombo = 3;
        combo->comboBeforeActivation = 1;
        combo->movesBeforeComboResets = 1;
        combo->scorePerComboLevel = {0, 10};
        combo->maxScoreFromCombo = 100;
        ComboState::CurrentConfig = combo;
    }

    // Plays the word and steps frames until its turn has finished.
    void PlayAndFinish(const std::shared_ptr<PlayedWordDataModel>& word) {
        // The started event is recorded before Execute returns, so a finishing entry left by an
        // earlier turn is no longer last and cannot end the wait early. The 20 frames leave room
        // beyond the board's three. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        PlayWordCmd::Execute(word);
        ASSERT_TRUE(StepUntil([&] { return !steps.empty() && steps.back().starts_with("PlayedWordFinished"); }, 20));
    }

    // Shared by the board and the event handlers, and never cleared during a test, so a second
    // turn appends to the first.
    std::vector<std::string> steps;
    bool levelEndChecked = false;
    static bool StatsSavePending() { return PlayerStatsProgressionService::ProgressionService().SavePending(); }

    std::shared_ptr<PlayerStatsProgressionDataModel> stats;
};

// Pins the whole sequence of one turn. Score and moves are updated before the level-end check, so
// that check sees the turn's result, and the word texts are cleared before the finishing event.
TEST_F(PlayWordCmdTest, TheTurnRunsItsStepsInOrderAndFinishesAfterTheLevelEndCheck) {
    engine::SceneObject::Create("TileInput")->AddComponent<GameplayTileInputManager>();
    PlayWordCmd::Execute(nullptr);  // none does nothing
    EXPECT_TRUE(steps.empty());
    auto word = Word("cat");
    PlayWordCmd::Execute(word);
    // Nothing later than the board call may appear yet: the command has returned, but the turn is
    // waiting for the board's three frames.
    EXPECT_EQ(steps, (std::vector<std::string>{"PlayedWordStarted(cat)", "board.PlayWord(cat)"}));
    ASSERT_TRUE(StepUntil([&] { return steps.back().starts_with("PlayedWordFinished"); }, 20));
    EXPECT_EQ(steps, (std::vector<std::string>{"PlayedWordStarted(cat)", "board.PlayWord(cat)", "board.done",
                                             "ScoreAdded(20)", "MovesModified", "CheckLevelEndConditions",
                                             "SetCurrentPlayedWordText(null)", "ClearTargetWordText",
                                             "PlayedWordFinished(cat) after level-end check"}));
    // Combo 1 pays 1 x 10 before the final score is taken.
    EXPECT_EQ(word->FinalScore, 20);
    // The level score receives the final score with the combo included, not the base score of 10.
    EXPECT_EQ(LevelScoreState::CurrentScore(), 20);
    EXPECT_EQ(LevelMovesState::MovesMade(), 1);
    EXPECT_TRUE(StatsSavePending());
}

// Each mode runs a full turn. Moves and statistics change in all four, while combo and level score
// change in the two level modes only.
TEST_F(PlayWordCmdTest, OnlyLevelModesCountComboAndLevelScore) {
    // mode, combo and level score change
    const std::vector<std::tuple<GameMode, bool>> cases{
        {GameMode::Level, true}, {GameMode::CustomLevel, true}, {GameMode::Classic, false}, {GameMode::Tutorial, false}};
    for (const auto& [mode, counted] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameState::SetGameMode(mode);
        // Takes the combo back to 0. Without this the CustomLevel turn would start from the combo
        // of 1 that the Level turn left behind, and the expected 1 would be wrong.
        ComboState::ChangeActivationState(ComboActivationState::None);
        // Score and moves carry over from one case to the next, so the checks below compare
        // differences rather than totals.
        const int scoreBefore = LevelScoreState::CurrentScore();
        const int movesBefore = LevelMovesState::MovesMade();
        // Saves what the previous turn left pending, so that a pending save seen afterwards comes
        // from this turn.
        PlayerStatsProgressionService::ProgressionService().ForceSave();
        // The mode number makes each word unique. A word already found in the level scores nothing
        // the second time, and the statistics check needs a word this turn alone could have added.
        auto word = Word("cat" + std::to_string(static_cast<int>(mode)));
        PlayAndFinish(word);
        EXPECT_EQ(ComboState::CurrentCombo(), counted ? 1 : 0);
        EXPECT_EQ(word->FinalScore, counted ? 20 : 10);
        EXPECT_EQ(LevelScoreState::CurrentScore() - scoreBefore, counted ? 20 : 0);
        EXPECT_EQ(LevelMovesState::MovesMade(), movesBefore + 1);
        EXPECT_TRUE(StatsSavePending());
        EXPECT_TRUE(stats->wordsPlayed.contains(word->word));
    }
}

// An exception in the level-end step is logged and the turn still raises its finishing event. The
// replacement never sets the flag, so the expected text has no suffix.
TEST_F(PlayWordCmdTest, AThrowingStepStillFinishesTheTurn) {
    CheckLevelEndConditionsCmd::SetImplementation([] { throw std::runtime_error("level end broke"); });
    PlayAndFinish(Word("cat"));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Exception, "level end broke"));
    EXPECT_EQ(steps.back(), "PlayedWordFinished(cat)");
}

// Both switches must be on before anything is multiplied. The third then picks the factor: 10 x 3
// = 30 with the total multiplier, 10 x 2 = 20 with the word multiplier.
TEST_F(PlayWordCmdTest, FinalScoreFollowsTheMultiplierConfiguration) {
    // enabled, multipliesScore, scoreUsesTotalMultiplier, expected (score 10, word x2, total x3)
    const std::vector<std::tuple<bool, bool, bool, int>> cases{
        {true, true, true, 30}, {true, true, false, 20}, {true, false, true, 10}, {false, true, true, 10}};
    for (const auto& [enabled, multiplies, total, expected] : cases) {
        auto config = std::make_shared<MultiplierConfigDataModel>();
        config->enabled = enabled;
        config->multipliesScore = multiplies;
        config->scoreUsesTotalMultiplier = total;
        test::UseMechanicConfigs({config});
        auto word = Word("cat");
        PlayWordCmd::CalculateFinalScore(*word);
        EXPECT_EQ(word->FinalScore, expected);
    }
    // Having no mechanic configuration at all must behave like a disabled one and leave the score
    // at 10.
    MechanicsConfigState::mechanicsConfig = nullptr;
    auto word = Word("cat");
    PlayWordCmd::CalculateFinalScore(*word);
    EXPECT_EQ(word->FinalScore, 10);
}

// A configuration that can spawn by default, so each test entry has to spoil just one condition to
// be left out.
class SpawnConfig : public BaseLevelMechanicConfigDataModel {
public:
    SpawnConfig(lexiburst::MechanicType type, int minLength, bool queue = true) : type(type) {
        enabled = true;
        spawnConfig = std::make_shared<MechanicSpawningConfigDataModel>();
        spawnConfig->enabled = true;
        spawnConfig->queueSpawnFromPlayedWordLength = queue;
        spawnConfig->queueSpawnMinWordLength = minLength;
    }
    // The enum needs its namespace here because the method of the same name hides it inside the
    // class.
    lexiburst::MechanicType MechanicType() const override { return type; }
    lexiburst::MechanicType type;
};

// Ice is the one type switched off for the level. The allowed amount and the probability are both
// 0, yet spawns are still queued, so earning one by word length does not depend on them.
class FakeSpawnQueries : public IMechanicSpawnQueries {
public:
    std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> MechanicConfigs() const override { return configs; }
    bool IsSpawnEnabledForLevel(MechanicType type) const override { return type != MechanicType::Ice; }
    int GetMechanicSpawnAmountAllowed(const BoardMechanicAmountsContainer&, MechanicType,
                                      const MechanicSpawningConfigDataModel&) const override {
        return 0;
    }
    float CalculateMechanicSpawnProbability(MechanicType, const MechanicSpawningConfigDataModel&,
                                            const BoardMechanicAmountsContainer&) const override {
        return 0.0f;
    }
    int CalculateMechanicSpawnValue(MechanicType) const override { return 2; }
    std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> configs;
};

// The minimum length is inclusive: five letters queue nothing at a minimum of 6, six letters do.
// Box and Ice ask for only 3, so length cannot be what keeps them out; the disabled configuration
// and the level switch do.
TEST_F(PlayWordCmdTest, LongWordsQueueTheSpawnsTheyEarn) {
    auto* generator = engine::SceneObject::Create("Generator")->AddComponent<BoardGenerator>();
    auto queries = std::make_shared<FakeSpawnQueries>();
    auto disabled = std::make_shared<SpawnConfig>(MechanicType::Box, 3);
    disabled->enabled = false;
    // The order matters, because the queued spawns are expected in the order of their
    // configurations. The null entry must be skipped.
    queries->configs = {std::make_shared<SpawnConfig>(MechanicType::Multiplier, 6),
                        std::make_shared<SpawnConfig>(MechanicType::ExtraMove, 6),
                        std::make_shared<SpawnConfig>(MechanicType::Apple, 6, false),  // not from word length
                        std::make_shared<SpawnConfig>(MechanicType::Ice, 3),           // not spawned in this level
                        disabled, nullptr};
    MechanicSpawnQueries::Set(queries);

    PlayWordCmd::QueueMechanicSpawnsFromPlayedWord(*Word("crate"));
    EXPECT_TRUE(generator->queuedMechanicsToSpawn.empty());
    PlayWordCmd::QueueMechanicSpawnsFromPlayedWord(*Word("crates"));
    ASSERT_EQ(generator->queuedMechanicsToSpawn.size(), 2u);
    EXPECT_EQ(generator->queuedMechanicsToSpawn[0]->type, MechanicType::Multiplier);
    EXPECT_EQ(generator->queuedMechanicsToSpawn[1]->type, MechanicType::ExtraMove);
    // The value comes from the spawn queries, which answer 2 for every type.
    EXPECT_EQ(generator->queuedMechanicsToSpawn[1]->value, 2);
}

// On equal length the letter scores decide: zap is worth 10 + 1 + 3 = 14 and cat 3 + 1 + 1 = 5, so
// zap wins from either side. cat and act tie at 5, and then the new word is taken.
TEST(GetBestWordTodayQryTest, LongerWinsThenHigherScoreThenTheNewWord) {
    // current, new, expected
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"", "cat", "cat"},          {"cats", "cat", "cats"}, {"cat", "cats", "cats"},
        {"cat", "zap", "zap"},       {"zap", "cat", "zap"},   {"cat", "act", "act"},
    };
    for (const auto& [current, newWord, expected] : cases)
        EXPECT_EQ(GetBestWordTodayQry::Execute(current, newWord), expected) << current << " vs " << newWord;
}

// The overall longest word and a period's best word follow different rules. zaps ties with quiz in
// length and leaves the overall record alone, but beats cats for the day with 15 letter points
// against 6.
TEST_F(PlayWordCmdTest, PlayerStatisticsKeepTheRecordsOfEveryPeriod) {
    stats->longestWordPlayed = "quiz";
    stats->highestScorePlayed = 50;
    stats->highestCombo = 1;
    stats->dailyStats.longestWordPlayed = "cats";
    // The word does not carry the combo; the statistics read it from the combo state, so it has to
    // be set before the update.
    ComboState::SetCurrentCombo(3);

    auto word = Word("zaps");
    // Set by hand because the scoring step is not run here. 40 stays below the overall 50 but is
    // the day's highest.
    word->FinalScore = 40;
    PlayWordCmd::UpdatePlayerStats(*word);
    EXPECT_TRUE(stats->wordsPlayed.contains("zaps"));
    EXPECT_EQ(stats->longestWordPlayed, "quiz");  // same length does not replace the overall record
    EXPECT_EQ(stats->highestScorePlayed, 50);
    EXPECT_EQ(stats->highestCombo, 3);
    // ... but a period's best word takes it on a higher word score.
    EXPECT_EQ(stats->dailyStats.longestWordPlayed, "zaps");
    EXPECT_EQ(stats->dailyStats.highestScorePlayed, 40);
    EXPECT_EQ(stats->dailyStats.highestScoreWordPlayed, "zaps");
    EXPECT_EQ(stats->yearlyStats.highestCombo, 3);
    EXPECT_TRUE(StatsSavePending());
}

// The three updates build on each other. quiz has more letter points than zaps, 22 against 15,
// which shows that score plays no part when the lengths are equal.
TEST_F(PlayWordCmdTest, OnlyAStrictlyLongerWordBecomesTheLongestWordPlayed) {
    stats->longestWordPlayed = "cat";
    auto longer = Word("zaps");
    PlayWordCmd::UpdatePlayerStats(*longer);
    EXPECT_EQ(stats->longestWordPlayed, "zaps");
    auto sameLength = Word("quiz");
    PlayWordCmd::UpdatePlayerStats(*sameLength);
    EXPECT_EQ(stats->longestWordPlayed, "zaps");
    auto shorter = Word("at");
    PlayWordCmd::UpdatePlayerStats(*shorter);
    EXPECT_EQ(stats->longestWordPlayed, "zaps");
}

// Null cells and cells without a letter are skipped without breaking the word, so four traced
// entries give the two letters c and t.
TEST_F(PlayWordCmdTest, CreatePlayedWordTakesTheTracedTilesInOrder) {
    TileCell* c = MakeCell(0, 0);
    c->Initialise(MakeRecord(0, 0, "c"));
    TileCell* empty = MakeCell(0, 1);
    empty->Initialise(MakeRecord(0, 1, std::nullopt));
    TileCell* t = MakeCell(0, 2);
    t->Initialise(MakeRecord(0, 2, "t"));
    auto word = CreatePlayedWordQry::Execute({c, empty, nullptr, t}, true, true);
    EXPECT_EQ(word->word, "ct");
    ASSERT_EQ(word->wordPath.size(), 2u);
    EXPECT_NE(word->wordPath[0], c->Data());  // clones, not the live records
    EXPECT_EQ(word->wordPath[1]->column, 2);
    EXPECT_EQ(word->extraClearedCells.size(), 1u);
    // The letter table would give c and t 3 + 1 = 4, so this 2 is not looked up from the letters.
    EXPECT_EQ(word->wordScore, 2);
    EXPECT_TRUE(word->potentialWordPathLetterMissionContribution.has_value());

    // With both flags off, the word is built without asking for extra cells or working out a
    // mission contribution.
    auto preview = CreatePlayedWordQry::Execute({c}, false, false);
    EXPECT_TRUE(preview->extraClearedCells.empty());
    EXPECT_FALSE(preview->potentialWordPathLetterMissionContribution.has_value());
}

}  // namespace
}  // namespace lexiburst::test
