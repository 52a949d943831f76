/*
 * Pins down what the generator builds for each mechanic type: which components, in which order,
 * and with which starting field values. A table of cases drives the component check; each case
 * first puts its own ice and scanner settings in force and then compares the concrete component
 * kinds one by one. Separate tests cover generation without settings, fields taken from the active
 * level or fixed per type, and numbers outside the enumeration. The order in the table is part of
 * what is checked, so moving a component in the generator means moving it here as well.
 */
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/config/mechanics_config_data_model.h"
#include "mechanics/butterfly/get_random_butterfly_target_qry.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "mechanics/model/mechanic_components.h"
#include "mechanics/model/mechanic_type_names.h"
#include "mechanics/model/reposition_mechanic_components.h"
#include "round/level/level_state.h"
#include "tests/mechanics/mechanics_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Expands the listed types into their runtime identities in the order written. The result can be
// compared with KindsOf, which gets the same identities from live objects.
template <typename... T>
std::vector<std::type_index> Kinds() {
    return {std::type_index(typeid(T))...};
}

std::vector<std::type_index> KindsOf(const MechanicValueDataModel& mechanic) {
    std::vector<std::type_index> kinds;
    // Applying typeid to the dereferenced component gives the concrete kind behind the base type.
    // Applied to the pointer it would give the same pointer type for every component, and the
    // comparison would mean nothing.
    for (const auto& component : mechanic.components) kinds.emplace_back(typeid(*component));
    return kinds;
}

// One row of the table: the type to build, the two settings it is built under, and the component
// kinds that must come out.
struct ComponentsCase {
    // Becomes part of the test name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    std::string name;
    MechanicType type;
    // Settings in force: ice blocking falls, scanner tiles playable.
    bool iceBlocksFalls;
    // Works the other way round from the ice switch: true leaves a component out, false adds
    // PreventPlayableMechanicComponent at the end.
    bool scannerTilesPlayable;
    std::vector<std::type_index> expected;
};

// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const ComponentsCase& c, std::ostream* os) { *os << c.name; }

// Joins the engine set-up with a parameter, so the body below runs once per table row and reads
// its row through GetParam.
class GenerateMechanicDataContainerQryTest : public test::EngineTest,
                                             public ::testing::WithParamInterface<ComponentsCase> {};

