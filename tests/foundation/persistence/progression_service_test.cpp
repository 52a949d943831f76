/*
 * Drives the progression services through whole save and load cycles on real files. Constructing a
 * service loads its file or creates a fresh model; a test then changes the model, requests a save
 * and compares the file as exact text. MarkSaveDirty only leaves a request that a later stepped
 * frame carries out, while ForceSave writes before it returns. An asynchronous save needs further
 * steps until Saving() turns false. The counter model's hooks append to one shared list, from
 * which the tests read hook order and the number of saves.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/frame_events.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/persistence/leaderboard_progression_service.h"
#include "foundation/persistence/progression_service.h"
#include "foundation/start_up/general_progression_service.h"
#include "tests/foundation/persistence/progression_test_models.h"
#include "tests/engine/tasks_test_fixture.h"
#include "tests/support/file_size_limit.h"

namespace lexiburst {
namespace {

namespace fs = std::filesystem;
using test::CounterProgressionDataModel;
using test::ModelHookCalls;
using test::SnapshotProgressionDataModel;

// An absent file reads as empty text, so a comparison with the expected JSON fails with a readable
// difference instead of throwing.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Plants a file before a service is constructed. The folder is made first because an output stream
// creates no directories.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Matches whole names, so counting "Save" leaves out "SaveAsync".
long CountOf(const std::string& call) {
    return std::count(ModelHookCalls().begin(), ModelHookCalls().end(), call);
}

class ProgressionServiceTest : public test::TasksTest {
protected:
    void SetUp() override {
        // The list is a static that outlives a single test, so calls from the previous one have to
        // go before the test body runs.
        ModelHookCalls().clear();
        engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();
    }

    // An empty file name gives the folder itself, which some tests use to list or remove it.
    fs::path FileOf(const std::string& dir, const std::string& file) { return dataDir() / dir / file; }
};

TEST_F(ProgressionServiceTest, TouchingTheGeneralServiceFirstWritesItsCompactFileWithTheVersion) {
    const fs::path file = FileOf("general", "general-progression.json");
    // The file has to be absent here, so that the text read afterwards can only come from the
    // ProgressionData() call.
    ASSERT_FALSE(fs::exists(file));
    ASSERT_TRUE(GeneralProgressionService::ProgressionData());
    EXPECT_EQ(ReadText(file),
              R"({"version":"0.1.0","hasCompletedTutorial":false,"randomSeed":null,"seedSessionModifier":0,)"
              R"("hasVisitedMainMenu":false})");
}

TEST_F(ProgressionServiceTest, AFreshModelIsInitializedOnceAndSavedAtOnce) {
    ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
    // Validate and OnLoad belong to the path that reads a stored model, so they must not appear
    // for a fresh one.
    EXPECT_EQ(ModelHookCalls(), (std::vector<std::string>{"Initialise", "Save"}));
    EXPECT_EQ(ReadText(FileOf("counter", "counter.json")), R"({"version":"0.1.0","value":7,"history":[]})");
}

TEST_F(ProgressionServiceTest, ManyRequestsInOneFrameGiveOneWriteAfterTheLateUpdates) {
    ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
    // Constructing the service has already recorded one save; clearing the list leaves only the
    // calls that the requests below cause.
    ModelHookCalls().clear();
    const fs::path file = FileOf("counter", "counter.json");
    std::string textAfterUpdates;
    // Reads the file during the frame's update step. It must still hold 7 there, while after the
    // frame it holds 14, the last of the values 10 to 14 set in the loop.
    engine::FrameEvents::OnUpdate.Add([&] { textAfterUpdates = ReadText(file); });

    for (int i = 0; i < 5; ++i) {
        service.ProgressionData()->value = 10 + i;
        service.MarkSaveDirty();
    }
    EXPECT_TRUE(service.SavePending());
    StepFrame();
    EXPECT_EQ(textAfterUpdates, R"({"version":"0.1.0","value":7,"history":[]})");
    EXPECT_EQ(ReadText(file), R"({"version":"0.1.0","value":14,"history":[]})");
    EXPECT_EQ(CountOf("Save"), 1);
    EXPECT_FALSE(service.SavePending());
    // Without a new request, further frames must not write again.
    StepFrames(3);
    EXPECT_EQ(CountOf("Save"), 1);
}

TEST_F(ProgressionServiceTest, ASynchronousRequestFollowedByAnAsynchronousOneGivesOneSynchronousWrite) {
    ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
    ModelHookCalls().clear();
    // A later asynchronous request must not weaken a synchronous one that is already waiting: the
    // list shows a single "Save" and no "SaveAsync".
    service.MarkSaveDirty(false);
    service.MarkSaveDirty(true);
    StepFrames(2);
    EXPECT_EQ(ModelHookCalls(), std::vector<std::string>{"Save"});
    EXPECT_FALSE(log().Contains(engine::LogLevel::Info, "Saving async"));
}

TEST_F(ProgressionServiceTest, AnAsynchronousSaveWritesItsSnapshotWhileTheModelKeepsChanging) {
    ProgressionService<SnapshotProgressionDataModel> service("snapshot", "snapshot.json");
    auto& model = *service.ProgressionData();
    model.value = 1;
    model.history = {1};
    service.MarkSaveDirty(true);
    StepFrame();  // the save starts at this frame's late update, from a copy
    // The rest proves something only while the write is still running, so the test stops here if
    // it is not.
    ASSERT_TRUE(service.Saving());
    int changes = 1;
    // Each evaluation of the predicate changes the live model while the save is under way. The
    // counter starts at 1 and has to pass 2, which takes at least two evaluations, and the file
    // must still show the state at the start of the save: value 1 and history [1].
    ASSERT_TRUE(StepUntilWithin([&] {
        model.value = ++changes;
        if (model.history.size() < 100) model.history.push_back(changes);
        return !service.Saving();
    }));
    ASSERT_GT(changes, 2);
    EXPECT_EQ(ReadText(FileOf("snapshot", "snapshot.json")), R"({"version":"0.1.0","value":1,"history":[1]})");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Saving async"));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Async save complete: "));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ProgressionServiceTest, ASaveRequestedWhileASaveRunsLandsAfterIt) {
    ProgressionService<SnapshotProgressionDataModel> service("snapshot", "snapshot.json");
    service.ProgressionData()->value = 1;
    service.MarkSaveDirty(true);
    StepFrame();
    ASSERT_TRUE(service.Saving());
    service.ProgressionData()->value = 2;
    service.MarkSaveDirty();
    EXPECT_TRUE(service.SavePending());
    // Both flags have to clear before the file is read. Waiting for Saving() alone could end
    // between the two saves, with value 1 still on disk.
    ASSERT_TRUE(StepUntilWithin([&] { return !service.Saving() && !service.SavePending(); }));
    EXPECT_EQ(ReadText(FileOf("snapshot", "snapshot.json")), R"({"version":"0.1.0","value":2,"history":[]})");
}

TEST_F(ProgressionServiceTest, AForcedSaveDuringAnAsynchronousSaveLeavesTheNewerState) {
    ProgressionService<SnapshotProgressionDataModel> service("snapshot", "snapshot.json");
    service.ProgressionData()->value = 1;
    service.MarkSaveDirty(true);
    StepFrame();
    ASSERT_TRUE(service.Saving());
    service.ProgressionData()->value = 3;
    // The running save still carries value 1. The file is checked right after the forced write and
    // again once the asynchronous save has ended, because that late write must not bring value 1
    // back.
    service.ForceSave();
    EXPECT_EQ(ReadText(FileOf("snapshot", "snapshot.json")), R"({"version":"0.1.0","value":3,"history":[]})");
    ASSERT_TRUE(StepUntilWithin([&] { return !service.Saving(); }));
    EXPECT_EQ(ReadText(FileOf("snapshot", "snapshot.json")), R"({"version":"0.1.0","value":3,"history":[]})");
}

TEST_F(ProgressionServiceTest, AModelWithoutACopyIsSerializedBeforeTheFrameGoesOn) {
    // The counter model offers no deep copy, so its text has to be complete before StepFrame
    // returns. The 2 set after that frame must not reach the file.
    ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
    service.ProgressionData()->value = 1;
    service.MarkSaveDirty(true);
    StepFrame();
    service.ProgressionData()->value = 2;
    ASSERT_TRUE(StepUntilWithin([&] { return !service.Saving(); }));
    EXPECT_EQ(ReadText(FileOf("counter", "counter.json")), R"({"version":"0.1.0","value":1,"history":[]})");
}

// One load: a file stamped with saved is read while the application reports running, and hooks is
// the complete list of calls expected, in order.
struct VersionCase {
    const char* saved;
    const char* running;
    std::vector<std::string> hooks;
};

TEST_F(ProgressionServiceTest, TheUpgradeRunsBeforeValidateAndLoadOnlyWhenTheStoredVersionDiffers) {
    // "1.5" counts as different from "1.5.0" and is upgraded, while "1.5.0-beta" counts as equal.
    // The lone "7" is expected to load without an upgrade although its text differs.
    const std::vector<VersionCase> cases = {
        {"1.4.0", "1.5.0", {"VersionUpgrade", "Validate", "OnLoad"}},
        {"1.5", "1.5.0", {"VersionUpgrade", "Validate", "OnLoad"}},
        {"1.5.0", "1.5.0", {"Validate", "OnLoad"}},
        {"1.5.0-beta", "1.5.0", {"Validate", "OnLoad"}},
        {"7", "1.5.0", {"Validate", "OnLoad"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.saved) + " read by " + c.running);
        // The version has to be set before the service is constructed, since the constructor loads
        // the file and decides about the upgrade.
        engine::Application::version = c.running;
        WriteText(FileOf("counter", "counter.json"), std::string(R"({"version":")") + c.saved + R"(","value":3})");
        ModelHookCalls().clear();
        ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
        EXPECT_EQ(ModelHookCalls(), c.hooks);
        EXPECT_EQ(service.ProgressionData()->value, 3);
        // Loading must leave the stored version as it was. The upgrade hook of this model only
        // records its call, so even the upgraded cases keep the old text.
        EXPECT_EQ(service.ProgressionData()->version, c.saved);
    }
}

struct UnusableFileCase {
    const char* name;
    const char* text;
};

TEST_F(ProgressionServiceTest, AnUnusableFileIsKeptAsideWithOneErrorAndAFreshModelReplacesIt) {
    // The three texts fail at different stages: the first ends inside a string and does not parse,
    // the second has a string where value is an int, and the third parses but makes Validate throw
    // on -4.
    const std::vector<UnusableFileCase> cases = {
        {"truncated", R"({"version":"0.1.0","value":4,"hist)"},
        {"wrong kind", R"({"version":"0.1.0","value":"four"})"},
        {"refused by Validate", R"({"version":"0.1.0","value":-4})"},
    };
    const fs::path file = FileOf("counter", "counter.json");
    // An earlier copy kept aside is never replaced: each bad file gets a name of its own.
    const fs::path older = FileOf("counter", "counter.json.corrupt");
    WriteText(older, "an older copy");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(file, c.text);
        // Cleared for each case, so that the single error expected below belongs to this file
        // alone.
        log().Clear();
        ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
        // The plain .corrupt name is occupied from the start and earlier copies stay in place, so
        // the three cases end at .corrupt.1, .corrupt.2 and .corrupt.3.
        const std::string asideName = "counter.json.corrupt." + std::to_string(++n);
        EXPECT_EQ(service.ProgressionData()->value, 7);
        EXPECT_EQ(ReadText(FileOf("counter", asideName)), c.text);
        EXPECT_EQ(ReadText(file), R"({"version":"0.1.0","value":7,"history":[]})");
        const auto errors = log().Messages(engine::LogLevel::Error);
        // Asserted and not just expected, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(asideName), std::string::npos) << errors[0];
    }
    EXPECT_EQ(ReadText(older), "an older copy");
}

TEST_F(ProgressionServiceTest, AFolderOrAnOversizedFileAtTheSavePathIsKeptAsideAndSavesWorkAgain) {
    const fs::path file = FileOf("counter", "counter.json");
    // Valid JSON behind 17 MB of blanks: no save of ours is that big, and
    // parsing it would hold the frame for seconds.
    const std::string oversized = std::string(17u * 1024u * 1024u, ' ') + R"({"version":"0.1.0","value":4})";
    // plant puts the obstacle at the save path, and check receives the path where it should have
    // been moved.
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::function<void(const fs::path&)> check;
    };
    const std::vector<Case> cases = {
        {"a folder", [&] { fs::create_directories(file / "inside"); },
         [](const fs::path& aside) { EXPECT_TRUE(fs::is_directory(aside / "inside")); }},
        {"an oversized file", [&] { WriteText(file, oversized); },
         [&](const fs::path& aside) { EXPECT_EQ(fs::file_size(aside), oversized.size()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the copy kept by the previous case too. Otherwise the second obstacle would be
        // moved to a numbered name, and check would look at the folder left by the first.
        fs::remove_all(FileOf("counter", ""));
        c.plant();
        log().Clear();
        {
            ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
            EXPECT_EQ(service.ProgressionData()->value, 7);
            service.ProgressionData()->value = 9;
            // This save must land under the original name, which shows that the obstacle is really
            // out of the way. The single error counted after the scope is the one for the
            // obstacle, so saving may add none.
            service.ForceSave();
        }
        c.check(FileOf("counter", "counter.json.corrupt"));
        EXPECT_EQ(ReadText(file), R"({"version":"0.1.0","value":9,"history":[]})");
        EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
    }
}

TEST_F(ProgressionServiceTest, AFailingSaveIsLoggedOnceAndTheNextSaveAfterItLandsTheNewestState) {
    ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
    log().Clear();
    {
        // Under a limit of 0 bytes no file can grow, so the save attempted in each of the three
        // frames fails with EFBIG. The limit ends with this scope.
        test::FileSizeLimit diskFull(0);
        for (int value : {1, 2, 3}) {
            service.ProgressionData()->value = value;
            service.MarkSaveDirty();
            StepFrame();
        }
        // The game goes on: the model keeps its state, nothing throws.
        EXPECT_EQ(service.ProgressionData()->value, 3);
    }
    const auto errors = log().Messages(engine::LogLevel::Error);
    // Three failed saves in a row are expected to give one line.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::strerror(EFBIG)), std::string::npos) << errors[0];
    // The last good file has to survive: a failed attempt may neither truncate nor replace the 7
    // written at construction.
    EXPECT_EQ(ReadText(FileOf("counter", "counter.json")), R"({"version":"0.1.0","value":7,"history":[]})");

    service.ProgressionData()->value = 4;
    service.MarkSaveDirty();
    StepFrame();
    EXPECT_EQ(ReadText(FileOf("counter", "counter.json")), R"({"version":"0.1.0","value":4,"history":[]})");
    // A new stretch of failures is worth a new line.
    {
        test::FileSizeLimit diskFull(0);
        service.ForceSave();
        service.ForceSave();
    }
    // One line comes from each stretch. The successful save between them makes the next failure
    // count as new, and the second ForceSave adds nothing.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);
    // The failed attempts must leave no temporary file and no copy beside the save.
    for (const auto& entry : fs::directory_iterator(FileOf("counter", "")))
        EXPECT_EQ(entry.path().filename(), "counter.json") << entry.path();
}

TEST_F(ProgressionServiceTest, NoFileBlankTextAndNullAllStartFreshWithoutAnError) {
    // None of these texts holds a model, yet none counts as damaged, so each leads to a fresh
    // model with value 7 and nothing is kept aside.
    for (const char* text : {"", "  \n", "null"}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        WriteText(FileOf("counter", "counter.json"), text);
        ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
        EXPECT_EQ(service.ProgressionData()->value, 7);
        EXPECT_FALSE(fs::exists(FileOf("counter", "counter.json.corrupt")));
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ProgressionServiceTest, MembersMissingFromTheFileKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The text starts with a UTF-8 byte order mark, lacks value and has a member the model does
    // not know. So value stays at its default of 7 and history comes from the file.
    WriteText(FileOf("counter", "counter.json"), "\xEF\xBB\xBF{\"version\":\"0.1.0\",\"history\":[2,3],\"extra\":true}");
    ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
    EXPECT_EQ(service.ProgressionData()->value, 7);
    EXPECT_EQ(service.ProgressionData()->history, (std::vector<int>{2, 3}));
}

TEST_F(ProgressionServiceTest, APolymorphicListRoundTripsWithTypeNames) {
    {
        // The scope destroys this service after its save, so the reloaded one can get the list
        // only from the file.
        ProgressionService<test::RewardsProgressionDataModel> service("rewards", "rewards.json");
        auto coins = std::make_shared<test::TestCoinReward>();
        coins->amount = 50;
        coins->doubled = true;
        auto chest = std::make_shared<test::TestChestReward>();
        chest->amount = 1;
        chest->chestName = "gold";
        service.ProgressionData()->rewards = {coins, chest};
        service.ForceSave();
    }
    // The list holds base pointers, and "$type" names the concrete kind to build on loading. These
    // names are part of the save format: changing one would leave stored rewards with a name that
    // no longer matches.
    EXPECT_EQ(ReadText(FileOf("rewards", "rewards.json")),
              R"({"version":"0.1.0","rewards":[)"
              R"({"$type":"Brightfen.WordGame.Tests.CoinReward, Brightfen.WordGame","amount":50,"doubled":true},)"
              R"({"$type":"Brightfen.WordGame.Tests.ChestReward, Brightfen.WordGame","amount":1,"chestName":"gold"}],)"
              R"("featured":null})");

    ProgressionService<test::RewardsProgressionDataModel> reloaded("rewards", "rewards.json");
    const auto& rewards = reloaded.ProgressionData()->rewards;
    ASSERT_EQ(rewards.size(), 2u);
    // The cast gives null if an element came back as another kind, and the assert below stops the
    // test before either pointer is read.
    const auto* coins = dynamic_cast<const test::TestCoinReward*>(rewards[0].get());
    const auto* chest = dynamic_cast<const test::TestChestReward*>(rewards[1].get());
    ASSERT_TRUE(coins && chest);
    EXPECT_EQ(coins->amount, 50);
    EXPECT_TRUE(coins->doubled);
    EXPECT_EQ(chest->chestName, "gold");
    EXPECT_EQ(reloaded.ProgressionData()->featured, nullptr);
}

TEST_F(ProgressionServiceTest, ClearProgressionWritesAFreshModel) {
    ProgressionService<CounterProgressionDataModel> service("counter", "counter.json");
    service.ProgressionData()->value = 99;
    // The 99 is put on disk first, so that clearing has to replace the file as well as the model
    // in memory.
    service.ForceSave();
    service.ClearProgression();
    EXPECT_EQ(service.ProgressionData()->value, 7);
    EXPECT_EQ(ReadText(FileOf("counter", "counter.json")), R"({"version":"0.1.0","value":7,"history":[]})");
}

TEST_F(ProgressionServiceTest, TheLeaderboardSaveWaitsUntilTheSimulationHasEnded) {
    LeaderboardProgressionService<CounterProgressionDataModel> service("leaderboards", "leaderboards-progression.json");
    ModelHookCalls().clear();
    // While the flag is true the request is held and not dropped: three frames give no save, and
    // the first frame after the flag falls writes value 5. The flag is static, so it has to be
    // false again when the test ends.
    LeaderboardsSimulationState::Simulating = true;
    service.ProgressionData()->value = 5;
    service.MarkSaveDirty();
    StepFrames(3);
    EXPECT_EQ(CountOf("Save"), 0);
    LeaderboardsSimulationState::Simulating = false;
    StepFrame();
    EXPECT_EQ(CountOf("Save"), 1);
    EXPECT_EQ(ReadText(FileOf("leaderboards", "leaderboards-progression.json")),
              R"({"version":"0.1.0","value":5,"history":[]})");
}

TEST_F(ProgressionServiceTest, AServiceDestroyedDuringAnAsynchronousSaveIsNotTouchedAgain) {
    auto service = std::make_unique<ProgressionService<SnapshotProgressionDataModel>>("snapshot", "snapshot.json");
    service->ProgressionData()->value = 4;
    service->MarkSaveDirty(true);
    StepFrame();
    ASSERT_TRUE(service->Saving());
    // Destroys the service while its save is still marked as running. Whatever completes
    // afterwards must not reach the freed object.
    service.reset();
    // No service is left to ask, so the test waits for the worker count to reach 0. The extra
    // frames give work queued for the main thread a chance to run and show up in the log.
    ASSERT_TRUE(StepUntilWithin([] { return engine::detail::WorkerThreads::RunningCount() == 0; }));
    StepFrames(3);
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lexiburst
