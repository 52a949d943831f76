/*
 * Tests how the popup manager counts app starts, picks popups by their trigger conditions and
 * shows them one after another. A test sets the trigger record, launches a manager, counts the
 * start and then walks the popups; recording popups write what happened into a shared journal.
 * Counters live in a file in the test's data folder, so launching again within one test plays the
 * next run of the app. The count has to come before the walk, because conditions compare against
 * the counter.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/json/json_text.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/engagement/notifications/popup_manager.h"
#include "tests/sdk/engagement/notifications/popups_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using popups_test::RecordingPopup;
using popups_test::TriggerSource;

// The record the shipped configuration uses, for two popups.
constexpr const char* kPopups = R"({
  "order": ["First", "Ghost", "Second"],
  "triggers": {
    "First": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
    "Second": {"conditions": [{"app_starts": [3], "game_starts": [1, 2]}, {"app_starts": [1, 2], "game_starts": [0]}]}
  }
})";

class PopupManagerTest : public lexiburst::test::EngineTest {
protected:
    // The tests check lines logged at Info level, so the level has to let them through.
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info); }

    // One run of the app: a fresh manager over the same data folder.
    std::shared_ptr<bfn::PopupManager> Launch(const std::vector<std::string>& names) {
        // A new data source over the same path reads what the previous run saved; the default
        // record serves when there is no file yet.
        data = std::make_shared<bfn::PersistentDataSource<bfn::PopupsData>>(bfn::PopupsConstants::AppStartCountersDataPath,
                                                                             std::make_shared<bfn::PopupsData>());
        auto manager = std::make_shared<bfn::PopupManager>(data, triggers, *bfn::LoggerFactory::Default());
        // Drops the popups of the run before but leaves the journal alone, so entries add up over
        // several launches in one test.
        popups.clear();
        for (const auto& name : names) {
            // The popups end up in the order of the given names, so popups[0] is the first name
            // registered, not the first one shown.
            popups.push_back(std::make_shared<RecordingPopup>(name, triggers, journal));
            manager->RegisterPopup(popups.back());
        }
        return manager;
    }

    void Show(bfn::PopupManager& manager) {
        const auto run = manager.ShowPopups("Splash_Screen");
        ASSERT_TRUE(StepUntil([&] { return run.IsCompleted(); }));
        // Rethrows a failure of the walk, which would otherwise look like a normal end, since a
        // faulted task counts as completed too.
        run.GetResult();
    }

    engine::Json CountersFile() {
        std::ifstream file(dataDir() / "Popups" / "AppStartCounters.json");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return engine::ParseJson(text);
    }

    std::shared_ptr<TriggerSource> triggers = std::make_shared<TriggerSource>();
    std::shared_ptr<bfn::PersistentDataSource<bfn::PopupsData>> data;
    std::vector<std::shared_ptr<RecordingPopup>> popups;
    // Shared by all popups of a test, so it shows the order of events between them and not just
    // each popup's own calls.
    std::vector<std::string> journal;
};

TEST_F(PopupManagerTest, TheFirstLaunchCountsOneAndShowsTheSecondCountsTwoAndDoesNot) {
    triggers->Set(kPopups);
    auto first = Launch({"First"});
    first->IncrementAppStartCount();
    Show(*first);
    EXPECT_EQ(journal, (std::vector<std::string>{"show First from Splash_Screen"}));

    // The second launch loads the saved 1 and counts to 2. The condition lists only app start 1,
    // so "First" is not shown and the journal keeps its single entry.
    auto second = Launch({"First"});
    second->IncrementAppStartCount();
    Show(*second);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(second->Data()._appStartsSinceRegistration.at("First"), 2);
    EXPECT_EQ(CountersFile(), engine::ParseJson(R"({"app_starts_since_registration": {"First": 2}})"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Popups] AppStart: 2 in [1], GameStart: 0 in [0]"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Popups]<PopupManager> ShouldShow \"First\": False"));
}

TEST_F(PopupManagerTest, ASecondCountInOneRunNeitherCountsNorSaves) {
    triggers->Set(kPopups);
    auto manager = Launch({"First"});
    manager->IncrementAppStartCount();
    // Deleting the file makes a save visible: if the second count wrote anything, even an
    // unchanged record, the file would be back.
    std::filesystem::remove(dataDir() / "Popups" / "AppStartCounters.json");
    manager->IncrementAppStartCount();
    EXPECT_EQ(manager->Data()._appStartsSinceRegistration.at("First"), 1);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Popups" / "AppStartCounters.json"));
}

TEST_F(PopupManagerTest, PopupsWithoutAUsableTriggerStayAtZeroAndNeverShow) {
    // Three ways to lack a usable trigger: "Unlisted" is in neither part, "Listed" is in the order
    // without a trigger, and "Empty" has a trigger with no conditions.
    triggers->Set(R"({"order": ["Listed", "Empty", "First"],
                      "triggers": {"Empty": {"conditions": []}, "First": {"conditions": [{"app_starts": [1], "game_starts": [0]}]}}})");
    auto manager = Launch({"Unlisted", "Listed", "Empty", "First"});
    manager->IncrementAppStartCount();
    Show(*manager);
    // Popups without a usable trigger are still written, with 0, while "First" has counted to 1.
    EXPECT_EQ(CountersFile(), engine::ParseJson(R"({"app_starts_since_registration":
                                                   {"Empty": 0, "First": 1, "Listed": 0, "Unlisted": 0}})"));
    EXPECT_EQ(journal, (std::vector<std::string>{"show First from Splash_Screen"}));
}

TEST_F(PopupManagerTest, AnUnregisteredNameIsLoggedAndTheNextPopupWaitsForTheOneBefore) {
    triggers->Set(kPopups);
    auto manager = Launch({"Second", "First"});
    // Index 0 is "Second" and index 1 is "First", as registered. The trigger record's order
    // decides the walk, so "First" is shown before "Second" all the same.
    popups[0]->holds = true;
    popups[1]->holds = true;
    manager->IncrementAppStartCount();
    const auto run = manager->ShowPopups("Splash_Screen");
    // Several frames pass to show that the walk is truly waiting for "First", not merely a frame
    // behind.
    StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"show First from Splash_Screen"}));
    popups[1]->Finish();
    StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"show First from Splash_Screen", "done First", "show Second from Splash_Screen"}));
    // The walk's own task ends only after the last popup has finished, so it is still open while
    // "Second" is held.
    EXPECT_FALSE(run.IsCompleted());
    popups[0]->Finish();
    ASSERT_TRUE(StepUntil([&] { return run.IsCompleted(); }));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Popups]<PopupManager> Popup \"Ghost\" is not registered"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Popups]<PopupManager> ShowPopups(\"Splash_Screen\")"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Popups]<PopupManager> Registered popups: Second, First"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Popups]<PopupManager> Popup order: First, Ghost, Second"));
}

TEST_F(PopupManagerTest, GameStartListsThatLackZeroNeverMatchAtStartUp) {
    triggers->Set(R"({"order": ["First"], "triggers": {"First": {"conditions": [{"app_starts": [1], "game_starts": [1, 2]}]}}})");
    auto manager = Launch({"First"});
    manager->IncrementAppStartCount();
    Show(*manager);
    EXPECT_TRUE(journal.empty());
    // The game start count is 0 until set, which [1, 2] does not contain. With 2, both lists
    // match, app start still being 1, and the popup shows without a new launch.
    manager->SetGameStartCount(2);
    Show(*manager);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(PopupManagerTest, AConditionMissingAListNeverMatchesWithOneWarningPerPopup) {
    // "First" is listed twice and has two incomplete conditions, so four checks could each warn;
    // the expected single warning shows that it is given once per popup name.
    triggers->Set(R"({"order": ["First", "First"], "triggers": {"First": {"conditions": [{"app_starts": [1]}, {"game_starts": [0]}]}}})");
    auto manager = Launch({"First"});
    manager->IncrementAppStartCount();
    Show(*manager);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Warning, "Popup \"First\" has a condition without"));
}

TEST_F(PopupManagerTest, NoRecordShowsNothingAndStillLogsTheEmptyOrder) {
    auto manager = Launch({"First"});
    manager->IncrementAppStartCount();
    Show(*manager);
    EXPECT_TRUE(journal.empty());
    // Without a trigger record no popup has a usable trigger, so the counter exists but stays at
    // 0.
    EXPECT_EQ(manager->Data()._appStartsSinceRegistration.at("First"), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Popups]<PopupManager> Popup order: "));
}

TEST_F(PopupManagerTest, TheDebuggerSetsKnownCountersOnly) {
    triggers->Set(kPopups);
    auto manager = Launch({"First", "Second"});
    bfn::PopupManagerDebugger debugger(manager);
    manager->IncrementAppStartCount();
    debugger.SetAppStartCount("Nobody", 7);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[BFNSDK][Popups]<PopupManager> Popup \"Nobody\" is not registered"));
    // An unknown name must not create a counter either, or it would be saved with the others.
    EXPECT_EQ(manager->Data()._appStartsSinceRegistration.count("Nobody"), 0u);
    debugger.SetAppStartCount("Second", 3);
    // "First" keeps the 1 from the count above and only "Second" changes; the file is read to show
    // that the debugger saves at once.
    EXPECT_EQ(CountersFile(), engine::ParseJson(R"({"app_starts_since_registration": {"First": 1, "Second": 3}})"));
    debugger.SetAllAppStartCount(5);
    EXPECT_EQ(CountersFile(), engine::ParseJson(R"({"app_starts_since_registration": {"First": 5, "Second": 5}})"));
}

TEST_F(PopupManagerTest, APopupThatNeverFinishesIsGivenUpAfterTwoMinutes) {
    triggers->Set(kPopups);
    auto manager = Launch({"First", "Second"});
    popups[0]->holds = true;
    manager->IncrementAppStartCount();
    const auto run = manager->ShowPopups("Splash_Screen");
    // One long frame stops just short of the two minutes, so "First" is still being waited for.
    // The short frames that follow go past the limit, and the walk moves on to "Second".
    StepFrame(119.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"show First from Splash_Screen"}));
    ASSERT_TRUE(StepUntil([&] { return run.IsCompleted(); }, 10, 1.0));
    EXPECT_EQ(journal, (std::vector<std::string>{"show First from Splash_Screen", "show Second from Splash_Screen"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[BFNSDK][Popups]<PopupManager> Popup \"First\" did not finish in time"));
}

TEST_F(PopupManagerTest, AFailingShowEndsTheWalkWithItsFailure) {
    triggers->Set(kPopups);
    auto manager = Launch({"First", "Second"});
    popups[0]->holds = true;
    manager->IncrementAppStartCount();
    const auto run = manager->ShowPopups("Splash_Screen");
    // Completes the held Show with an exception instead of a result.
    popups[0]->pending.TrySetException(std::make_exception_ptr(std::runtime_error("plug-in broke")));
    ASSERT_TRUE(StepUntil([&] { return run.IsCompleted(); }));
    EXPECT_TRUE(run.IsFaulted());
    // "Second" would match at app start 1 and game start 0, so its absence from the journal is due
    // to the failure. A timeout lets the walk go on, but an exception ends it.
    EXPECT_EQ(journal.size(), 1u);
}

TEST(TriggerConditionTest, ReadsAsItsTwoCounts) {
    EXPECT_EQ((bfn::TriggerCondition{3, 0}).ToString(), "AppStart: 3, GameStart: 0");
    EXPECT_EQ((bfn::TriggerCondition{3, 0}), (bfn::TriggerCondition{3, 0}));
    EXPECT_NE((bfn::TriggerCondition{3, 0}), (bfn::TriggerCondition{3, 1}));
}

}  // namespace
