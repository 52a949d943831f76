/*
 * Checks which missions tiles and cells list as their own, and which colour set a mission takes.
 * Assigning missions, raising LevelConfigLoaded or completing a mission through the manager makes
 * a matching part rebuild currentMatchedMissions and raise MissionsMatchedRefreshed, whose flag
 * tells whether a level load was the cause. The refresh tests bind their cells before they assign
 * missions, so that the parts are already listening. Parts that are being cleared, have no data or
 * are disabled stay silent.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/tiles/tile_colour_config_data_model.h"
#include "engine/scene/scene_object.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "round/missions/get_string_word_mission_for_played_tile_qry.h"
#include "round/missions/mission_manager.h"
#include "round/missions/set_mission_colours_cmd.h"
#include "round/missions/tile_mission_matching_ctrl.h"
#include "round/missions/cell_mission_matching_ctrl.h"
#include "tests/board/tiles_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"

namespace lexiburst {
namespace {

using test::Mechanic;
using test::Target;
using MissionList = LevelMissionState::MissionList;

class MissionMatchingTest : public test::TilesTest {
protected:
    void SetUp() override {
        TilesTest::SetUp();
        manager = engine::SceneObject::Create("Missions")->AddComponent<MissionManager>();
    }

    // The tile colours hold this many mission colour sets.
    std::vector<std::shared_ptr<TileVisualConfigDataModel>> UseColorSets(int count) {
        // Call this before assigning missions, as the sets are handed out then. The vector is
        // returned by value but its pointers are shared, so a test can compare a mission's visuals
        // with a set by identity. A count of 0 leaves a config with an empty list.
        wordGameConfig->tileColourConfig = std::make_shared<TileColourConfigDataModel>();
        auto& sets = wordGameConfig->tileColourConfig->missionTileVisuals;
        for (int i = 0; i < count; ++i) sets.push_back(std::make_shared<TileVisualConfigDataModel>());
        return sets;
    }

    // Counts the refreshes of a matching part, by where they came from.
    template <typename Matching>
    void CountRefreshes(Matching& matching) {
        // Parts passed here append to the same refreshes vector, so with two counted parts the
        // entries show how many refreshes happened, not which part made them.
        matching.MissionsMatchedRefreshed.Add([this](bool fromLevelLoad) { refreshes.push_back(fromLevelLoad); });
    }

    MissionManager* manager = nullptr;
    std::vector<bool> refreshes;
};

struct ColorCase {
    const char* what;
    std::vector<const char*> kinds;  // "letter" or "score", in mission order
    int sets;
    std::vector<int> expected;  // the set index each mission takes, -1 for none
};
void PrintTo(const ColorCase& c, std::ostream* out) { *out << c.what; }

class MissionColorsTest : public MissionMatchingTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(MissionColorsTest, LetterMissionsTakeTheSetsInOrderAndShareTheLast) {
    const ColorCase& c = GetParam();
    const auto sets = UseColorSets(c.sets);
    std::vector<std::shared_ptr<LevelTargetDataModel>> targets;
    for (const char* kind : c.kinds) {
        // The running count serves as the letter ("0", "1" and so on), which gives the letter
        // missions distinct values.
        targets.push_back(std::string(kind) == "letter" ? Target("wordcontains", std::to_string(targets.size()), 1)
                                                        : Target("levelscore", "", 10));
    }
    const auto& missions = test::AssignMissions(targets);
    ASSERT_EQ(missions.size(), c.expected.size());
    for (std::size_t i = 0; i < missions.size(); ++i) {
        // Pointers are compared, so sharing the last set means holding the same object, and -1
        // stands for null instead of an index.
        const auto expected = c.expected[i] < 0 ? nullptr : sets[static_cast<std::size_t>(c.expected[i])];
        EXPECT_EQ(missions[i]->MissionTileVisuals, expected) << "mission " << i;
    }
}

// With 2 sets, missions 0, 1 and 2 take sets 0, 1 and 1: the index stops at the last set. A score
// mission uses up no set, so the letter after it gets the next one, 1. With no sets the letter
// mission is left with null.
INSTANTIATE_TEST_SUITE_P(
    Sets, MissionColorsTest,
    ::testing::Values(ColorCase{"three_letters_two_sets", {"letter", "letter", "letter"}, 2, {0, 1, 1}},
                      ColorCase{"a_score_mission_takes_none_and_moves_nothing", {"letter", "score", "letter"}, 3,
                                 {0, -1, 1}},
                      ColorCase{"more_sets_than_missions", {"score", "letter"}, 4, {-1, 0}},
                      ColorCase{"no_sets", {"letter"}, 0, {-1}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MissionMatchingTest, ATileListsTheMissionsOfItsLetterAndItsMechanicsOnceEach) {
    TileCell* cell = BoundCell(0, 0, "a");
    TileMechanics(cell).Add(Mechanic<CollectableMechanicComponent>(MechanicType::Ice, 1));
    auto& matching = *cell->Item()->MissionMatchingCtrl();
    CountRefreshes(matching);

    const auto& missions = test::AssignMissions({Target("wordcontains", "a", 3), Target("collectable", "Ice", 3),
                                                 Target("wordcontains", "b", 3), Target("wordcontains", "A", 3)});
    // Letter missions come first, then those of the tile's mechanics, which is why mission 3
    // stands before mission 1. The target "A" was lower-cased on loading, so it matches the tile's
    // "a".
    EXPECT_EQ(matching.currentMatchedMissions, (MissionList{missions[0], missions[3], missions[1]}));
    EXPECT_EQ(refreshes, (std::vector<bool>{false}));

    GameEvents::LevelConfigLoaded.Raise();
    EXPECT_EQ(refreshes, (std::vector<bool>{false, true}));

    // A completed mission is no longer served: the manager's update refreshes.
    manager->ContributeMissionProgress(missions[0], 3);
    // The contribution of 3 fills the target of 3, so mission 0 completes and drops out.
    EXPECT_EQ(matching.currentMatchedMissions, (MissionList{missions[3], missions[1]}));
    EXPECT_EQ(refreshes, (std::vector<bool>{false, true, false}));
}

TEST_F(MissionMatchingTest, ATileBeingClearedKeepsItsListAndTellsNothing) {
    TileCell* cell = BoundCell(0, 0, "a");
    auto& matching = *cell->Item()->MissionMatchingCtrl();
    const auto& first = test::AssignMissions({Target("wordcontains", "a", 3)});
    // A copy, so that the list to compare with does not follow the assignments below.
    const MissionList before = first;
    CountRefreshes(matching);

    // Each round sets one flag and clears the other: first the tile's ClearPending, then the
    // cell's ClearCalculating. Either alone must freeze the list, so neither check may be dropped.
    for (bool tilePending : {true, false}) {
        cell->Item()->TileClearCtrl()->ClearPending = tilePending;
        cell->CellClearCtrl()->ClearCalculating = !tilePending;
        test::AssignMissions({Target("wordcontains", "a", 5)});
        EXPECT_EQ(matching.currentMatchedMissions, before);
    }
    EXPECT_TRUE(refreshes.empty());

    // Released to the pool, it forgets its list without telling.
    matching.ClearMatchedMissions();
    // Clearing works even though ClearCalculating is still set: the freeze holds back refreshes,
    // not this call.
    EXPECT_TRUE(matching.currentMatchedMissions.empty());
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(MissionMatchingTest, ATileWithoutDataServesNothing) {
    TileCell* cell = BoundCell(0, 0, "a");
    auto& matching = *cell->Item()->MissionMatchingCtrl();
    test::AssignMissions({Target("wordcontains", "a", 3)});
    ASSERT_EQ(matching.currentMatchedMissions.size(), 1u);
    CountRefreshes(matching);
    // Missing data empties the list, unlike a pending clear, which keeps it; both stay silent.
    cell->Item()->SetTileData(nullptr);
    matching.RefreshMissionMatchingState(false);
    EXPECT_TRUE(matching.currentMatchedMissions.empty());
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(MissionMatchingTest, ACellListsTheMissionsOfItsMechanicsAndKeepsItsListWithoutAny) {
    TileCell* withIce = BoundCell(0, 0, "a");
    CellMechanics(withIce).Add(Mechanic<CollectableMechanicComponent>(MechanicType::Ice, 2));
    TileCell* plain = BoundCell(0, 1, "a");
    auto& matching = *withIce->MissionMatchingCtrl();
    CountRefreshes(matching);
    CountRefreshes(*plain->MissionMatchingCtrl());

    const auto& missions = test::AssignMissions({Target("wordcontains", "a", 3), Target("collectable", "Ice", 3)});
    // The cell holds an "a" tile, yet the letter mission is absent: a cell goes by its own
    // mechanics and leaves letters to the tile.
    EXPECT_EQ(matching.currentMatchedMissions, (MissionList{missions[1]}));
    EXPECT_TRUE(plain->MissionMatchingCtrl()->currentMatchedMissions.empty());
    EXPECT_EQ(refreshes, (std::vector<bool>{false}));  // the plain cell did not refresh

    withIce->CellClearCtrl()->ClearPending = true;
    test::AssignMissions({Target("collectable", "Ice", 5)});
    EXPECT_EQ(matching.currentMatchedMissions, (MissionList{missions[1]}));
}

TEST_F(MissionMatchingTest, ADisabledPartNoLongerListens) {
    TileCell* cell = BoundCell(0, 0, "a");
    auto& matching = *cell->Item()->MissionMatchingCtrl();
    CountRefreshes(matching);
    matching.SetEnabled(false);
    test::AssignMissions({Target("wordcontains", "a", 3)});
    EXPECT_TRUE(refreshes.empty());
    matching.SetEnabled(true);  // subscribed once, not twice
    test::AssignMissions({Target("wordcontains", "a", 3)});
    // One entry for two steps: enabling reports no refresh of its own, and the assignment reports
    // one.
    EXPECT_EQ(refreshes.size(), 1u);
}

TEST_F(MissionMatchingTest, ATileFindsTheFirstOpenLetterMissionOfItsLetterIgnoringCase) {
    const auto& missions = test::AssignMissions({Target("levelscore", "", 10), Target("wordcontains", "e", 1),
                                                 Target("wordcontains", "E", 2)});
    TileCell* upper = BoundCell(0, 0, "E");
    TileCell* other = BoundCell(0, 1, "x");
    TileCell* empty = BoundCell(0, 2, std::nullopt);
    // The score mission is passed over and the first of the two "e" missions wins; once that one
    // is complete, the second takes over.
    EXPECT_EQ(GetStringWordMissionForPlayedTileQry::Execute(upper->Item()), missions[1]);
    missions[1]->SetIsComplete();
    EXPECT_EQ(GetStringWordMissionForPlayedTileQry::Execute(upper->Item()), missions[2]);
    EXPECT_EQ(GetStringWordMissionForPlayedTileQry::Execute(other->Item()), nullptr);
    // A tile without a letter and a null tile both yield null, so a caller needs no check before
    // asking.
    EXPECT_EQ(GetStringWordMissionForPlayedTileQry::Execute(empty->Item()), nullptr);
    EXPECT_EQ(GetStringWordMissionForPlayedTileQry::Execute(nullptr), nullptr);
}

}  // namespace
}  // namespace lexiburst
