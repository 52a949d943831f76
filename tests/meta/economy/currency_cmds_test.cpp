/*
 * Drives the currency commands on a host with recording analytics and reads the outcome from
 * several sides: the amount in EconomyProgressionState, the AmountModified and CurrencyModified
 * events, the recorded transactions and the inventory file. Starting balances arrive by a second
 * path, EconomyConfigState::SetConfig, which raises AmountModified but neither CurrencyModified
 * nor analytics. Inventory, game mode and config are reached through static calls, so tests that
 * loop over cases clear the recorded events and the counter at the start of a pass. Where a
 * pending save is checked, a forced save comes first, so that the request belongs to the step
 * under test.
 */
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "foundation/start_up/game_state.h"
#include "meta/economy/currency_cmds.h"
#include "meta/economy/economy_config_state.h"
#include "meta/economy/economy_events.h"
#include "meta/economy/economy_progression_service.h"
#include "meta/economy/economy_progression_state.h"
#include "foundation/persistence/progression_service.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/progression/level_progression_service.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Json;

// Copies the whole stream buffer at once, so the text can be compared character for character. A
// file that cannot be opened gives an empty string, which then fails the caller's expectation on
// the content.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The economy's commands on a host whose analytics record what they are sent.
class CurrencyCmdsTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The composer is given the fixture's own recorder, so what the host sends can be read
        // back from analytics->events. It goes into the table through the builder, before BringUp
        // runs.
        auto* builder = test::CreateHostBuilder([this](HostComposerTable& table) {
            table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
        });
        // A failed bring-up ends SetUp here and gtest skips the test body, so no test runs on a
        // half-built host.
        ASSERT_TRUE(test::BringUp(*builder));
        EconomyEvents::CurrencyModified.Add([this] { ++modified; });
    }

    // Keeps the order of recording, so sent[0] belongs to the first command and sent[1] to the
    // second. Other events the host records are passed over by name.
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> Transactions() const {
        std::vector<std::shared_ptr<bfn::AnalyticsEvent>> sent;
        for (const auto& event : analytics->events)
            if (event->Name == "Currency_Transaction") sent.push_back(event);
        return sent;
    }

    static bool SavePending() { return EconomyProgressionService::InventoryProgressionService().SavePending(); }
    // Writes at once, whether or not a save is due, and leaves SavePending false. Tests call it to
    // get a known start before the step that should ask for a save.
    static void Saved() { EconomyProgressionService::InventoryProgressionService().ForceSave(); }
    std::string SavedFile() { return ReadFile(dataDir() / "economy" / "economy-progression.json"); }

    // The argument is the text of a JSON array, spliced into an economy that is switched on.
    // SetConfig itself does the granting, so the balances are in place when this returns.
    static void SetBalances(const std::string& balances) {
        EconomyConfigState::SetConfig(engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(
            Json::parse(R"({"enabled": true, "initialCurrencyBalances": )" + balances + "}")));
    }

    // Made with the fixture, before SetUp hands it to the composer; both then share the one
    // recorder.
    std::shared_ptr<test::RecordingHostAnalytics> analytics = std::make_shared<test::RecordingHostAnalytics>();
    int modified = 0;
};

