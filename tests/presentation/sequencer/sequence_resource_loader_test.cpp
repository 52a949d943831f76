/*
 * Loads sequences from JSON files that the tests write themselves, and checks the resulting steps,
 * the log and the run. The fixture points the resource root at a directory of its own and
 * registers a recording command kind, so a file can author commands whose calls land in a shared
 * log and whose assets can be looked up by name. A bad step may cost only itself, whereas an
 * unreadable file leaves the sequencer with no steps at all. Shared commands are tested apart from
 * that: they load from one folder and are kept after the first read.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_command_registry.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "tests/presentation/sequencer/sequencer_test_helpers.h"

namespace lexiburst {
namespace {

using test::Finish;
using Log = test::SequenceLog;

// Sequences are read from a resource root of the test's own; recording
// commands are authored as {"$type": "RecordingSequencerCommandSo", "name": ...}.
class SequenceResourceLoaderTest : public test::SequencerTest {
protected:
    SequenceResourceLoaderTest() {
        engine::Resources::SetRoot(root);
        // The factory captures copies of the two shared pointers and not the fixture itself, so
        // what it writes to stays alive for as long as the registry keeps the factory.
        SequencerCommandRegistry::Register("RecordingSequencerCommandSo", [log = log, made = made](const auto& json) {
            auto asset = std::make_shared<test::RecordingCommandSo>(json.at("name").template get<std::string>(),
                                                                    Finish::Instant, log);
            (*made)[asset->name] = asset;
            return asset;
        });
    }

    // Takes the name in the form the loader is given, without the extension, and creates the
    // folders it needs. The temporary stream is closed at the end of its statement, so the file is
    // complete when this returns.
    void Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = root / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // An inactive object with a sequencer and the children steps point at.
    SequencerCtrl* MakeHost() {
        // Each call points the member at a new host, so a test that calls this repeatedly sees
        // only the latest one through it.
        object = engine::SceneObject::Create("Host");
        object->SetActive(false);
        engine::SceneObject::Create("Panel", engine::SceneObject::Create("Body", object));
        // Gate carries a step condition and Plain carries none, so naming one or the other gives a
        // valid and an invalid condition. Panel lies two levels down, which makes its target a
        // path of two names.
        engine::SceneObject::Create("Gate", object)->AddComponent<test::FixedConditionCtrl>();
        engine::SceneObject::Create("Plain", object);
        auto* sequencer = object->AddComponent<SequencerCtrl>();
        Record(sequencer->onSequenceComplete, "sequence complete");
        return sequencer;
    }

    const std::filesystem::path root = dataDir() / "resources";
    using Made = std::map<std::string, std::shared_ptr<test::RecordingCommandSo>>;
    std::shared_ptr<Made> made = std::make_shared<Made>();  // the registry outlives the fixture
};

TEST_F(SequenceResourceLoaderTest, AFileWithBadStepsRunsTheOthersInTheirPlaces) {
    Write("Sequences/Commands/Pop", R"({"$type": "RecordingSequencerCommandSo", "name": "pop"})");
    // Counting from 0, steps 0, 3 and 6 are sound. Step 1 names an unknown command type, step 2 a
    // missing target, step 4 an object without a condition, and step 5 gives its delay as text.
    Write("Sequences/Intro", R"({
        "playOnEnable": true,
        "steps": [
            {"target": "Body/Panel", "commandExecutionDelay": 0.25, "joinWithNextStep": true,
             "command": {"$type": "RecordingSequencerCommandSo", "name": "first"}, "conditions": ["Gate"]},
            {"command": {"$type": "NoSuchSequencerCommandSo"}},
            {"target": "Missing", "command": "Sequences/Commands/Pop"},
            {"command": "Sequences/Commands/Pop"},
            {"command": "Sequences/Commands/Pop", "conditions": ["Plain"]},
            {"commandExecutionDelay": "soon"},
            {"command": {"$type": "RecordingSequencerCommandSo", "name": "last"}, "disableThisStep": false}
        ]})");
    auto* sequencer = MakeHost();
    // Bad steps do not make the load fail: it still returns true, and they are reported one by one
    // in the log.
    ASSERT_TRUE(SequenceResourceLoader::Load(*sequencer, "Sequences/Intro"));

    // A bad step stays in the list as a disabled one, so the numbers in the log match the
    // positions in the file.
    ASSERT_EQ(sequencer->sequenceSteps.size(), 7u) << "every step keeps its place";
    for (int bad : {1, 2, 4, 5}) EXPECT_TRUE(sequencer->sequenceSteps[bad]->disableThisStep) << bad;
    const auto& first = *sequencer->sequenceSteps[0];
    EXPECT_EQ(first.targetObject.Get(), object->Find("Body/Panel"));
    EXPECT_DOUBLE_EQ(first.commandExecutionDelay, 0.25);
    EXPECT_TRUE(first.joinWithNextStep);
    ASSERT_EQ(first.stepConditions.size(), 1u);
    EXPECT_EQ(first.stepConditions[0]->condition.Get(), object->Find("Gate")->GetComponent<test::FixedConditionCtrl>());
    EXPECT_EQ(sequencer->sequenceSteps[3]->targetObject.Get(), object) << "no target is the sequencer's object";
    for (const char* line :
         {"Sequence \"Sequences/Intro\" step 1 skipped: unknown command type \"NoSuchSequencerCommandSo\"",
          "Sequence \"Sequences/Intro\" step 2 skipped: no object \"Missing\" below \"Host\"",
          "Sequence \"Sequences/Intro\" step 4 skipped: \"Plain\" carries no step condition"})
        EXPECT_TRUE(test::TestEnvironment::Log().Contains(engine::LogLevel::Error, line)) << line;
    EXPECT_TRUE(test::TestEnvironment::Log().ContainsSubstring(engine::LogLevel::Error,
                                                               "Sequence \"Sequences/Intro\" step 5 skipped: "));

    object->SetActive(true);  // initialises, then plays on enable
    EXPECT_EQ((*made)["first"]->lastTarget, object->Find("Body/Panel"));
    // Thirty frames of 0.05 s make 1.5 s, well past the only delay in the file, 0.25 s.
    StepFrames(30, 0.05);
    const Log run = TakeLog();
    EXPECT_EQ(std::count(run.begin(), run.end(), "first:execute"), 1);
    // Steps 2, 3 and 4 all name this shared command, but 2 and 4 are disabled, which leaves one
    // execution.
    EXPECT_EQ(std::count(run.begin(), run.end(), "pop:execute"), 1);
    EXPECT_EQ(std::count(run.begin(), run.end(), "last:execute"), 1);
    EXPECT_EQ(run.back(), "sequence complete");
}

TEST_F(SequenceResourceLoaderTest, ASharedCommandIsReadOnceAndOnlyFromItsFolder) {
    Write("Sequences/Commands/Pop", R"({"$type": "RecordingSequencerCommandSo", "name": "pop"})");
    Write("Sequences/Pop", R"({"$type": "RecordingSequencerCommandSo", "name": "elsewhere"})");
    const auto once = SequenceResourceLoader::SharedCommand("Sequences/Commands/Pop");
    // With the file gone, the second call can succeed only from what the first one kept, and it
    // must return the same asset.
    std::filesystem::remove(root / "Sequences/Commands/Pop.json");
    EXPECT_EQ(SequenceResourceLoader::SharedCommand("Sequences/Commands/Pop"), once);
    // This file exists and holds a valid command, so the throw comes from the folder rule and not
    // from a failed read.
    EXPECT_THROW(SequenceResourceLoader::SharedCommand("Sequences/Pop"), std::invalid_argument);
    EXPECT_THROW(SequenceResourceLoader::SharedCommand("Sequences/Commands/Missing"), std::invalid_argument);
}

TEST_F(SequenceResourceLoaderTest, AnUnreadableSequenceIsLoggedAndLeavesNoSteps) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* reason;
    };
    Write("Sequences/Broken", "{\"steps\": [");
    Write("Sequences/List", "[1, 2]");
    Write("Sequences/StepsNotAList", R"({"steps": {"a": 1}})");
    for (const Case& c : {Case{"Sequences/Absent", nullptr, "not found"},
                          Case{"Sequences/List", "", "not a JSON object"},
                          Case{"Sequences/StepsNotAList", "", "\"steps\" is not a list"},
                          Case{"Sequences/Broken", "", ""}}) {
        SCOPED_TRACE(c.name);
        auto* sequencer = MakeHost();
        // The old step shows that a failed load empties the list, and does not merely add nothing
        // to it.
        sequencer->sequenceSteps = {MakeStep("old")};
        EXPECT_FALSE(SequenceResourceLoader::Load(*sequencer, c.name));
        EXPECT_TRUE(sequencer->sequenceSteps.empty());
        EXPECT_TRUE(test::TestEnvironment::Log().ContainsSubstring(
            engine::LogLevel::Error, std::string("Sequence \"") + c.name + "\" could not be read: " + c.reason));
    }
}

}  // namespace
}  // namespace lexiburst
