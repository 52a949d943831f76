/*
 * Covers the container of mechanic records and the records themselves: merging by type, stamping
 * guids, lookups that pass over spent mechanics, short texts and deep copies. Most tests use a
 * hand-built ice record with two known components, so that the effect on each component can be
 * followed. The last test takes a fully generated butterfly instead, because its copy has to carry
 * counters, a callable and a nested component. Copies are checked by changing one side and then
 * reading the other.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "mechanics/model/mechanic_components.h"
#include "mechanics/model/mechanics_container.h"
#include "mechanics/model/reposition_mechanic_components.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A component with data, to see that clones copy it rather than share it.
struct HitPointsTestComponent final : CopyableMechanicComponent<HitPointsTestComponent> {
    // The default of 0 differs from the 3 set in the helper, which separates a copied component
    // from a newly made one.
    int hits = 0;
};

// An ice value holding only the two components below, so that clones can be
// checked component by component.
std::shared_ptr<MechanicValueDataModel> Ice(int value) {
    auto ice = std::make_shared<MechanicValueDataModel>(MechanicType::Ice);
    ice->value = value;
    // The position lock goes in first and the hit points second. The clone test relies on this
    // when it erases the first component and expects the source to keep its lock.
    GenerateMechanicDataContainerQry::AddComponent<CellPositionLockedMechanicComponent>(*ice);
    GenerateMechanicDataContainerQry::AddComponent<HitPointsTestComponent>(*ice).hits = 3;
    return ice;
}

TEST(MechanicsContainerTest, AddingATypeTwiceSumsIntoOneStampedEntry) {
    MechanicsContainer container;
    container.SetCellGuid("cell-1");
    container.SetTileGuid("tile-1");
    container.Add(MechanicType::Multiplier, 2);
    // The second Add finds the type already there and raises 2 to 5 instead of making another
    // entry.
    container.Add(MechanicType::Multiplier, 3);

    ASSERT_EQ(container.Count(), 1u);
    const auto multiplier = container.Get(MechanicType::Multiplier);
    EXPECT_EQ(multiplier->type, MechanicType::Multiplier);
    EXPECT_EQ(multiplier->value, 5);
    EXPECT_EQ(multiplier->cellGuid, "cell-1");
    EXPECT_EQ(multiplier->tileGuid, "tile-1");
}

TEST(MechanicsContainerTest, AddingARecordStoresThatRecordOnlyForANewType) {
    MechanicsContainer container;
    container.SetCellGuid("cell-1");
    container.Add(nullptr);
    EXPECT_EQ(container.Count(), 0u);

    // The container keeps this very object and writes its guid into it, so the caller sees the
    // stamp through its own pointer.
    const auto first = Ice(2);
    container.Add(first);
    EXPECT_EQ(container.Get(MechanicType::Ice), first);
    EXPECT_EQ(first->cellGuid, "cell-1");

    const auto second = Ice(4);
    // Merging reads the value and drops the rest: the second record's components do not reach the
    // first one.
    container.Add(second);
    EXPECT_EQ(container.Get(MechanicType::Ice), first);  // the second record is not kept
    EXPECT_EQ(first->value, 6);
    EXPECT_EQ(second->cellGuid, "");
}

TEST(MechanicsContainerTest, RemoveSaysWhetherAnEntryWent) {
    MechanicsContainer container;
    container.Add(MechanicType::Box, 1);
    EXPECT_FALSE(container.Remove(MechanicType::Apple));
    EXPECT_TRUE(container.Remove(MechanicType::Box));
    EXPECT_FALSE(container.Remove(MechanicType::Box));
    EXPECT_FALSE(container.HasMechanic(MechanicType::Box));
}

TEST(MechanicsContainerTest, ASpentMechanicStillCountsAsPresentButItsComponentsNoLongerAct) {
    MechanicsContainer container;
    container.Add(Ice(0));
    EXPECT_TRUE(container.HasMechanic(MechanicType::Ice));
    EXPECT_TRUE(container.HasMechanic({MechanicType::Apple, MechanicType::Ice}));
    // False only because neither kind has an entry; the value plays no part in this lookup.
    EXPECT_FALSE(container.HasMechanic({MechanicType::Apple, MechanicType::Box}));
    EXPECT_FALSE(container.MechanicHasComponent<CellPositionLockedMechanicComponent>());

    // Raising the value from 0 to 1 is enough to make the attached component count again.
    container.Get(MechanicType::Ice)->value = 1;
    EXPECT_TRUE(container.MechanicHasComponent<CellPositionLockedMechanicComponent>());
    EXPECT_FALSE(container.MechanicHasComponent<LetterPreventionMechanicComponent>());
}

TEST(MechanicsContainerTest, SettingAGuidAfterwardsRewritesEveryValue) {
    MechanicsContainer container;
    container.Add(MechanicType::Box, 1);
    container.Add(Ice(1));
    // The entries were added before any guid was known, so both setters have to go through the
    // records already stored.
    container.SetTileGuid("tile-9");
    container.SetCellGuid("cell-9");
    for (const auto& [type, mechanic] : container.mechanicValues()) {
        EXPECT_EQ(mechanic->cellGuid, "cell-9");
        EXPECT_EQ(mechanic->tileGuid, "tile-9");
    }
}

TEST(MechanicsContainerTest, CloneKeepsGuidsAndOrderAndSharesNothing) {
    MechanicsContainer source;
    source.SetCellGuid("cell-1");
    source.SetTileGuid("tile-1");
    source.Add(Ice(2));
    source.Add(MechanicType::Multiplier, 3);

    MechanicsContainer clone = source.Clone();
    ASSERT_EQ(clone.Count(), 2u);
    EXPECT_EQ(clone.mechanicValues()[0].first, MechanicType::Ice);
    EXPECT_EQ(clone.mechanicValues()[1].first, MechanicType::Multiplier);
    EXPECT_EQ(clone.CellGuid(), "cell-1");
    // Read from the record and not from the container, so the stamp inside the copy is covered
    // too.
    EXPECT_EQ(clone.Get(MechanicType::Ice)->tileGuid, "tile-1");

    const auto clonedIce = clone.Get(MechanicType::Ice);
    EXPECT_NE(clonedIce, source.Get(MechanicType::Ice));
    // Holds because the helper attaches exactly two components. It also guards the erase further
    // down, which needs a list that is not empty.
    ASSERT_EQ(clonedIce->components.size(), 2u);
    EXPECT_NE(clonedIce->GetComponent<HitPointsTestComponent>(),
              source.Get(MechanicType::Ice)->GetComponent<HitPointsTestComponent>());
    EXPECT_EQ(clonedIce->GetComponent<HitPointsTestComponent>()->hits, 3);

    // From here on only the clone is changed, at every level from the value down to the component
    // list. The checks below read only the source.
    clonedIce->value = 9;
    clonedIce->GetComponent<HitPointsTestComponent>()->hits = 0;
    clonedIce->components.erase(clonedIce->components.begin());
    clone.Remove(MechanicType::Multiplier);
    clone.SetCellGuid("cell-2");

    const auto sourceIce = source.Get(MechanicType::Ice);
    EXPECT_EQ(sourceIce->value, 2);
    EXPECT_EQ(sourceIce->GetComponent<HitPointsTestComponent>()->hits, 3);
    EXPECT_TRUE(sourceIce->HasComponent<CellPositionLockedMechanicComponent>());
    EXPECT_EQ(sourceIce->cellGuid, "cell-1");
    EXPECT_TRUE(source.HasMechanic(MechanicType::Multiplier));
}

TEST(MechanicsContainerTest, TryGetComponentFindsTheFirstOfAKind) {
    const auto ice = Ice(1);
    HitPointsTestComponent* found = nullptr;
    EXPECT_TRUE(ice->TryGetComponent(found));
    EXPECT_EQ(found->hits, 3);
    // Starts as null and must still be null after the failed lookup, so a caller can test the
    // pointer as well as the result.
    LetterPreventionMechanicComponent* missing = nullptr;
    EXPECT_FALSE(ice->TryGetComponent(missing));
    EXPECT_EQ(missing, nullptr);
}

TEST(MechanicsContainerTest, AddingUnderAGivenTypeKeepsTheRecordAsItIs) {
    MechanicsContainer container;
    container.SetCellGuid("cell-1");
    // A null pointer cannot convert to a number, so this picks the overload that takes a record.
    // The null is ignored and no entry appears under Box.
    container.Add(MechanicType::Box, nullptr);
    EXPECT_EQ(container.Count(), 0u);

    const auto first = Ice(2);
    // Differs from the container's cell-1, so a stamp would be visible. The one-argument Add would
    // overwrite it, while the form with a type leaves it alone.
    first->cellGuid = "elsewhere";
    container.Add(MechanicType::Ice, first);
    EXPECT_EQ(container.Get(MechanicType::Ice), first);
    EXPECT_EQ(first->cellGuid, "elsewhere");  // not stamped

    // The type exists already, so this form merges as well: 2 + 3 gives 5 on the first record.
    container.Add(MechanicType::Ice, Ice(3));
    EXPECT_EQ(container.Count(), 1u);
    EXPECT_EQ(first->value, 5);
}

TEST(MechanicsContainerTest, ValueTestsSkipSpentMechanics) {
    MechanicsContainer container;
    container.Add(Ice(0));
    container.Add(MechanicType::Multiplier, 0);
    // Both kinds are present with value 0, so HasMechanic would find them but this test does not.
    EXPECT_FALSE(container.MechanicHasValue({MechanicType::Ice, MechanicType::Multiplier}));
    EXPECT_TRUE(container.GetMechanicsWithComponent<CellPositionLockedMechanicComponent>().empty());

    container.Get(MechanicType::Ice)->value = 1;
    // One kind with a value is enough: Box is absent and Ice now holds 1.
    EXPECT_TRUE(container.MechanicHasValue({MechanicType::Box, MechanicType::Ice}));
    EXPECT_FALSE(container.MechanicHasValue({MechanicType::Multiplier}));
    // The list holds the stored records themselves, not copies, as the pointer comparison below
    // shows.
    const auto locked = container.GetMechanicsWithComponent<CellPositionLockedMechanicComponent>();
    ASSERT_EQ(locked.size(), 1u);
    EXPECT_EQ(locked[0], container.Get(MechanicType::Ice));
}

TEST(MechanicsContainerTest, TextsShowTheCountAndShortGuids) {
    MechanicsContainer container;
    // Without guids the labels stay and nothing follows them.
    EXPECT_EQ(container.ToString(), "(0) mc: mt:");
    container.SetCellGuid("1234abcd-0000-4000-8000-000000000000");
    container.SetTileGuid("beef0001-0000-4000-8000-000000000000");
    container.Add(MechanicType::Box, 1);
    container.Add(MechanicType::Multiplier, 2);
    // The number in brackets counts entries, so it is 2 and not the value sum of 3. Of each guid
    // only the first eight characters are shown, the part before the first dash.
    EXPECT_EQ(container.ToString(), "(2) mc:1234abcd mt:beef0001");
    // A single record uses shorter labels and prints the guids that Add stamped on it.
    EXPECT_EQ(container.Get(MechanicType::Box)->ToString(), "c:1234abcd t:beef0001");
}

class ButterflyCloneTest : public test::EngineTest {};

TEST_F(ButterflyCloneTest, AClonedButterflyKeepsItsIdentityCountersAndSelector) {
    const auto butterfly = GenerateMechanicDataContainerQry::Execute(MechanicType::Butterfly);
    butterfly->value = 1;
    auto* moves = butterfly->GetComponent<RepositionAfterMovesMechanicComponent>();
    // The flag says whether the moves left start over too. With false the start becomes 3 while
    // the counter stays at the generated 1.
    moves->SetStartingMoveCount(3, false);
    EXPECT_EQ(moves->MovesLeft, 1);  // only the start changed
    // Now the start is 3 and the counter 2, both different from the generated 1, so a copy that
    // fell back to defaults would be noticed.
    moves->MovesLeft = 2;
    int picks = 0;
    // Captures the counter by reference, so picks must outlive every call through the original or
    // a copy. It returns no cell; only the call itself matters here.
    moves->CustomCellSelector = [&picks](const BoardDataModel&) {
        ++picks;
        return std::shared_ptr<TileCellData>();
    };
    auto* data = butterfly->GetComponent<RepositionDataMechanicComponent>();
    // Copies the component after its counters were set, so the source holds 2 moves left as well.
    data->source = std::make_shared<RepositionAfterMovesMechanicComponent>(*moves);

    const auto clone = butterfly->Clone();
    // A clone stands for the same butterfly and keeps its guid, whereas two generated butterflies
    // get different ones.
    EXPECT_EQ(clone->GetComponent<GuidMechanicComponent>()->Guid,
              butterfly->GetComponent<GuidMechanicComponent>()->Guid);
    auto* clonedMoves = clone->GetComponent<RepositionAfterMovesMechanicComponent>();
    ASSERT_NE(clonedMoves, moves);
    EXPECT_EQ(clonedMoves->StartingMoves, 3);
    EXPECT_EQ(clonedMoves->MovesLeft, 2);
    BoardDataModel board;
    // Calls the copied selector. It still refers to the same local counter, which therefore goes
    // from 0 to 1.
    clonedMoves->CustomCellSelector(board);
    EXPECT_EQ(picks, 1);

    // The clone's source is its own copy, of the same kind and counters.
    const auto& clonedSource = clone->GetComponent<RepositionDataMechanicComponent>()->source;
    ASSERT_NE(clonedSource, nullptr);
    EXPECT_NE(clonedSource, data->source);
    // The source is held through a base type, so the cast succeeds only if cloning kept the
    // concrete kind.
    const auto* sourceMoves = dynamic_cast<const RepositionAfterMovesMechanicComponent*>(clonedSource.get());
    ASSERT_NE(sourceMoves, nullptr);
    EXPECT_EQ(sourceMoves->MovesLeft, 2);

    // Goes back to the copied start of 3. The original stays at 2, so the two do not share
    // counters.
    clonedMoves->ResetMovesLeft();
    EXPECT_EQ(clonedMoves->MovesLeft, 3);
    EXPECT_EQ(moves->MovesLeft, 2);
    // With true the start and the moves left both become 4.
    moves->SetStartingMoveCount(4, true);
    EXPECT_EQ(moves->MovesLeft, 4);
}

}  // namespace
}  // namespace lexiburst