TEST_F(CurrencyCmdsTest, AddingAndRemovingChangeTheBalanceAndOnlyCoinsAreReported) {
    struct Case {
        std::string currency;
        bool reported;
    };
    // Both currencies go through the same steps: 0 + 120 = 120, then 120 - 30 = 90. They differ in
    // the analytics alone, where gems leave no transaction.
    for (const Case& c : {Case{"coins", true}, Case{"gems", false}}) {
        SCOPED_TRACE(c.currency);
        analytics->events.clear();
        modified = 0;
        std::vector<int> amounts;
        // The event carries the new balance, not the change, hence {120, 90} below rather than
        // {120, -30}. The handler refers to this pass's local vector and stays on this currency's
        // record; the next pass uses another currency and so does not raise it.
        EconomyProgressionState::GetItemSaveData(c.currency)->AmountModified.Add([&](int amount) {
            amounts.push_back(amount);
        });
        bfn::AnalyticsContext earned;
        earned.SetSource("level_win");
        // Set to show that an earning overrides it: the payload's item comes out as "coins". The
        // spend's item below is kept.
        earned.SetItem("ignored");
        AddCurrencyCmd::Execute(c.currency, 120, earned);
        bfn::AnalyticsContext spent;
        spent.SetSource("level_fail");
        spent.SetItem("playon");
        RemoveCurrencyCmd::Execute(c.currency, 30, spent);

        EXPECT_EQ(EconomyProgressionState::GetItemAmount(c.currency), 90);
        EXPECT_EQ(amounts, (std::vector<int>{120, 90}));
        EXPECT_EQ(modified, 2);
        const auto sent = Transactions();
        if (!c.reported) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0]->Categories, (std::vector<std::string>{"CoreEvent", "Global"}));
        // The change travels as signed text, "120" here and "-30" for the spend. Comparing the
        // whole object also catches an argument too many.
        EXPECT_EQ(bfn::ToJson(sent[0]->Data), Json({{"argument_type", "amount"}, {"argument_value", "120"}}));
        EXPECT_EQ(sent[0]->Payload.at("item"), bfn::AnalyticsValue("coins")) << "an earning names the currency";
        EXPECT_EQ(sent[0]->Payload.at("source"), bfn::AnalyticsValue("level_win"));
        EXPECT_EQ(sent[0]->Payload.at("balance"), bfn::AnalyticsValue(120)) << "read after the change";
        EXPECT_EQ(sent[0]->Payload.at("level"), bfn::AnalyticsValue(0));
        EXPECT_EQ(sent[1]->Data.at("argument_value"), bfn::AnalyticsValue("-30"));
        EXPECT_EQ(sent[1]->Payload.at("item"), bfn::AnalyticsValue("playon")) << "a spend keeps what the coins bought";
        EXPECT_EQ(sent[1]->Payload.at("source"), bfn::AnalyticsValue("level_fail"));
        EXPECT_EQ(sent[1]->Payload.at("balance"), bfn::AnalyticsValue(90));
    }
}

// The command takes the amount without looking at the balance: 100 - 200 leaves -100, reported
// like any other spend and with no error logged. A caller that must not overdraw has to check the
// balance first.
TEST_F(CurrencyCmdsTest, TheEconomyNeverRefusesASpend) {
    AddCurrencyCmd::Execute("coins", 100);
    RemoveCurrencyCmd::Execute("coins", 200);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), -100);
    const auto sent = Transactions();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->Payload.at("balance"), bfn::AnalyticsValue(-100));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(CurrencyCmdsTest, OnlyASpendInALevelCountsInTheRound) {
    // 30 + 20 makes 50 in the session. The later 10 in Classic leaves that at 50 but still comes
    // off the balance: 0 - 30 - 20 - 10 = -60.
    GameState::SetGameMode(GameMode::Level);
    RemoveCurrencyCmd::Execute("coins", 30);
    RemoveCurrencyCmd::Execute("coins", 20);
    ASSERT_NE(LevelProgressionState::Session(), nullptr);
    EXPECT_EQ(LevelProgressionState::Session()->coinsSpent, 50);

    GameState::SetGameMode(GameMode::Classic);
    RemoveCurrencyCmd::Execute("coins", 10);
    EXPECT_EQ(LevelProgressionState::Session()->coinsSpent, 50);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), -60);
}

TEST_F(CurrencyCmdsTest, ASpendWhileARoundWaitsForAReviveCountsInTheWaitingRound) {
    GameState::SetGameMode(GameMode::CustomLevel);
    // With a round cached for revival, the spend is added to that record and no current session is
    // made for it. Counting it elsewhere would lose the 40 when the round resumes from the cache.
    ReviveState::CachedReviveSessionLevelProgression = SessionLevelProgressionDataModel::CreateNew();
    RemoveCurrencyCmd::Execute("coins", 40);
    EXPECT_EQ(ReviveState::CachedReviveSessionLevelProgression->coinsSpent, 40);
    EXPECT_EQ(LevelProgressionState::Session(), nullptr) << "nothing saved until the revive brings it back";
}

