/*
 * Exercises the combo that successive long words build: its states, score bonus, events, and how
 * it resumes from a saved session. The combo lives in static state, which the fixture gives a
 * config while recording three kinds of event in one list. Most tests play words of a chosen
 * length and read the bonus off the word's score; others set the combo or its state directly. The
 * level's config and the saved session come from other shared services, and both have to be in
 * place before ConfigureForLevel is called, because it reads them.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/board/use_word_game_config.h"
#include "board/combo/combo_state.h"
#include "board/model/played_word_data_model.h"
#include "board/model/tile_cell_data.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/progression/level_progression_service.h"
#include "round/stats/game_stats.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {
namespace {

// Letters and path cells grow together, so both measures give the same length. Zero tiles give an
// empty path and an empty text, used below as a word that must not count.
std::shared_ptr<PlayedWordDataModel> WordOfLength(int tiles, int score = 10) {
    auto word = std::make_shared<PlayedWordDataModel>();
    for (int i = 0; i < tiles; ++i) {
        auto cell = std::make_shared<TileCellData>();
        cell->SetPosition(0, i);
        word->wordPath.push_back(cell);
        word->word += 'a';
    }
    word->score = score;
    return word;
}

// Words of at least 5 tiles count. With the defaults the second counted word activates the combo,
// and the second short word in a row ends an active one. The factors are indexed by the combo, and
// the last one serves all higher combos.
std::shared_ptr<ComboConfigDataModel> Config(int comboBeforeActivation = 2, int movesBeforeReset = 2,
                                             std::vector<int> factors = {0, 10, 20, 30}, int cap = 1000) {
    auto config = std::make_shared<ComboConfigDataModel>();
    config->enabled = true;
    config->minWordLengthForCombo = 5;
    config->comboBeforeActivation = comboBeforeActivation;
    config->movesBeforeComboResets = movesBeforeReset;
    config->scorePerComboLevel = std::move(factors);
    config->maxScoreFromCombo = cap;
    return config;
}

class ComboStateTest : public EngineTest {
protected:
    void SetUp() override {
        ComboState::CurrentConfig = Config();
        // The three handlers append to one list, so tests can check the order across events.
        // States are recorded as numbers: 0 is None, 1 Activating and 2 Activated.
        ComboEvents::ComboProgressionStateChanged.Add(
            [this](ComboActivationState state) { events.push_back("state " + std::to_string(static_cast<int>(state))); });
        ComboEvents::ComboProgressed.Add([this](int combo, const std::shared_ptr<PlayedWordDataModel>&, bool highest) {
            events.push_back("progressed " + std::to_string(combo) + (highest ? " highest" : ""));
        });
        ComboEvents::ComboHighscoreProgressed.Add(
            [this](int combo) { events.push_back("highscore " + std::to_string(combo)); });
    }

    // Plays a word of the length and returns the bonus it earned.
    int Play(int tiles) {
        auto word = WordOfLength(tiles);
        ComboState::PlayWord(word);
        // WordOfLength gives the word 10 points by default, so what is left is the bonus.
        return word->score - 10;
    }

    std::vector<std::string> events;
};

TEST_F(ComboStateTest, TwoCountedWordsArmThenActivateAndPay) {
    EXPECT_EQ(Play(5), 0);
    EXPECT_EQ(ComboState::CurrentCombo(), 1);
    EXPECT_EQ(ComboState::ActivationState(), ComboActivationState::Activating);

    // Combo 2 selects the factor at index 2, which is 20, and multiplies it by the combo: 40
    // points.
    EXPECT_EQ(Play(6), 2 * 20);
    EXPECT_EQ(ComboState::CurrentCombo(), 2);
    EXPECT_EQ(ComboState::ActivationState(), ComboActivationState::Activated);
    EXPECT_EQ(ComboState::HighestCombo, 2);
    EXPECT_EQ(GameStats::RoundStatsData.maxCombo, 2);
    // The first word only changes the state. The second activates the combo, and then the
    // highscore event comes before the progress event.
    EXPECT_EQ(events, (std::vector<std::string>{"state 1", "state 2", "highscore 2", "progressed 2 highest"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[ComboState][PlayWord][LX-557] -> _currentCombo: 2"));
}

// Arming has no tolerance: one word below 5 tiles drops the combo from 1 to 0 at once.
TEST_F(ComboStateTest, ShortWordWhileArmingResetsTheCombo) {
    Play(5);
    EXPECT_EQ(Play(4), 0);
    EXPECT_EQ(ComboState::ActivationState(), ComboActivationState::None);
    EXPECT_EQ(ComboState::CurrentCombo(), 0);
    // A short word with no combo running changes nothing.
    events.clear();
    Play(3);
    EXPECT_TRUE(events.empty());
}

TEST_F(ComboStateTest, ActiveComboToleratesShortWordsThenResets) {
    Play(5);
    Play(5);
    EXPECT_EQ(Play(4), 2 * 20);  // tolerated: still pays the current combo
    EXPECT_EQ(ComboState::ActivationState(), ComboActivationState::Deactivating);
    EXPECT_EQ(ComboState::CurrentCombo(), 2);

    // The second short word reaches the limit of 2, so it pays nothing and resets the combo. The
    // highest combo outlives the reset.
    EXPECT_EQ(Play(4), 0);
    EXPECT_EQ(ComboState::ActivationState(), ComboActivationState::None);
    EXPECT_EQ(ComboState::CurrentCombo(), 0);
    EXPECT_EQ(ComboState::HighestCombo, 2);
}

TEST_F(ComboStateTest, CountedWordWhileDeactivatingArmsAgainKeepingTheCombo) {
    Play(5);
    Play(5);
    Play(4);
    events.clear();
    // The word raises the combo to 3 but puts it back into arming, and a word that leaves the
    // combo arming earns nothing.
    EXPECT_EQ(Play(5), 0);
    EXPECT_EQ(ComboState::ActivationState(), ComboActivationState::Activating);
    EXPECT_EQ(ComboState::CurrentCombo(), 3);
    // Combo 4 lies past the last factor index, 3, so the last factor applies: 4 * 30 = 120.
    EXPECT_EQ(Play(5), 4 * 30);
    EXPECT_EQ(ComboState::ActivationState(), ComboActivationState::Activated);
    // Combo 3 beat the earlier highest of 2 but raised no event, since it was reached while
    // arming.
    EXPECT_EQ(events, (std::vector<std::string>{"state 1", "state 2", "highscore 4", "progressed 4 highest"}));
}

TEST_F(ComboStateTest, NothingCountsWithoutAnEnabledConfigOrAWord) {
    ComboState::CurrentConfig->enabled = false;
    Play(6);
    ComboState::CurrentConfig.reset();
    Play(6);
    // A working config is put back so that the null word and the empty path are ignored for their
    // own sake.
    ComboState::CurrentConfig = Config();
    ComboState::PlayWord(nullptr);
    ComboState::PlayWord(WordOfLength(0));
    EXPECT_EQ(ComboState::CurrentCombo(), 0);
    EXPECT_TRUE(events.empty());
}

// Calls the scoring step alone, with the combo set directly and no word played. Combo 3 pays 3 *
// 30 = 90, under its cap of 100; combo 6 uses the last factor and pays 6 * 30 = 180, or 100 when
// capped. An empty factor list and a combo of zero or less pay nothing.
TEST_F(ComboStateTest, BonusTable) {
    // combo, factors, cap, expected bonus
    const std::vector<std::tuple<int, std::vector<int>, int, int>> cases{
        {1, {0, 10, 20, 30}, 1000, 10},  {3, {0, 10, 20, 30}, 100, 90},   {6, {0, 10, 20, 30}, 1000, 180},
        {6, {0, 10, 20, 30}, 100, 100},  {6, {}, 1000, 0},                {0, {0, 10, 20, 30}, 1000, 0},
        {-2, {0, 10, 20, 30}, 1000, 0},
    };
    for (const auto& [combo, factors, cap, expected] : cases) {
        ComboState::CurrentConfig = Config(2, 2, factors, cap);
        ComboState::SetCurrentCombo(combo);
        auto word = WordOfLength(5, 7);
        ComboState::AddScoreForCurrentCombo(word);
        // The bonus is added to the 7 points the word already has.
        EXPECT_EQ(word->score, 7 + expected) << "combo " << combo << " cap " << cap;
    }
}

// Zeroing hangs on the change to None, not on being in None: asking for None again leaves the
// combo at 4 and raises no event.
TEST_F(ComboStateTest, ChangingStateRestartsTheCounterAndNoneZeroesTheCombo) {
    ComboState::SetCurrentCombo(4);
    ComboState::ChangeActivationState(ComboActivationState::None);  // unchanged: nothing
    EXPECT_EQ(ComboState::CurrentCombo(), 4);
    EXPECT_TRUE(events.empty());
    ComboState::ChangeActivationState(ComboActivationState::Activated);
    ComboState::ChangeActivationState(ComboActivationState::None);
    EXPECT_EQ(ComboState::CurrentCombo(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"state 2", "state 0"}));
}

TEST_F(ComboStateTest, ConfigureForLevelTakesTheConfigAndASavedCombo) {
    auto wordGame = std::make_shared<WordGameConfigDataModel>();
    wordGame->comboConfig = Config(1);
    test::UseWordGameConfig(wordGame);
    // A leftover value: the highest combo has to start from 0 again, even though a combo of 3 is
    // restored.
    ComboState::HighestCombo = 9;

    auto session = std::make_shared<SessionLevelProgressionDataModel>();
    session->combo = 3;
    session->comboActivationState = static_cast<int>(ComboActivationState::Activated);
    LevelProgressionService::ProgressionData()->sessionLevelProgression = session;

    ComboState::ConfigureForLevel();
    EXPECT_EQ(ComboState::CurrentConfig, wordGame->comboConfig);
    EXPECT_EQ(GetComboConfigQry::Execute(), wordGame->comboConfig);
    EXPECT_EQ(ComboState::CurrentCombo(), 3);
    EXPECT_EQ(ComboState::HighestCombo, 0);
    EXPECT_EQ(ComboState::ActivationState(), ComboActivationState::Activated);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[LX-557] - Loaded Combo: 3"));
    // Restoring a saved state is not progress, so listeners hear nothing.
    EXPECT_TRUE(events.empty());

    // The restored combo goes on from its saved value.
    EXPECT_EQ(Play(5), 4 * 30);
    EXPECT_EQ(ComboState::ActivationState(), ComboActivationState::Activated);

    // With neither session nor config, the restored combo and the earlier config both have to go.
    LevelProgressionService::ProgressionData()->sessionLevelProgression = nullptr;
    test::UseWordGameConfig(nullptr);
    ComboState::ConfigureForLevel();
    EXPECT_EQ(ComboState::CurrentCombo(), 0);
    EXPECT_EQ(ComboState::CurrentConfig, nullptr);
    EXPECT_EQ(ComboState::ActivationState(), ComboActivationState::None);
}

// A round stopped after some words and resumed pays the next words what the
// uninterrupted round pays them, wherever its combo stood when it was saved.
TEST_F(ComboStateTest, AResumedRoundPaysAsTheUninterruptedOne) {
    struct Case {
        std::vector<int> before;  // word lengths played before the stop
        bool keptActivation;      // a save that kept the arming state
    };
    const std::vector<int> after = {6, 3, 5, 7, 3, 3, 5};
    // The saves that kept the state cover arming, an active combo and short words after it. The
    // count-only saves leave out the last kind: {5, 6} and {5, 6, 3} both stand at combo 2, so the
    // count cannot tell them apart.
    const Case cases[] = {
        {{5}, true},       {{5, 6}, true},       {{5, 6, 3}, true},   {{5, 6, 3, 3}, true},
        {{5, 6, 7}, true}, {{5}, false},         {{5, 6}, false},     {{5, 6, 7}, false},
    };
    auto wordGame = std::make_shared<WordGameConfigDataModel>();
    // A limit of 3 short words instead of 2 gives the run of short words more steps, so the saved
    // moves counter matters as well as the state.
    wordGame->comboConfig = Config(2, 3);
    test::UseWordGameConfig(wordGame);
    for (const Case& c : cases) {
        std::string label = c.keptActivation ? "kept:" : "count only:";
        for (int length : c.before) label += " " + std::to_string(length);
        SCOPED_TRACE(label);

        // Both runs begin with no session and a fresh configure, so nothing carries over from the
        // previous case or run.
        LevelProgressionService::ProgressionData()->sessionLevelProgression = nullptr;
        ComboState::ConfigureForLevel();
        for (int length : c.before) Play(length);
        std::vector<int> uninterrupted;
        for (int length : after) uninterrupted.push_back(Play(length));

        LevelProgressionService::ProgressionData()->sessionLevelProgression = nullptr;
        ComboState::ConfigureForLevel();
        // The first run has moved the shared combo past the stop, so the words before it are
        // played again to get back there.
        for (int length : c.before) Play(length);
        auto session = std::make_shared<SessionLevelProgressionDataModel>();
        session->combo = ComboState::CurrentCombo();
        // When this is skipped, the state has to be worked out from the count: 1 is below the
        // activation count of 2 and still arming, while 2 and 3 are active.
        if (c.keptActivation) {
            session->comboActivationState = static_cast<int>(ComboState::ActivationState());
            session->comboMovesCounter = ComboState::MovesCounter();
        }
        // The session goes in before ConfigureForLevel, which would otherwise start the combo from
        // zero.
        LevelProgressionService::ProgressionData()->sessionLevelProgression = session;
        ComboState::ConfigureForLevel();
        std::vector<int> resumed;
        for (int length : after) resumed.push_back(Play(length));
        EXPECT_EQ(resumed, uninterrupted);
    }
    LevelProgressionService::ProgressionData()->sessionLevelProgression = nullptr;
    test::UseWordGameConfig(nullptr);
}

}  // namespace
}  // namespace lexiburst::test
