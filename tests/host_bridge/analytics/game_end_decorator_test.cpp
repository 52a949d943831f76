/*
 * Checks what the game-end decorator adds to a Game_End payload from missions, power-up counts,
 * the active level's starting board, and the session's words and economy. Those sources are shared
 * static state, which a test fills before it sends; the event then runs through the started
 * pipeline, and the send helpers return the payload that arrived. A bare event starts without
 * keys, so an exact comparison shows everything that was added, while the full event shows what
 * happens when a key is already there.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host_bridge/analytics/game_end_decorator.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/levels/chapters_state.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/level/level_state.h"
#include "round/progression/level_progression_service.h"
#include "round/stats/game_stats.h"
#include "tests/host_bridge/analytics/game_analytics_test_support.h"
#include "tests/round/missions/mission_test_helpers.h"

namespace lexiburst {
namespace {

using engine::Json;
using test::Target;

class GameEndDecoratorTest : public test::GameAnalyticsTest {
protected:
    void SetUp() override {
        GameAnalyticsTest::SetUp();
        StartPipeline();
    }

    // A "Game_End" as the round sends it, with the given content; the
    // payload it is delivered with.
    Json SendGameEnd(bfn::AnalyticsDictionary content = {}) {
        // Delivered expects exactly one Game_End, so deliveries from an earlier send in the same
        // test have to go first.
        sink->events.clear();
        analytics->SendWordGame_GameEndEvent(bfn::AnalyticsContentData(std::move(content)), 1, 2, "level-001", 1,
                                             "round", 0, "success", "hash", 12.5f, 3, 6, 20, 1, 0, "5x5",
                                             std::nullopt, "win");
        return Delivered();
    }

    // A game-end event carrying nothing of its own, so that every key the
    // decorator can add shows.
    Json SendBareGameEnd() {
        sink->events.clear();
        // The decorator is registered under "GameEnd", so the event has to carry that category to
        // be decorated.
        analytics->SendEvent(analytics_test::MakeEvent("Game_End", {"GameEnd", "Global"}));
        return Delivered();
    }

    // Returns a null value if nothing was delivered, so a failed expectation does not go on to
    // index an empty list. The payload is converted to a value of its own and therefore survives
    // the next clearing of the sink.
    Json Delivered() const {
        const auto delivered = sink->Named("Game_End");
        EXPECT_EQ(delivered.size(), 1u);
        return delivered.empty() ? Json() : bfn::ToJson(delivered[0]->Payload);
    }

    // Makes a new session with the words in played order and installs it as the current one,
    // replacing the last. The caller gets the same object, so fields set on it afterwards are seen
    // by the decorator.
    static std::shared_ptr<SessionLevelProgressionDataModel> SaveSession(const std::vector<std::string>& words = {}) {
        auto session = SessionLevelProgressionDataModel::CreateNew();
        for (const auto& text : words) {
            auto word = std::make_shared<PlayedWordDataModel>();
            word->word = text;
            session->playedWords.push_back(word);
        }
        LevelProgressionService::ProgressionData()->sessionLevelProgression = session;
        return session;
    }

    // The active level, first of the chapter, starting with these cells'
    // mechanics.
    using CellMechanics = std::vector<std::pair<std::string, int>>;
    // Each inner list describes one cell. The board always starts with a hole, so every test that
    // uses it also checks that an absent cell is passed over.
    static void ActiveLevelWithCells(const std::vector<CellMechanics>& cellMechanics) {
        auto level = std::make_shared<LevelDataModel>();
        level->startingBoard.emplace();
        level->startingBoard->board.cells.emplace_back(std::nullopt);  // a hole in the board
        for (const auto& mechanics : cellMechanics) {
            // This reference is used only until the next emplace_back, which may move the cells.
            auto& cell = level->startingBoard->board.cells.emplace_back(ConfigCellDataModel{});
            for (const auto& [name, value] : mechanics) cell->cellMechanics[name] = value;
        }
        auto entry = std::make_shared<GsLevelDataWrapper>();
        entry->Data = level;
        // Replaces the whole chapter with this one level, so 0 is the only valid index.
        ChaptersState::RawLevelsData = {entry};
        LevelState::ActiveLevelIndex = 0;
    }

    // Keeps the payload's own order, so comparing the result checks the order in which keys were
    // added as well as their names.
    static std::vector<std::string> Keys(const Json& payload) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : payload.items()) keys.push_back(key);
        return keys;
    }
};

TEST_F(GameEndDecoratorTest, LetterMissionsAreNumberedInOrderAndOtherMissionsDoNotMoveTheCounter) {
    // The missions at positions 0 and 2 become letter_1 and letter_2; the score mission between
    // them gets score_target and uses up no number.
    const auto& missions = test::AssignMissions({Target("wordcontains", "e", 5), Target("levelscore", "", 150),
                                                 Target("wordcontains", "a", 3)});
    missions[0]->AddProgress(2);
    missions[2]->AddProgress(3);
    const Json payload = SendBareGameEnd();
    EXPECT_EQ(Keys(payload), (std::vector<std::string>{"letter_1", "letter_1_collected", "letter_1_target",
                                                       "score_target", "letter_2", "letter_2_collected",
                                                       "letter_2_target"}));
    EXPECT_EQ(payload["letter_1"], "e");
    EXPECT_EQ(payload["letter_1_collected"], 2);
    EXPECT_EQ(payload["letter_1_target"], 5);
    EXPECT_EQ(payload["score_target"], 150);
    EXPECT_EQ(payload["letter_2"], "a");
    EXPECT_EQ(payload["letter_2_collected"], 3);
    EXPECT_EQ(payload["letter_2_target"], 3);

    EXPECT_EQ(SendBareGameEnd()["letter_1"], "e") << "each decoration numbers from 1 again";
}

TEST_F(GameEndDecoratorTest, ALetterKeyTheEventAlreadyHoldsIsLoggedAndKept) {
    test::AssignMissions({Target("wordcontains", "e", 5), Target("wordcontains", "a", 3)});
    // The event brings its own letter_1. The first mission then adds none of its three keys, so
    // the event's letter is never paired with another letter's counts, but its number is still
    // used and "a" becomes letter_2.
    const Json payload = SendGameEnd({{"letter_1", "q"}});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "letter_1 already added"));
    EXPECT_EQ(payload["letter_1"], "q");
    EXPECT_FALSE(payload.contains("letter_1_collected"));
    EXPECT_EQ(payload["letter_2"], "a") << "the second letter mission keeps its own number";
}

TEST_F(GameEndDecoratorTest, EachCollectableMechanicHasItsPairOfKeys) {
    struct Case {
        const char* mechanic;
        const char* progressKey;
        const char* targetKey;
    };
    // The keys cannot be built from the mechanic's name: Butterfly reports as ladybirds, and Ice
    // takes no plural. A new mechanic therefore needs its own pair.
    const Case cases[] = {
        {"Box", "boxes_collected", "boxes_target"},
        {"Apple", "apples_collected", "apples_target"},
        {"Ice", "ice_collected", "ice_target"},
        {"LetterApple", "letter_apples_collected", "letter_apples_target"},
        {"Butterfly", "ladybirds_collected", "ladybirds_target"},
        {"Scanner", "scanners_collected", "scanners_target"},
        {"Camera", "cameras_collected", "cameras_target"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mechanic);
        const auto& missions = test::AssignMissions({Target("collectable", c.mechanic, 4)});
        missions[0]->AddProgress(1);
        // Comparing the whole payload also shows that the mission assigned in the previous pass
        // has left no keys behind.
        EXPECT_EQ(SendBareGameEnd(), Json({{c.progressKey, 1}, {c.targetKey, 4}}));
    }
}

TEST_F(GameEndDecoratorTest, ACollectableOfAnotherMechanicIsLoggedAndAddsNothing) {
    test::AssignMissions({Target("collectable", "Multiplier", 4)});
    EXPECT_EQ(SendBareGameEnd(), Json::object());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[HandleCollectableMission] Need to handle: Multiplier"));
}

TEST_F(GameEndDecoratorTest, PowerupsAreCountedUnderTheirUnderscoredNames) {
    IncPowerUpUsedCountCmd::Execute("powerup-board-blast");
    IncPowerUpUsedCountCmd::Execute("powerup-cross-clear");
    IncPowerUpUsedCountCmd::Execute("powerup-board-blast");
    // Hyphens become underscores and "_used" is appended. The total is the sum over the names: 2 +
    // 1 = 3.
    EXPECT_EQ(SendBareGameEnd(), Json({{"powerup_board_blast_used", 2},
                                       {"powerup_cross_clear_used", 1},
                                       {"powerups_used", 3}}));

    GameStats::Reset();
    EXPECT_EQ(SendBareGameEnd(), Json::object()) << "none used: no powerup keys at all";
}

TEST_F(GameEndDecoratorTest, TheStartingBoardsMultipliersAndBlockedCellsAreCounted) {
    // Three cells carry a multiplier of 3, each spelled in a different letter case, so x3 is 3.
    // Ice adds nothing, and blocked is reported as a flag, not as a count.
    ActiveLevelWithCells({{{"Multiplier", 3}}, {{"multiplier", 3}, {"Ice", 1}}, {{"MULTIPLIER", 3}}, {{"blocked", 1}}});
    EXPECT_EQ(SendBareGameEnd(), Json({{"x3", 3}, {"blocked", true}})) << "names read in any letter case; no x2";

    // The multiplier of 4 has no key and is only logged; the 2 beside it is still counted.
    ActiveLevelWithCells({{{"Multiplier", 2}}, {{"Multiplier", 4}}});
    EXPECT_EQ(SendBareGameEnd(), Json({{"x2", 1}}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Unhandled cell multiplier value in analytics."));
}

TEST_F(GameEndDecoratorTest, ALevelIndexOutsideTheChapterAddsNoBoardKeys) {
    ActiveLevelWithCells({{{"Multiplier", 3}}});
    // With one level in the chapter, 1 is just past the end, 7 is far past it and -1 lies before
    // the start.
    for (const int index : {1, 7, -1}) {
        SCOPED_TRACE(index);
        LevelState::ActiveLevelIndex = index;
        EXPECT_EQ(SendBareGameEnd(), Json::object());
    }
}

TEST_F(GameEndDecoratorTest, WordStatisticsTakeTheLongestWordAndTheMedianLength) {
    struct Case {
        std::vector<std::string> words;  // in played order
        const char* longest;
        int longestLength;
        int median;
    };
    // Lengths are sorted before the middle is taken: planets, cat, words gives 7, 3, 5 as played,
    // but 3, 5, 7 sorted, hence 5. The two halves that round differently fix the rule: rounding
    // 4.5 up would give 5 in the first case, and cutting 5.5 down would give 5 in the third.
    const Case cases[] = {
        {{"cat", "planets", "words", "tile"}, "planets", 7, 4},  // 4.5 goes to the even 4
        {{"planets", "cat", "words"}, "planets", 7, 5},
        {{"banana", "tiles"}, "banana", 6, 6},  // 5.5 goes to the even 6
        {{"tile", "words"}, "words", 5, 4},
        {{"ant", "bee", "cow"}, "ant", 3, 3},  // the first played among equals
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longest);
        SaveSession(c.words);
        const Json payload = SendBareGameEnd();
        EXPECT_EQ(payload["longest_word"], c.longest);
        EXPECT_EQ(payload["longest_word_length"], c.longestLength);
        EXPECT_EQ(payload["median_word_length"], c.median);
    }
}

TEST_F(GameEndDecoratorTest, TheRoundsEconomyComesFromTheSessionAndTheInventory) {
    // The balance comes from the inventory's coins, while revives and spent coins come from the
    // session.
    EconomyProgressionState::AddItem("coins", 70);
    auto session = SaveSession();
    session->sessionRevives = 2;
    session->coinsSpent = 30;
    EXPECT_EQ(SendBareGameEnd(), Json({{"playons_used", 2}, {"balance", 70}, {"coins_spent", 30}}))
        << "no played words: no word keys";

    // With the current session gone, only the one cached for a revive is left. Its count of 1,
    // against 2 before, shows which of them was read.
    LevelProgressionService::ProgressionData()->sessionLevelProgression = nullptr;
    auto waiting = SessionLevelProgressionDataModel::CreateNew();
    waiting->sessionRevives = 1;
    ReviveState::CachedReviveSessionLevelProgression = waiting;
    EXPECT_EQ(SendBareGameEnd()["playons_used"], 1) << "the round waiting for a revive";
}

TEST_F(GameEndDecoratorTest, KeysTheEventAlreadyHoldsKeepTheirValues) {
    ActiveLevelWithCells({{{"Multiplier", 3}}, {{"Multiplier", 3}}});
    IncPowerUpUsedCountCmd::Execute("powerup-find-word");
    SaveSession({"planets"});
    // Left to itself the decorator would count 2 for x3 and 1 for powerups_used. A zero already in
    // the event counts as present and is kept too.
    const Json payload = SendGameEnd({{"x3", 9}, {"powerups_used", 0}, {"balance", -1}});
    EXPECT_EQ(payload["x3"], 9);
    EXPECT_EQ(payload["powerups_used"], 0);
    EXPECT_EQ(payload["balance"], -1);
    EXPECT_EQ(payload["longest_word"], 6) << "the round's own figure, sent with the event";
    // Clashes are settled key by key: longest_word was already set, but its length was not, so the
    // 7 of "planets" is still added.
    EXPECT_EQ(payload["longest_word_length"], 7);
}

TEST_F(GameEndDecoratorTest, WithoutASessionOnlyMissionPowerupAndBoardKeysAreAdded) {
    test::AssignMissions({Target("levelscore", "", 150)});
    IncPowerUpUsedCountCmd::Execute("powerup-find-word");
    ActiveLevelWithCells({{{"Blocked", 1}}});
    // The test means something only without a session, so it stops here if an earlier one is still
    // in place.
    ASSERT_EQ(LevelProgressionState::Session(), nullptr);
    // The order of the keys shows the order of the steps: missions first, then power-ups, then the
    // board.
    EXPECT_EQ(Keys(SendBareGameEnd()),
              (std::vector<std::string>{"score_target", "powerup_find_word_used", "powerups_used", "blocked"}));
}

TEST_F(GameEndDecoratorTest, OtherEventsAreLeftAlone) {
    // A used power-up gives the decorator something to add, so the empty payload below shows that
    // it did not run on this event.
    IncPowerUpUsedCountCmd::Execute("powerup-find-word");
    analytics->SendWordGame_AppStartEvent(bfn::AnalyticsContentData());
    ASSERT_EQ(sink->Named("App_Start").size(), 1u);
    EXPECT_EQ(bfn::ToJson(sink->Named("App_Start")[0]->Payload), Json::object());
}

}  // namespace
}  // namespace lexiburst