TEST_F(CurrencyCmdsTest, AmountsStopAtTheEndsOfTheir32BitRange) {
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    // The sum would pass the top by 90 (max - 10 + 100), so the balance stays at the top instead
    // of wrapping to a negative number.
    AddCurrencyCmd::Execute("coins", max - 10);
    AddCurrencyCmd::Execute("coins", 100);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 2147483647);
    // From 0, the first removal gives -2147483647, one above the lowest int; the second would go
    // far below it and stops at -2147483648.
    EconomyProgressionState::RemoveItem("gems", max);
    EconomyProgressionState::RemoveItem("gems", max);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("gems"), min);
    // The lowest int has no positive counterpart in 32 bits, so negating it as an int would
    // overflow. The exact result, min - min = 0, needs wider arithmetic.
    EconomyProgressionState::RemoveItem("gems", min);  // minus the lowest amount adds
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("gems"), 0);
}

TEST_F(CurrencyCmdsTest, AnUnseenIdMakesAZeroRecordAndAsksForASave) {
    // Clears any save already due; otherwise the pending save further down would prove nothing
    // about the lookups.
    Saved();
    EXPECT_FALSE(SavePending());
    // Asking about an id is not a pure read: after these two lookups the inventory holds a record
    // for "stars", with its id filled in and nothing granted.
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("stars"), 0);
    const auto& item = EconomyProgressionState::GetItemSaveData("stars");
    EXPECT_EQ(item->itemId, "stars");
    EXPECT_FALSE(item->rewardedInitialBalance);
    EXPECT_TRUE(SavePending());
    // Unlike ForceSave, this call depends on the pending flag, so finding the record in the file
    // shows that the lookup's request was enough to get it written.
    EconomyProgressionService::InventoryProgressionService().SaveIfNeeded();
    EXPECT_NE(SavedFile().find(R"("stars":{)"), std::string::npos) << SavedFile();
}

TEST_F(CurrencyCmdsTest, InitialBalancesAreGrantedOnceAndOverwriteWhatWasHeld) {
    struct Case {
        const char* name;
        int held;  // -1: no record before
        bool grantedBefore;
        std::vector<const char*> configs;
        int expected;
    };
    // A grant sets the balance instead of adding to it: 500 held and 200 configured give 200, not
    // 700. The record's rewardedInitialBalance flag decides whether it happens, so a later 900
    // changes nothing after the first 200, and 70 with the flag set stays 70.
    const std::vector<Case> cases{
        {"fresh", -1, false, {R"([{"itemId": "coins", "startingBalance": 200}])"}, 200},
        {"twice", -1, false,
         {R"([{"itemId": "coins", "startingBalance": 200}])", R"([{"itemId": "coins", "startingBalance": 200}])"}, 200},
        {"a new starting balance later", -1, false,
         {R"([{"itemId": "coins", "startingBalance": 200}])", R"([{"itemId": "coins", "startingBalance": 900}])"}, 200},
        {"500 saved and 200 not yet granted", 500, false, {R"([{"itemId": "coins", "startingBalance": 200}])"}, 200},
        {"already granted", 70, true, {R"([{"itemId": "coins", "startingBalance": 200}])"}, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous pass's record together with its flag and its handler, which refers to
        // a vector that no longer exists.
        EconomyProgressionService::Inventory()->items->clear();
        if (c.held >= 0) {
            const auto& item = EconomyProgressionState::GetItemSaveData("coins");
            item->amount = c.held;
            item->rewardedInitialBalance = c.grantedBefore;
        }
        Saved();
        analytics->events.clear();
        modified = 0;
        std::vector<int> raised;
        // The lookup makes the record when the case has none, so there is something to subscribe
        // to before the config arrives. A "fresh" case therefore starts from a zero record without
        // the flag.
        EconomyProgressionState::GetItemSaveData("coins")->AmountModified.Add([&](int amount) { raised.push_back(amount); });
        for (const char* config : c.configs) {
            // Saving before each config makes the pending flag speak for that config alone. A save
            // is asked for even when nothing is left to grant, as in the second round of "twice".
            Saved();
            SetBalances(config);
            EXPECT_TRUE(SavePending()) << "one save asked for after each grant";
        }
        EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), c.expected);
        EXPECT_TRUE(EconomyProgressionState::GetItemSaveData("coins")->rewardedInitialBalance);
        // One raise at most, with the new balance: {200} even when two configs are set, and none
        // when the grant was made before.
        EXPECT_EQ(raised, c.grantedBefore ? std::vector<int>{} : std::vector<int>{c.expected});
        EXPECT_EQ(modified, 0);
        EXPECT_TRUE(analytics->events.empty());
    }
}

