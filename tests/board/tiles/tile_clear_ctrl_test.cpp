/*
 * Checks how a hit on a cell turns into a clear, a changed mechanic value or a refusal.
 * TryClearCell applies the hit to the mechanics of cell and tile and says whether the cell clears.
 * OnCellCleared then tells the controllers, fills the word's cleared mechanics and counts mission
 * progress. An accepted clear stays pending until PendingClearConcluded is called. The fixture
 * collects mission updates and counts level-end checks, and the last tests cover the shatter
 * colour and the flight to a mission counter.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/hud/hud_element_registry.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "tests/mechanics/mechanics_test_helpers.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "mechanics/level/is_mechanic_enabled_for_level_qry.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "presentation/effects/tile_shatter_events.h"
#include "round/missions/contribute_mission_progress_cmd.h"
#include "round/missions/mission.h"
#include "round/missions/mission_manager.h"
#include "tests/board/tiles_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"

namespace lexiburst {
namespace {

using test::Mechanic;
using test::TilesLog;

// Hit by a word: a value that changes by the modifier and tells its controller.
template <typename... Extra>
std::shared_ptr<MechanicValueDataModel> CellHitMechanic(MechanicType type, int value, int modifier) {
    // Extra adds further components to the base set, so a test can turn the same hit mechanic into
    // one with health, a collectable or a multiplied one.
    auto mechanic = Mechanic<ConditionalClearMechanicComponent, CellTryClearEventMechanicComponent,
                             CellValueModifiedEventMechanicComponent, Extra...>(type, value);
    // AddComponent returns a reference to the component now held by the mechanic, so the modifier
    // is written in place. A modifier of -1 takes one off the value for each hit.
    GenerateMechanicDataContainerQry::AddComponent<CellTryClearModifyValueMechanicComponent>(*mechanic).modifierValue =
        modifier;
    return mechanic;
}

// The tile's counterpart of CellHitMechanic: the same structure with the tile versions of the
// events and of the value change.
template <typename... Extra>
std::shared_ptr<MechanicValueDataModel> TileHitMechanic(MechanicType type, int value, int modifier) {
    auto mechanic = Mechanic<ConditionalClearMechanicComponent, TileTryClearEventMechanicComponent,
                             TileValueModifiedEventMechanicComponent, Extra...>(type, value);
    GenerateMechanicDataContainerQry::AddComponent<TileTryClearModifyValueMechanicComponent>(*mechanic).modifierValue =
        modifier;
    return mechanic;
}

// A tile that clears only once it has come down to `row`; forced there when
// asked.
template <typename... Extra>
std::shared_ptr<MechanicValueDataModel> BelowRowMechanic(int row) {
    // Without an extra component the row is only a condition for clearing. Adding
    // ConditionalForceClearMechanicComponent also forces the clear once the tile is far enough
    // down.
    auto mechanic = Mechanic<ConditionalClearMechanicComponent, ClearTileBelowRowMechanicComponent, Extra...>(
        MechanicType::Apple, 1);
    GenerateMechanicDataContainerQry::AddComponent<TileFallsBelowRowEventMechanicComponent>(*mechanic).row = row;
    return mechanic;
}

// A mission's progress as the mission manager reported it.
struct Contribution {
    // The mission's title, such as "Collect 10 Ice", and below it the progress the mission stood
    // at when it was reported.
    std::string mission;
    int progress;
    // The defaulted comparison lets whole lists of contributions be checked with EXPECT_EQ.
    bool operator==(const Contribution&) const = default;
};

// Adds a mission manager with two missions to the shared tile fixture and records what a clear
// does to them.
class TilesClearTest : public test::TilesTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the rest builds on its scene and config.
        TilesTest::SetUp();
        auto* manager = engine::SceneObject::Create("Missions")->AddComponent<MissionManager>();
        manager->OnMissionUpdated.Add([this](const std::shared_ptr<Mission>& mission) {
            contributions.push_back({mission->Title(), mission->Progress()});
        });
        // Replaces the real level-end check with a counter, so a clear can ask for the check
        // without ending anything.
        CheckLevelEndConditionsCmd::SetImplementation([this] { ++levelEndChecks; });
        // One mission collects Ice and the other the letter e, so a test can tell progress made by
        // a mechanic from progress made by a letter. The target of 10 is not reached by any test
        // here.
        test::AssignMissions({test::Target("collectable", "Ice", 10), test::Target("wordcontains", "e", 10)});
    }

    std::vector<Contribution> contributions;
    int levelEndChecks = 0;
};

TEST_F(TilesClearTest, IceOfHealthOneAbsorbsTheFirstHitAndClearsOnTheSecond) {
    TileCell* cell = BoundCell(0, 0);
    // The hit changes the value by -1, from 1 to 0. The health component makes the ice use up that
    // hit, and the collectable components pass the change on to the Ice mission.
    auto ice = CellHitMechanic<HealthMechanicComponent, CollectableMechanicComponent,
                               CollectableCellValueModifiedProgressMissionMechanicComponent>(MechanicType::Ice, 1, -1);
    CellMechanics(cell).Add(ice);
    test::AddController(*cell->CellMechanicsCtrl(), MechanicType::Ice, "ice");
    auto& clear = *cell->CellClearCtrl();
    EXPECT_FALSE(clear.Clearable());
    TilesLog().clear();

    // The value reaches 0 on this hit, yet the cell still refuses: the hit that breaks the ice
    // does not also clear the cell. Both clear flags are down again, so the next hit starts
    // afresh.
    EXPECT_FALSE(clear.TryClearCell(nullptr));
    EXPECT_EQ(ice->value, 0);
    EXPECT_FALSE(clear.ClearPending);
    EXPECT_FALSE(clear.ClearCalculating);
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"ice.OnCellValueModified(-1)"}));
    // The value's change is counted as its size.
    EXPECT_EQ(contributions, (std::vector<Contribution>{{"Collect 10 Ice", 1}}));
    EXPECT_EQ(levelEndChecks, 1);
    EXPECT_TRUE(clear.Clearable());

    // With the ice at 0 nothing holds the cell any more, and a further hit leaves the value at 0
    // instead of taking it to -1.
    EXPECT_TRUE(clear.TryClearCell(nullptr));
    EXPECT_EQ(ice->value, 0);
    EXPECT_TRUE(clear.ClearPending);
    // The clear stays pending until it is concluded from outside. Only after this call does the
    // cell stop counting as clearing.
    clear.PendingClearConcluded();
    EXPECT_FALSE(clear.Clearing());
}

struct MultiplierCase {
    bool enabledForLevel;
    // Chooses which of the word's two multipliers applies: the total one when true, the word
    // multiplier otherwise.
    bool usesTotal;
    int wordMultiplier;
    int totalMultiplier;
    int modifier;
    int expectedValue;  // from 10
};

TEST_F(TilesClearTest, TheMultiplierMultipliesHitsOnMechanicsThatAllowIt) {
    auto config = std::make_shared<MultiplierConfigDataModel>();
    config->multipliesMechanics = true;
    test::UseMechanicConfigs({config});
    // The value starts at 10 and gains modifier times multiplier. A word multiplier of 3 gives 10
    // - 3 = 7, and the total multiplier of 5 gives 5. A multiplier of 0 counts as 1 and gives 9,
    // as does a level without the mechanic. A modifier of -100 stops at 0, and +2 times 2 gives
    // 14.
    const std::vector<MultiplierCase> cases{
        {true, false, 3, 5, -1, 7},   {true, false, 1, 5, -1, 9},  {true, false, 0, 5, -1, 9},
        {true, true, 3, 5, -1, 5},    {false, false, 3, 5, -1, 9}, {true, false, 3, 5, -100, 0},
        {true, false, 2, 5, 2, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "word x" << c.wordMultiplier << " total x" << c.totalMultiplier
                                        << " modifier " << c.modifier << (c.usesTotal ? " total" : "")
                                        << (c.enabledForLevel ? "" : " disabled"));
        test::EnableMechanicsForLevel(c.enabledForLevel ? std::vector<MechanicType>{MechanicType::Multiplier, MechanicType::Box}
                                                        : std::vector<MechanicType>{});
        // The config was handed over as a shared pointer, so changing it here reaches the clear
        // without registering it again.
        config->mechanicsUsesTotalMultiplier = c.usesTotal;
        TileCell* cell = BoundCell(0, 0);
        // The extra component is what lets the multiplier act on this mechanic.
        auto counted = CellHitMechanic<CellTryClearValueModifiedMultipliedMechanicComponent>(MechanicType::Box, 10,
                                                                                               c.modifier);
        CellMechanics(cell).Add(counted);
        auto word = std::make_shared<PlayedWordDataModel>();
        word->wordMultiplier = c.wordMultiplier;
        word->multiplier = c.totalMultiplier;
        // Whether the cell clears is of no interest here, so the result is dropped and only the
        // value is checked.
        cell->CellClearCtrl()->TryClearCell(word);
        EXPECT_EQ(counted->value, c.expectedValue);
        engine::Destroy(cell->sceneObject());
    }
}

TEST_F(TilesClearTest, TheTileIsHitEvenWhenTheCellRefuses) {
    TileCell* cell = BoundCell(0, 0);
    // Blocked sits on the cell and the box on the tile. The cell's refusal decides the result, but
    // the tile still takes its hit and the box goes from 2 to 1.
    CellMechanics(cell).Add(Mechanic<PreventClearMechanicComponent>(MechanicType::Blocked, 1));
    auto box = TileHitMechanic<HealthMechanicComponent>(MechanicType::Box, 2, -1);
    TileMechanics(cell).Add(box);
    test::AddController(*cell->Item()->TileMechanicsCtrl(), MechanicType::Box, "box");
    TilesLog().clear();

    EXPECT_FALSE(cell->CellClearCtrl()->TryClearCell(nullptr));
    EXPECT_EQ(box->value, 1);
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"box.OnTryTileClear", "box.OnTileValueModified(-1)"}));
}

TEST_F(TilesClearTest, ATileAboveItsRowIsNotClearedByAWordAndIsForceClearedOnceDown) {
    // The tile must come down to row 2; only a forced clear ignores the rest.
    TileCell* above = BoundCell(1, 0);
    // The cell is in row 1 and the tile must reach row 2, so neither the normal clear nor the
    // forced one applies yet.
    TileMechanics(above).Add(BelowRowMechanic<ConditionalForceClearMechanicComponent>(2));
    EXPECT_FALSE(above->CellClearCtrl()->Clearable());
    EXPECT_FALSE(above->CellClearCtrl()->TryClearCell(nullptr));

    // Row 2 itself counts as having come down, and rows are numbered downwards.
    TileCell* down = BoundCell(2, 0);
    TileMechanics(down).Add(BelowRowMechanic<ConditionalForceClearMechanicComponent>(2));
    // A mechanic that prevents clearing sits on the same tile, so only a forced clear can get
    // through.
    TileMechanics(down).Add(Mechanic<PreventClearMechanicComponent>(MechanicType::Blocked, 1));
    EXPECT_TRUE(down->Item()->TileClearCtrl()->ShouldForceClear(nullptr));
    EXPECT_TRUE(down->CellClearCtrl()->TryClearCell(nullptr));
}

TEST_F(TilesClearTest, ALockedCellClearsOnlyWhenItsTileMustBeForced) {
    TileCell* locked = BoundCell(3, 0);
    locked->Data()->locked = true;
    EXPECT_FALSE(locked->CellClearCtrl()->TryClearCell(nullptr));

    // The cell stays locked and its row 3 meets the limit of 3. The same call that was refused
    // above now succeeds, because the tile has to be forced.
    TileMechanics(locked).Add(BelowRowMechanic<ConditionalForceClearMechanicComponent>(3));
    EXPECT_TRUE(locked->CellClearCtrl()->TryClearCell(nullptr));
}

TEST_F(TilesClearTest, AClearTellsTheMechanicsRecordsWhatTheWordClearedAndCountsTheLetter) {
    TileCell* cell = BoundCell(0, 0, "e");
    // The values 2 and 3 do not hold the clear back here. They are chosen to differ so that the
    // word's record shows which mechanic each one came from.
    CellMechanics(cell).Add(
        Mechanic<CellClearedEventMechanicComponent, PlayedWordOnClearRegisterMechanicComponent>(MechanicType::Ice, 2));
    TileMechanics(cell).Add(
        Mechanic<TileClearedEventMechanicComponent, PlayedWordOnClearRegisterMechanicComponent>(MechanicType::Multiplier, 3));
    test::AddController(*cell->CellMechanicsCtrl(), MechanicType::Ice, "ice");
    test::AddController(*cell->Item()->TileMechanicsCtrl(), MechanicType::Multiplier, "multiplier");
    auto word = std::make_shared<PlayedWordDataModel>();
    TilesLog().clear();

    ASSERT_TRUE(cell->CellClearCtrl()->TryClearCell(word));
    // TryClearCell only decides and leaves the clear pending. The word's record is filled and the
    // cleared events are sent when this second call follows it.
    cell->CellClearCtrl()->OnCellCleared(word);

    // The tile's mechanic hears of the attempt first, then the cell's mechanic hears of the clear
    // before the tile's does.
    EXPECT_EQ(TilesLog(), (std::vector<std::string>{"multiplier.OnTryTileClear", "ice.OnCellCleared",
                                                    "multiplier.OnTileCleared"}));
    ASSERT_NE(word->clearedMechanics.Get(MechanicType::Ice), nullptr);
    EXPECT_EQ(word->clearedMechanics.Get(MechanicType::Ice)->value, 2);
    EXPECT_EQ(word->clearedMechanics.Get(MechanicType::Multiplier)->value, 3);
    // Only the letter counts. The Ice mission does not move, because this ice carries no
    // collectable component.
    EXPECT_EQ(contributions, (std::vector<Contribution>{{"Collect 10 e", 1}}));
    EXPECT_EQ(levelEndChecks, 1);
    EXPECT_TRUE(cell->CellClearCtrl()->ClearPending);
}

TEST_F(TilesClearTest, ARefusedClearRefreshesTheMissionMatchingOfCellAndTile) {
    TileCell* cell = BoundCell(0, 0);
    // Locking the cell is the simplest way to get a refusal without any mechanic taking part.
    cell->Data()->locked = true;
    CellMechanics(cell).Add(Mechanic<CollectableMechanicComponent>(MechanicType::Ice, 1));
    int cellRefreshes = 0;
    int tileRefreshes = 0;
    cell->MissionMatchingCtrl()->MissionsMatchedRefreshed.Add([&](bool) { ++cellRefreshes; });
    cell->Item()->MissionMatchingCtrl()->MissionsMatchedRefreshed.Add([&](bool) { ++tileRefreshes; });
    cell->CellClearCtrl()->TryClearCell(nullptr);
    EXPECT_EQ(cellRefreshes, 1);
    // The tile may refresh more than once during one refusal, so its count has only a lower bound,
    // while the cell's is exact.
    EXPECT_GE(tileRefreshes, 1);

    // While a clear is pending the highlights stay as they were.
    cell->Data()->locked = false;
    // The counters restart before the accepted clear, so the zeros below cover both that clear and
    // the RefreshDisplay after it.
    cellRefreshes = tileRefreshes = 0;
    ASSERT_TRUE(cell->CellClearCtrl()->TryClearCell(nullptr));
    cell->RefreshDisplay();
    EXPECT_EQ(cellRefreshes, 0);
    EXPECT_EQ(tileRefreshes, 0);
}

TEST_F(TilesClearTest, TheShatterTakesTheCorrectColorOnThePathAndTheTileColorElsewhere) {
    wordGameConfig->inputColourConfig = std::make_shared<InputColourConfigDataModel>();
    // Green for a correct word and blue for the tile, so the spawned colour shows which config it
    // was taken from.
    wordGameConfig->inputColourConfig->correctColor = SerializableColor("#00FF00");
    wordGameConfig->tileColourConfig = std::make_shared<TileColourConfigDataModel>();
    wordGameConfig->tileColourConfig->defaultTileVisuals = std::make_shared<TileVisualConfigDataModel>();
    wordGameConfig->tileColourConfig->defaultTileVisuals->tileColour = SerializableColor("#0000FF");
    TileCell* onPath = BoundCell(0, 0);
    TileCell* extra = BoundCell(0, 1);
    std::vector<TileShatterSpawnData> shattered;
    TileShatterEvents::tileShattered.Add([&](const TileShatterSpawnData& data) { shattered.push_back(data); });
    auto word = std::make_shared<PlayedWordDataModel>();
    // The path holds a separate record at (0, 0), so the first cell matches by position. The
    // second, at (0, 1), is cleared along with the word but lies off its path.
    word->wordPath.push_back(test::MakeRecord(0, 0));

    onPath->PlayItemClearedEffect(word);
    extra->PlayItemClearedEffect(word);

    ASSERT_EQ(shattered.size(), 2u);
    // Cells on the path take the input colour and all others the tile colour. The list keeps the
    // order of the two calls above.
    EXPECT_EQ(shattered[0].TileColor, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(shattered[0].Position, onPath->Item()->transform().position());
    EXPECT_EQ(shattered[1].TileColor, (engine::Color{0, 0, 1, 1}));
}

TEST_F(TilesClearTest, ATileFliesToItsLetterMissionOnlyWhenTheHudHasItsCounter) {
    TileCell* cell = BoundCell(0, 0);
    auto mission = std::make_shared<LetterMission>("a", 1);
    mission->MissionTileUiGuid = "mission-a";
    // A score mission comes first in the list, so the flight has to look past it to the letter
    // mission.
    cell->Item()->MissionMatchingCtrl()->currentMatchedMissions.push_back(std::make_shared<LevelScoreMission>(10));
    cell->Item()->MissionMatchingCtrl()->currentMatchedMissions.push_back(mission);

    // The mission matches, but no counter is registered under its id, so there is nowhere to fly.
    // The refusal must not leave a clear pending, as no flight would ever conclude it.
    EXPECT_FALSE(cell->FlyItemToMissionGoal(1.0f));
    EXPECT_FALSE(cell->Item()->TileClearCtrl()->ClearPending);

    // Registering a transform under the mission's id gives the flight its destination.
    HudElementRegistry::Register("mission-a", &engine::SceneObject::Create("Counter")->transform());
    // The tile is highlighted first so that the last check can show the flight taking the
    // highlight off.
    cell->Item()->TileHighlightCtrl()->Highlight(WordState::Correct);
    EXPECT_TRUE(cell->FlyItemToMissionGoal(1.0f));
    EXPECT_TRUE(cell->Item()->TileClearCtrl()->ClearPending);
    EXPECT_EQ(cell->Item()->TileHighlightCtrl()->CurrentState(), WordState::None);
}

}  // namespace
}  // namespace lexiburst
