/*
 * Checks how tutorial progress per mechanic is created, saved and read back. The state hands out
 * one shared record per mechanic type, a test edits it in place, and ForceSave writes the result
 * to a JSON file in the data directory. The tests then read that file as raw JSON, to pin its
 * stored shape, or through the data model, as the next run would.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "mechanics/progression/mechanics_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class MechanicsProgressionTest : public test::EngineTest {
protected:
    std::filesystem::path File() { return dataDir() / "mechanics" / "mechanics-progression.json"; }
};

TEST_F(MechanicsProgressionTest, ARecordIsMadeOnceAndSavedUnderTheKindsName) {
    const auto ice = MechanicsProgressionState::GetMechanicSaveData(MechanicType::Ice);
    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->type, MechanicType::Ice);
    EXPECT_FALSE(ice->shownTutorial);
    // The same pointer comes back, so the edits below land in the record that gets saved and not
    // in a copy.
    EXPECT_EQ(MechanicsProgressionState::GetMechanicSaveData(MechanicType::Ice), ice);
    // Making the record is enough to leave a save pending; no field has been changed yet.
    EXPECT_TRUE(MechanicsProgressionService::ProgressionService().SavePending());
    ice->shownTutorial = true;
    ice->tutorialShownLevel = 4;
    MechanicsProgressionService::ProgressionService().ForceSave();

    const std::string text = engine::Storage::ReadFile(File()).value_or("");
    const engine::Json saved = engine::ParseJson(text);
    ASSERT_TRUE(saved.contains("mechanicProgression")) << text;
    ASSERT_TRUE(saved["mechanicProgression"].contains("Ice")) << text;
    const engine::Json& record = saved["mechanicProgression"]["Ice"];
    // The key is the kind's name but the type inside is its number, 5 for Ice. The -1 default
    // makes a missing field fail.
    EXPECT_EQ(record.value("type", -1), 5);
    EXPECT_EQ(record.value("shownTutorial", false), true);
    EXPECT_EQ(record.value("tutorialShownLevel", -1), 4);
}

TEST_F(MechanicsProgressionTest, KeysAreReadIgnoringCaseAndAnUnknownOneIsDroppedWithAnError) {
    MechanicsProgressionDataModel model;
    engine::FromJsonText(R"({"mechanicProgression": {
        "ice": {"type": 5, "shownTutorial": true, "tutorialShownLevel": 2},
        "BUTTERFLY": {"type": 0, "shownTutorial": true},
        "dragon": {"type": 11, "shownTutorial": true}}})",
                         model);
    // Three entries go in and two come out: the unknown key costs its own entry, not its
    // neighbours.
    ASSERT_EQ(model.mechanicProgression.size(), 2u);
    EXPECT_TRUE(model.mechanicProgression.at(MechanicType::Ice)->shownTutorial);
    EXPECT_EQ(model.mechanicProgression.at(MechanicType::Ice)->tutorialShownLevel, 2);
    EXPECT_EQ(model.mechanicProgression.at(MechanicType::Butterfly)->type, MechanicType::Butterfly);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "\"dragon\" names no mechanic type"));
}

TEST_F(MechanicsProgressionTest, TheSavedProgressComesBackOnTheNextRun) {
    MechanicsProgressionState::GetMechanicSaveData(MechanicType::Camera)->tutorialShownLevel = 9;
    MechanicsProgressionService::ProgressionService().ForceSave();

    MechanicsProgressionDataModel reread;
    ASSERT_TRUE(engine::FromJsonText(*engine::Storage::ReadFile(File()), reread));
    // Camera is the one kind asked for, so a kind nobody requested gets no entry.
    ASSERT_EQ(reread.mechanicProgression.size(), 1u);
    EXPECT_EQ(reread.mechanicProgression.at(MechanicType::Camera)->tutorialShownLevel, 9);
}

}  // namespace
}  // namespace lexiburst