TEST_P(GenerateMechanicDataContainerQryTest, EachTypeIsBuiltFromItsComponentsInOrder) {
    const ComponentsCase& c = GetParam();
    // Both settings records are installed for every row, also for types that do not depend on
    // them. They must be in force before Execute, because the components are chosen during that
    // call.
    auto ice = std::make_shared<IceConfigDataModel>();
    ice->blocksFallingTiles = c.iceBlocksFalls;
    auto scanner = std::make_shared<ScannerConfigDataModel>();
    scanner->tilesPlayable = c.scannerTilesPlayable;
    test::UseMechanicConfigs({ice, scanner});

    const auto mechanic = GenerateMechanicDataContainerQry::Execute(c.type);
    EXPECT_EQ(mechanic->type, c.type);
    // The generator leaves the amount at 0; whoever asks for the record sets it.
    EXPECT_EQ(mechanic->value, 0);
    const auto kinds = KindsOf(*mechanic);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same
    // counter and could run past the shorter one.
    ASSERT_EQ(kinds.size(), c.expected.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(kinds[i], c.expected[i]) << "component " << i;
}

// Eleven types in thirteen rows, as Ice and Scanner appear once per setting. Ice that blocks falls
// has 11 components and ice that does not has 10, the difference being
// CellBlocksFallingTilesMechanicComponent right after the position lock. Scanner has 7 with
// playable tiles and 8 without. None expects an empty list, so it is accepted and not refused like
// an unknown number.
const std::vector<ComponentsCase> componentCases{
    {"None", MechanicType::None, false, false, {}},
    {"Multiplier", MechanicType::Multiplier, false, false, Kinds<CellTryClearEventMechanicComponent>()},
    {"ExtraMove", MechanicType::ExtraMove, false, false,
     Kinds<TileClearedEventMechanicComponent, PlayedWordOnClearRegisterMechanicComponent>()},
    {"Box", MechanicType::Box, false, false,
     Kinds<TileTryClearEventMechanicComponent, TileTryClearModifyValueMechanicComponent, HealthMechanicComponent,
           PreventClearScoreMechanicComponent, TileValueModifiedEventMechanicComponent,
           ConditionalClearMechanicComponent, CollectableMechanicComponent,
           CollectableTileValueModifiedProgressMissionMechanicComponent>()},
    {"Apple", MechanicType::Apple, false, false,
     Kinds<LetterPreventionMechanicComponent, PreventPlayableMechanicComponent, CollectableMechanicComponent,
           TileMovementPositionReachedEventMechanicComponent, BlocksRepositionMechanicsComponent,
           TileFallsBelowRowEventMechanicComponent, ClearTileBelowRowMechanicComponent,
           TileClearedEventMechanicComponent, TileValueModifiedEventMechanicComponent,
           CollectableTileClearedProgressMissionMechanicComponent, ConditionalClearMechanicComponent,
           ConditionalForceClearMechanicComponent, PreventClearScoreMechanicComponent,
           PreventDiscardMechanicComponent>()},
    {"IceBlockingFalls", MechanicType::Ice, true, false,
     Kinds<CellTryClearEventMechanicComponent, CellTryClearModifyValueMechanicComponent, HealthMechanicComponent,
           PreventClearScoreMechanicComponent, CellValueModifiedEventMechanicComponent,
           ConditionalClearMechanicComponent, CellPositionLockedMechanicComponent,
           CellBlocksFallingTilesMechanicComponent, CollectableMechanicComponent,
           CollectableCellValueModifiedProgressMissionMechanicComponent, PreventDiscardMechanicComponent>()},
    {"IceLettingTilesFall", MechanicType::Ice, false, false,
     Kinds<CellTryClearEventMechanicComponent, CellTryClearModifyValueMechanicComponent, HealthMechanicComponent,
           PreventClearScoreMechanicComponent, CellValueModifiedEventMechanicComponent,
           ConditionalClearMechanicComponent, CellPositionLockedMechanicComponent, CollectableMechanicComponent,
           CollectableCellValueModifiedProgressMissionMechanicComponent, PreventDiscardMechanicComponent>()},
    {"Blocked", MechanicType::Blocked, false, false,
     Kinds<LetterPreventionMechanicComponent, PreventPlayableMechanicComponent, CellPositionLockedMechanicComponent,
           NoTileSpawningComponent, PreventClearScoreMechanicComponent, PreventClearPreviewMechanicComponent,
           ConditionalClearMechanicComponent, PreventClearMechanicComponent,
           PreventCrossClearSelectionMechanicComponent>()},
    {"LetterApple", MechanicType::LetterApple, false, false,
     Kinds<GoalLetterPreventionMechanicComponent, CollectableMechanicComponent,
           TileMovementPositionReachedEventMechanicComponent, TileFallsBelowRowEventMechanicComponent,
           ClearTileBelowRowMechanicComponent, TileClearedEventMechanicComponent,
           TileValueModifiedEventMechanicComponent, CollectableTileClearedProgressMissionMechanicComponent,
           PreventClearScoreMechanicComponent, ConditionalClearMechanicComponent,
           ConditionalForceClearMechanicComponent, PreventClearPreviewTintingMechanicComponent,
           PreventDiscardMechanicComponent>()},
    {"Butterfly", MechanicType::Butterfly, false, false,
     Kinds<TileTryClearEventMechanicComponent, ConditionalClearMechanicComponent, CollectableMechanicComponent,
           CollectableTileTryClearProgressMissionMechanicComponent, RepositionAfterMovesAssignTileDataMechanicComponent,
           GuidMechanicComponent, RepositionDataMechanicComponent, RepositionAfterDiscardMechanicComponent,
           RepositionAfterMovesMechanicComponent>()},
    {"ScannerTilesPlayable", MechanicType::Scanner, false, true,
     Kinds<CellTraversedEventMechanicComponent, CollectableMechanicComponent,
           CollectableTraversedProgressMissionMechanicComponent, BlocksRepositionMechanicsComponent,
           PreventClearMechanicComponent, ForceClearPreviewMechanicComponent, ForceFakeClearMechanicComponent>()},
    {"ScannerTilesNotPlayable", MechanicType::Scanner, false, false,
     Kinds<CellTraversedEventMechanicComponent, CollectableMechanicComponent,
           CollectableTraversedProgressMissionMechanicComponent, BlocksRepositionMechanicsComponent,
           PreventClearMechanicComponent, ForceClearPreviewMechanicComponent, ForceFakeClearMechanicComponent,
           PreventPlayableMechanicComponent>()},
    {"Camera", MechanicType::Camera, false, false,
     Kinds<NoTileSpawningComponent, LetterPreventionMechanicComponent, PreventClearScoreMechanicComponent,
           PreventClearMechanicComponent, CellPositionLockedMechanicComponent, PreventDiscardMechanicComponent,
           ForceClearPreviewMechanicComponent, ForceFakeClearMechanicComponent>()},
};

// The last argument names each test after its row instead of its index, so a failure reads as Box
// and not as 3.
INSTANTIATE_TEST_SUITE_P(AllTypes, GenerateMechanicDataContainerQryTest, ::testing::ValuesIn(componentCases),
                         [](const auto& info) { return info.param.name; });

// A fixture without a parameter, because these tests run once and not once per row.
class GenerateMechanicFieldsTest : public test::EngineTest {};

TEST_F(GenerateMechanicFieldsTest, WithoutSettingsIceLetsTilesFallAndScannedCellsCannotBeTraced) {
    // No settings are installed here, so this covers the fallback. It matches the table rows where
    // both switches are false.
    EXPECT_FALSE(GenerateMechanicDataContainerQry::Execute(MechanicType::Ice)
                     ->HasComponent<CellBlocksFallingTilesMechanicComponent>());
    EXPECT_TRUE(GenerateMechanicDataContainerQry::Execute(MechanicType::Scanner)
                    ->HasComponent<PreventPlayableMechanicComponent>());
}

TEST_F(GenerateMechanicFieldsTest, FieldsStartAsTheTypesNeedThem) {
    // The level has to be active before the records are generated, because the bottom row is
    // worked out while they are built.
    auto level = std::make_shared<LevelDataModel>();
    level->gridSize.rows = 7;
    // Differs from the row count, so mixing up the two would give 4 instead of 6 below.
    level->gridSize.cols = 5;
    LevelState::SetActiveLevel(level);
    for (const MechanicType type : {MechanicType::Apple, MechanicType::LetterApple}) {
        const auto fruit = GenerateMechanicDataContainerQry::Execute(type);
        // Rows count from 0, so 7 rows make 6 the last one.
        EXPECT_EQ(fruit->GetComponent<TileFallsBelowRowEventMechanicComponent>()->row, 6) << MechanicTypeName(type);
    }
    // Box carries its modifier in the tile component and Ice in the cell component, so each is
    // read through its own type.
    EXPECT_EQ(GenerateMechanicDataContainerQry::Execute(MechanicType::Box)
                  ->GetComponent<TileTryClearModifyValueMechanicComponent>()
                  ->modifierValue,
              -1);
    EXPECT_EQ(GenerateMechanicDataContainerQry::Execute(MechanicType::Ice)
                  ->GetComponent<CellTryClearModifyValueMechanicComponent>()
                  ->modifierValue,
              -1);

    const auto butterfly = GenerateMechanicDataContainerQry::Execute(MechanicType::Butterfly);
    // The pointer refers to a component owned by the butterfly record, which must therefore stay
    // alive while the pointer is used.
    const auto* moves = butterfly->GetComponent<RepositionAfterMovesMechanicComponent>();
    EXPECT_EQ(moves->StartingMoves, 1);
    EXPECT_EQ(moves->MovesLeft, 1);
    // Both reposition components need a selector of their own; an empty one would test false here.
    EXPECT_TRUE(moves->CustomCellSelector);
    EXPECT_TRUE(butterfly->GetComponent<RepositionAfterDiscardMechanicComponent>()->CustomCellSelector);
    // A new butterfly has no source for a move yet.
    EXPECT_EQ(butterfly->GetComponent<RepositionDataMechanicComponent>()->source, nullptr);
    // The reposition base answers for either kind, the first in the list.
    EXPECT_EQ(butterfly->GetComponent<RepositionAfterEventMechanicComponent>(),
              butterfly->GetComponent<RepositionAfterDiscardMechanicComponent>());
    // Two butterflies are two identities.
    EXPECT_NE(butterfly->GetComponent<GuidMechanicComponent>()->Guid,
              GenerateMechanicDataContainerQry::Execute(MechanicType::Butterfly)
                  ->GetComponent<GuidMechanicComponent>()
                  ->Guid);
}

TEST_F(GenerateMechanicFieldsTest, ANumberOutsideTheEnumerationIsRefusedByName) {
    // -1 and 11 lie directly beside the accepted numbers 0 to 10 and catch a bound that is off by
    // one; 42 lies well outside.
    for (int number : {-1, 11, 42}) {
        try {
            GenerateMechanicDataContainerQry::Execute(static_cast<MechanicType>(number));
            // Getting here means the number was accepted. FAIL returns from the test, so the
            // numbers after it are not tried.
            FAIL() << number;
        } catch (const std::logic_error& error) {
            // Compares the whole text, number included, so rewording the message in the generator
            // breaks this test.
            EXPECT_EQ(std::string(error.what()), "Mechanic type " + std::to_string(number) +
                                                     " is not supported in GenerateMechanicDataContainerQry. "
                                                     "Please add it.");
        }
    }
}

}  // namespace
}  // namespace lexiburst
