/*
 * Drives the game's analytics commands and checks what reaches the recording sink, or which line
 * lands in the log when a send goes wrong. Where delivery is expected, a test first brings the
 * host up, then sets the static game state that the commands read, such as the active level index
 * and the round's session, and only then runs a command. One shared list of commands serves both
 * the test of a failing send and the test of sends made before the host is up.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host_bridge/analytics/send_currency_transaction_event_cmd.h"
#include "host_bridge/analytics/send_ftue_event.h"
#include "host_bridge/analytics/send_game_start_event.h"
#include "host_bridge/analytics/send_item_transaction_event_cmd.h"
#include "host_bridge/analytics/trigger_screen_interaction_event_ctrl.h"
#include "meta/economy/economy_progression_state.h"
#include "round/level/level_state.h"
#include "round/progression/level_progression_service.h"
#include "tests/host_bridge/analytics/game_analytics_test_support.h"

namespace lexiburst {
namespace {

using engine::Json;

// The game's send commands on a host whose analytics is the real pipeline.
class SendEventCmdsTest : public test::GameAnalyticsTest {
protected:
    // The transaction tests share these names, so only the amount and the balance vary between
    // calls. The item is "coins" for the item command too, which is why both expected payloads
    // carry it.
    static bfn::AnalyticsContext Context(int amount, int balance) {
        bfn::AnalyticsContext context;
        context.SetSource("level_win");
        context.SetDetail("level_3");
        context.SetItem("coins");
        context.SetAmount(amount);
        context.SetBalance(balance);
        return context;
    }

    // Every command, each with the values it is given.
    static const std::vector<std::function<void()>>& AllCommands() {
        // The list is built once and returned by reference, so a caller can loop over it without
        // copying the functions. A command added here also needs its tagged line in the test of
        // the failing send, which spells the lines out by hand.
        static const std::vector<std::function<void()>> commands = {
            [] { SendCurrencyTransactionEventCmd::Execute(Context(5, 1)); },
            [] { SendItemTransactionEventCmd::Execute(Context(5, 1)); },
            [] { SendFtueEvent::Execute("tutorial_step_1_start"); },
            [] { SendGameStartEvent::Execute(WordGame_GameStartEvent{}); },
            [] { engine::SceneObject::Create("Button")->AddComponent<TriggerScreenInteractionEventCtrl>()->Trigger(); },
        };
        return commands;
    }
};

TEST_F(SendEventCmdsTest, TransactionsCarryTheirContextTheLevelAndTheRound) {
    struct Case {
        const char* what;
        std::function<void(const bfn::AnalyticsContext&)> send;
        const char* name;
        int activeLevelIndex;
        bool session;
        Json payload;  // without the game round id
    };
    // The expected level is the active index plus one: index 2 gives level 3, and index -1, which
    // stands for no level, gives 0. The expected balances differ (40 and 7), so a command that
    // reads the wrong source shows up.
    const std::vector<Case> cases = {
        {"coins: the balance from the inventory", SendCurrencyTransactionEventCmd::Execute, "Currency_Transaction", -1,
         false, {{"balance", 40}, {"item", "coins"}, {"source", "level_win"}, {"detail", "level_3"}, {"level", 0}}},
        {"an item: the balance from the context", SendItemTransactionEventCmd::Execute, "Item_Transaction", 2, true,
         {{"balance", 7}, {"item", "coins"}, {"source", "level_win"}, {"detail", "level_3"}, {"level", 3}}},
    };
    BringUpHost();
    // The inventory holds 40 while the context passed below says 7. Without this difference the
    // first case could not tell the two sources apart.
    EconomyProgressionState::AddItem("coins", 40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run on one host and one sink, so earlier events are dropped to let each case
        // count only its own.
        sink->events.clear();
        LevelState::ActiveLevelIndex = c.activeLevelIndex;
        // The session decides the round id: with one, the payload must carry its gameRoundId, and
        // with nullptr the id must be null.
        LevelProgressionService::ProgressionData()->sessionLevelProgression =
            c.session ? SessionLevelProgressionDataModel::CreateNew() : nullptr;
        c.send(Context(-25, 7));

        const auto sent = sink->Named(c.name);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->Categories, (std::vector<std::string>{"CoreEvent", "Global"}));
        // The amount travels in the data, not the payload, and as text: -25 arrives as the string
        // "-25", sign included.
        EXPECT_EQ(bfn::ToJson(sent[0]->Data), Json({{"argument_type", "amount"}, {"argument_value", "-25"}}));
        Json payload = bfn::ToJson(sent[0]->Payload);
        // The id belongs to the session made for this case, so it cannot stand in the table. It is
        // taken out here, the rest is compared exactly, and the id is checked on its own
        // afterwards.
        const Json roundId = payload["game_round_id"];
        payload.erase("game_round_id");
        EXPECT_EQ(payload, c.payload) << "content data spread away, nothing else added";
        if (c.session)
            EXPECT_EQ(roundId, LevelProgressionState::Session()->gameRoundId);
        else
            EXPECT_TRUE(roundId.is_null()) << "no round, no id";
    }
}

TEST_F(SendEventCmdsTest, AContextValueOfTheWrongTypeIsLoggedAndTheCallerGoesOn) {
    BringUpHost();
    bfn::AnalyticsContext context;
    // The amount is stored as text where SetAmount takes an int. An exception escaping from either
    // Execute below would fail the test, so simply reaching the checks shows that the caller goes
    // on.
    context.SetValue("amount", "ten");
    SendCurrencyTransactionEventCmd::Execute(context);
    SendItemTransactionEventCmd::Execute(context);
    EXPECT_TRUE(sink->Named("Currency_Transaction").empty());
    // Only the tag and the arrow are checked, because the text after them comes from the failed
    // conversion and is not fixed here.
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[SendCurrencyTransactionEventCmd] -> "));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[SendItemTransactionEventCmd] -> "));
}

TEST_F(SendEventCmdsTest, TheFunnelStepIsAnFtueUserFunnelEvent) {
    BringUpHost();
    SendFtueEvent::Execute("tutorial_step_1_start");
    const auto sent = sink->Named("User_Funnel");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bfn::ToJson(sent[0]->Data), Json({{"argument_type", "ftue"}, {"argument_value", "tutorial_step_1_start"}}));
}

TEST_F(SendEventCmdsTest, GameStartSendsItsSixFieldsAndSaysSo) {
    BringUpHost();
    // Each field gets a different value, so two fields swapped on the way to the payload would be
    // noticed.
    WordGame_GameStartEvent gameStart;
    gameStart.chapter_set_id = 4;
    gameStart.level_bank_id = 11;
    gameStart.level_id = 22;
    gameStart.level = 3;
    gameStart.game_round_id = "round-1";
    gameStart.game_round_ordinal = 7;
    SendGameStartEvent::Execute(gameStart);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[LX-293][SendGameStartEvent]"));
    const auto sent = sink->Named("Game_Start");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bfn::ToJson(sent[0]->Payload), Json({{"chapter_set_id", 4},
                                                   {"level_bank_id", 11},
                                                   {"level_id", 22},
                                                   {"level", 3},
                                                   {"game_round_id", "round-1"},
                                                   {"game_round_ordinal", 7}}));
}

TEST_F(SendEventCmdsTest, AFailingSendIsLoggedWithItsCommandsTag) {
    auto failing = std::make_shared<test::RecordingHostAnalytics>();
    failing->failure = "no network";
    // The analytics composer is replaced in the table before bring-up, so the commands reach the
    // failing recorder instead of the fixture's usual pipeline.
    auto* host = test::CreateHostBuilder([failing](HostComposerTable& table) {
        table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(failing));
    });
    ASSERT_TRUE(test::BringUp(*host));
    for (const auto& command : AllCommands()) command();
    // The recorder keeps an event even when it then fails, so this count shows that each command
    // got as far as sending.
    EXPECT_EQ(failing->events.size(), AllCommands().size());
    for (const char* line : {"[SendCurrencyTransactionEventCmd] -> no network", "[SendItemTransactionEventCmd] -> no network",
                             "[SendFtueEvent] -> no network", "[LX-293][SendGameStartEvent] -> no network",
                             "[TriggerScreenInteractionEventCtrl] -> no network"})
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, line)) << line;
}

TEST_F(SendEventCmdsTest, BeforeTheHostIsUpEveryCommandDropsItsEventQuietly) {
    struct Case {
        const char* what;
        bool builder;
    };
    // The order matters: the builder made in the second case stays in the fixture, so the case
    // without one has to run first.
    for (const Case c : {Case{"no host builder", false}, Case{"a builder not yet brought up", true}}) {
        SCOPED_TRACE(c.what);
        if (c.builder) builder = test::CreateHostBuilder();
        for (const auto& command : AllCommands()) command();
        EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);
    }
}

TEST_F(SendEventCmdsTest, AScreenInteractionSendsTheScenesValuesAndAnEmptyScreenAsAbsent) {
    BringUpHost();
    auto* trigger = engine::SceneObject::Create("Button")->AddComponent<TriggerScreenInteractionEventCtrl>();
    trigger->screenName = "shop";
    trigger->argumentType = "button";
    trigger->argumentValue = "close";
    trigger->Trigger();
    // The same component is triggered again, which shows that its fields are read at each Trigger
    // and not once at creation.
    trigger->screenName.clear();
    trigger->Trigger();
    const auto sent = sink->Named("Screen_Interaction");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(bfn::ToJson(sent[0]->Data),
              Json({{"screen_name", "shop"}, {"argument_type", "button"}, {"argument_value", "close"}}));
    // An empty screen name arrives as an absent value rather than as an empty string.
    EXPECT_TRUE(sent[1]->Data.at("screen_name").IsAbsent());
}

}  // namespace
}  // namespace lexiburst
