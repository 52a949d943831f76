/*
 * Checks how lines of level packs turn into custom levels when a GenerateDebugChaptersCtrl is made
 * and when GenerateDebugChapters is called again. Most tests write small packs under a resource
 * root of their own, make the controller, and read the names back from the static
 * CustomLevelsState collection that the controller appends to. The packs must be on disk before
 * Make, because adding the component already reads them. The last test writes no packs, so it
 * reads the game's own resources.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "meta/levels/custom_level/custom_level_text.h"
#include "meta/levels/custom_level/generate_debug_chapters_ctrl.h"
#include "round/level/level_bounds.h"
#include "round/level/level_state.h"
#include "tests/meta/levels/chapter_set_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using engine::SceneObject;
using test::LevelLine;

// Names come back in collection order with duplicates kept, so comparing the whole list checks
// order and repeats as well as presence.
std::vector<std::string> CustomLevelNames() {
    std::vector<std::string> names;
    for (const auto& level : CustomLevelsState::customLevelCollection().levels) names.push_back(level->name);
    return names;
}

class GenerateDebugChaptersCtrlTest : public test::EngineTest {
protected:
    // Packs of the test's own under a resource root of its own.
    void Package(const std::string& name, const std::vector<std::string>& lines) {
        const auto root = dataDir() / "resources";
        std::filesystem::create_directories(root / "Debug");
        // Binary mode keeps each line end as a single "\n" on every platform. The stream closes
        // when the function returns, so the text is on disk before a later Make reads it.
        std::ofstream file(root / "Debug" / (name + ".txt"), std::ios::binary);
        for (const auto& line : lines) file << line << "\n";
        engine::Resources::SetRoot(root);
    }
    void PackageTwoAndThree() {
        Package("DebugLevels", {LevelLine("d1"), LevelLine("d2")});
        // The empty string becomes a blank line inside the pack. It must be passed over without an
        // error, so four lines give three levels.
        Package("TestLevels", {LevelLine("t1"), "", LevelLine("t2"), LevelLine("t3")});
    }
    // Made under a parent, as a scene holds it.
    GenerateDebugChaptersCtrl* Make() {
        SceneObject* parent = SceneObject::Create("DebugTools");
        SceneObject* object = SceneObject::Create("GenerateDebugChapters", parent);
        return object->AddComponent<GenerateDebugChaptersCtrl>();
    }
};

TEST_F(GenerateDebugChaptersCtrlTest, BothPacksAreAddedInOrderWhenItIsMadeAndAgainOnEachRun) {
    PackageTwoAndThree();
    // A level already in the collection shows that the controller appends and does not replace:
    // one earlier level and five from the packs make six names, and the second run makes eleven.
    CustomLevelsState::customLevelCollection().levels.push_back(std::make_shared<LevelDataModel>());
    CustomLevelsState::customLevelCollection().levels.back()->name = "earlier";
    GenerateDebugChaptersCtrl* ctrl = Make();
    EXPECT_EQ(CustomLevelNames(), (std::vector<std::string>{"earlier", "d1", "d2", "t1", "t2", "t3"}));
    ctrl->GenerateDebugChapters();
    EXPECT_EQ(CustomLevelNames(), (std::vector<std::string>{"earlier", "d1", "d2", "t1", "t2", "t3", "d1", "d2",
                                                            "t1", "t2", "t3"}));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(GenerateDebugChaptersCtrlTest, ItLeavesItsParentAndOutlivesASceneLoad) {
    PackageTwoAndThree();
    engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    // Held as a Ref so that it can be tested after the scene load. A raw pointer would stay
    // non-null even if the object were gone.
    const engine::Ref<GenerateDebugChaptersCtrl> ctrl = Make();
    EXPECT_EQ(ctrl->sceneObject()->parent(), nullptr);
    engine::SceneManager::LoadScene("Elsewhere");
    StepFrames(3);
    ASSERT_TRUE(ctrl);
    EXPECT_EQ(CustomLevelNames().size(), 5u) << "a scene load adds nothing";
}

TEST_F(GenerateDebugChaptersCtrlTest, ALineThatIsNoLevelRecordIsLoggedAndTheRestAreAdded) {
    Package("DebugLevels", {LevelLine("d1"), "{", LevelLine("d2")});
    // More missions than a level may have: no level the round could play.
    std::string missions = "{}";
    // The string already holds one mission, so adding MaxMissions more puts the list exactly one
    // over the limit: 17 against 16.
    for (int i = 0; i < LevelBounds::MaxMissions; ++i) missions += ",{}";
    Package("TestLevels",
            {R"({"data": {"name": "many", "gridSize": {"rows": 5, "cols": 5}, "targets": [)" + missions + "]}}",
             LevelLine("t1")});
    Make();
    EXPECT_EQ(CustomLevelNames(), (std::vector<std::string>{"d1", "d2", "t1"}));
    const auto errors = log().Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with("[GenerateDebugChaptersCtrl] \"Debug/DebugLevels\" line 2 is not a level record: "))
        << errors[0];
    EXPECT_EQ(errors[1], "[GenerateDebugChaptersCtrl] \"Debug/TestLevels\" line 1 is not a level record: level \"many\": "
                         "17 missions, more than the 16 a level may have");
}

TEST_F(GenerateDebugChaptersCtrlTest, MissingPacksAddNothing) {
    Package("TestLevels", {LevelLine("t1")});
    auto* ctrl = Make();
    EXPECT_EQ(CustomLevelNames(), (std::vector<std::string>{"t1"}));
    // With the list cleared and the other name pointing at no file, a run has nothing to add, and
    // the level added earlier stays.
    ctrl->levels.clear();
    ctrl->testLevels = "Debug/Nowhere";
    ctrl->GenerateDebugChapters();
    EXPECT_EQ(CustomLevelNames(), (std::vector<std::string>{"t1"}));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

// The packs and the sample that ship with the game read without a fault, and
// every level in them would play.
TEST_F(GenerateDebugChaptersCtrlTest, ThePackagedDebugLevelsAndTheSampleArePlayable) {
    Make();
    EXPECT_GE(CustomLevelNames().size(), 4u);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
    for (const auto& level : CustomLevelsState::customLevelCollection().levels) {
        // Each level is written back to JSON and read through ReadCustomLevel, so it must also
        // satisfy the rules of that reader.
        const CustomLevelReading reading = ReadCustomLevel(engine::ToJsonText(*level));
        EXPECT_FALSE(reading.error) << level->name << ": " << reading.error.value_or("");
    }
    const auto sample = engine::Resources::LoadText("Debug/SampleLevel");
    ASSERT_TRUE(sample);
    const CustomLevelReading reading = ReadCustomLevel(*sample);
    EXPECT_FALSE(reading.error) << reading.error.value_or("");
    ASSERT_TRUE(reading.level);
    EXPECT_EQ(reading.level->name, "sample-level");
}

}  // namespace
}  // namespace lexiburst
