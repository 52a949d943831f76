/*
 * Feeds small level texts through the JSON reader and checks which mechanic kinds come out as
 * enabled, in which order and with which spawn switch. One shared text fragment serves every test:
 * closed at once it is a level without a starting board, extended first it is a level with one.
 * The last test goes through the static level state, from which the enabled query answers, and
 * empties it again at the end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "mechanics/level/get_mechanics_enabled_for_level_qry.h"
#include "mechanics/level/is_mechanic_enabled_for_level_qry.h"
#include "mechanics/level/level_mechanics_state.h"
#include "round/level/level_data_model.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

std::shared_ptr<LevelDataModel> LevelFromText(const std::string& text) {
    auto level = std::make_shared<LevelDataModel>();
    engine::FromJsonText(text, *level);
    return level;
}

// Kind and spawn switch of each entry, in order.
std::vector<std::pair<MechanicType, bool>> Entries(const MechanicsEnabledDataModel& enabled) {
    std::vector<std::pair<MechanicType, bool>> entries;
    // MechanicType() gives the enum value while the field mechanicType holds the text from the
    // file, so comparisons work on kinds and not on spellings.
    for (const auto& entry : enabled.mechanicTypes) entries.emplace_back(entry.MechanicType(), entry.spawnEnabled);
    return entries;
}

// The text stops before its outer closing brace, so it is not valid JSON until a test appends
// either that brace or a comma and further members.
constexpr const char* ListedAndTargets = R"({
    "mechanicsEnabled": {"mechanicTypes": [{"mechanicType": "ICE", "spawnEnabled": false},
                                            {"mechanicType": "ice"}, {"mechanicType": "Multiplier"}]},
    "targets": [{"enabled": true, "targetType": "collectable", "targetValue": "apple", "value": 3},
                {"enabled": true, "targetType": "wordcontains", "targetValue": "box", "value": 2},
                {"enabled": false, "targetType": "collectable", "targetValue": "camera", "value": 1},
                {"enabled": true, "targetType": "collectable", "targetValue": "ice", "value": 4}])";

class MechanicsEnabledTest : public test::EngineTest {};

TEST_F(MechanicsEnabledTest, WithoutAStartingBoardOnlyTheListedKindsAreEnabled) {
    const auto level = LevelFromText(std::string(ListedAndTargets) + "}");
    const auto enabled = GetMechanicsEnabledForLevelQry::Execute(level);
    // The first entry of a kind decides its spawn switch; the missions' kinds are not added.
    EXPECT_EQ(Entries(enabled), (std::vector<std::pair<MechanicType, bool>>{{MechanicType::Ice, false},
                                                                            {MechanicType::Multiplier, true}}));
    EXPECT_EQ(enabled.mechanicTypes[0].mechanicType, "ICE");  // as the file spells it
}

TEST_F(MechanicsEnabledTest, AStartingBoardAddsTheMissionKindsThenTheBoardsOwn) {
    const auto level = LevelFromText(std::string(ListedAndTargets) + R"(,
        "startingBoard": {"board": {"cells": [
            {"row": 0, "column": 0, "cellMechanics": {"Blocked": 1}, "tileMechanics": {"butterfly": 1, "apple": 1}},
            {"row": 0, "column": 1, "cellMechanics": {"ice": 2, "Scanner": 1}, "tileMechanics": {"nonsense": 1}}]}}})");
    const auto enabled = GetMechanicsEnabledForLevelQry::Execute(level);
    // Ice and Multiplier come from the list. Of the targets only apple adds a kind: box belongs to
    // a wordcontains target, camera is disabled and ice is already there. The first cell then
    // gives Blocked and Butterfly, the second Scanner, with cell mechanics ahead of tile mechanics
    // and the repeated apple and ice skipped. The unknown name nonsense ends up as None.
    EXPECT_EQ(Entries(enabled), (std::vector<std::pair<MechanicType, bool>>{{MechanicType::Ice, false},
                                                                            {MechanicType::Multiplier, true},
                                                                            {MechanicType::Apple, true},
                                                                            {MechanicType::Blocked, true},
                                                                            {MechanicType::Butterfly, true},
                                                                            {MechanicType::Scanner, true},
                                                                            {MechanicType::None, true}}));
    EXPECT_TRUE(enabled.ContainsMechanicType(MechanicType::Scanner));
    EXPECT_FALSE(enabled.ContainsMechanicType(MechanicType::Camera));
    // Stops the test on null, since the next line dereferences the result.
    ASSERT_NE(enabled.GetMechanic(MechanicType::Ice), nullptr);
    EXPECT_FALSE(enabled.GetMechanic(MechanicType::Ice)->spawnEnabled);
    EXPECT_EQ(enabled.GetMechanic(MechanicType::Camera), nullptr);
}

TEST_F(MechanicsEnabledTest, TheActiveLevelsSetAnswersTheEnabledQuery) {
    // No level gives an empty set, not a failure.
    EXPECT_TRUE(GetMechanicsEnabledForLevelQry::Execute(nullptr).mechanicTypes.empty());
    EXPECT_FALSE(IsMechanicEnabledForLevelQry::Execute(MechanicType::Ice));

    LevelMechanicsState::SetNewLevelMechanicsEnabled(LevelFromText(std::string(ListedAndTargets) + "}"));
    // Ice counts as enabled although its spawn switch is false.
    EXPECT_TRUE(IsMechanicEnabledForLevelQry::Execute(MechanicType::Ice));
    EXPECT_TRUE(IsMechanicEnabledForLevelQry::Execute(MechanicType::Multiplier));
    // Apple is only a target here, and without a starting board targets add nothing.
    EXPECT_FALSE(IsMechanicEnabledForLevelQry::Execute(MechanicType::Apple));

    // A null level replaces the set too, so nothing of the level before stays enabled.
    LevelMechanicsState::SetNewLevelMechanicsEnabled(nullptr);
    EXPECT_FALSE(IsMechanicEnabledForLevelQry::Execute(MechanicType::Ice));
}

}  // namespace
}  // namespace lexiburst