TEST_F(CurrencyCmdsTest, NoBalancesAreGrantedWithoutAnEnabledEconomy) {
    auto economy = engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(
        Json::parse(R"({"enabled": false, "initialCurrencyBalances": [{"itemId": "coins", "startingBalance": 200}]})"));
    EconomyConfigState::SetConfig(economy);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 0);
    // Now the economy is on but lists nothing. The flag stays false, so the coins record has not
    // used up its one grant.
    SetBalances("[]");
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 0);
    EXPECT_FALSE(EconomyProgressionState::GetItemSaveData("coins")->rewardedInitialBalance);
}

TEST_F(CurrencyCmdsTest, TheInventoryFileAfterTheFirstGrant) {
    SetBalances(R"([{"itemId": "coins", "startingBalance": 200}])");
    EconomyProgressionService::InventoryProgressionService().SaveIfNeeded();
    const std::string version = engine::Application::version;
    // Pins the exact text: no spaces, this order of fields, and a version on the inventory as well
    // as on each item. The version is read from the application, so the test holds when that
    // changes. The saved flag is what keeps the grant from being repeated after a reload.
    EXPECT_EQ(SavedFile(), R"({"version":")" + version + R"(","items":{"coins":{"version":")" + version +
                               R"(","itemId":"coins","amount":200,"rewardedInitialBalance":true}}})");
}

TEST_F(CurrencyCmdsTest, ASavedInventoryLoadsBackAndAMissingDictionaryIsMadeAgain) {
    AddCurrencyCmd::Execute("coins", 42);
    Saved();
    // A new service on the same folder and file reads what is on disk, not the inventory the
    // commands have in memory.
    const auto load = [] {
        return std::make_unique<ProgressionService<InventoryProgressionDataModel>>("economy", "economy-progression.json");
    };
    const auto loaded = load();
    ASSERT_TRUE(loaded->ProgressionData()->items.has_value());
    EXPECT_EQ(loaded->ProgressionData()->items->at("coins")->amount, 42);

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next load. Here one record is null and the other lacks its id: loading makes the
    // first anew, takes both ids from the keys and keeps the amount 3.
    std::ofstream(dataDir() / "economy" / "economy-progression.json")
        << R"({"version":"0.1.0","items":{"gems":null,"stars":{"amount":3}}})";
    const auto mended = load()->ProgressionData();
    ASSERT_NE(mended->items->at("gems"), nullptr);
    EXPECT_EQ(mended->items->at("gems")->itemId, "gems");
    EXPECT_EQ(mended->items->at("stars")->itemId, "stars");
    EXPECT_EQ(mended->items->at("stars")->amount, 3);

    std::ofstream(dataDir() / "economy" / "economy-progression.json") << R"({"version":"0.1.0","items":null})";
    EXPECT_TRUE(load()->ProgressionData()->items.has_value());
}

}  // namespace
}  // namespace lexiburst
