/*
 * Exercises the container that holds at most one record per mechanic type and stamps its cell and
 * tile guids on what it holds. The tests follow a record through adding, merging, lookup, removal
 * and cloning, and use pointer comparisons to tell a shared record from a copied one. The last
 * test turns to the generator that builds such records and checks how it refuses a number without
 * a type.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "mechanics/model/mechanic_components.h"
#include "mechanics/model/mechanics_container.h"

namespace lexiburst {
namespace {

// A component with data, to see that clones copy it rather than share it.
struct HitPointsTestComponent final : CopyableMechanicComponent<HitPointsTestComponent> {
    // Starts at 0 while the helper below sets 3, so a clone that built a fresh component instead
    // of copying it would show up.
    int hits = 0;
};

// Starts from the generated ice record and adds two components on top. AddComponent returns a
// reference to the new component, which lets hits be set in place.
std::shared_ptr<MechanicValueDataModel> Ice(int value) {
    auto ice = GenerateMechanicDataContainerQry::Execute(MechanicType::Ice);
    ice->value = value;
    GenerateMechanicDataContainerQry::AddComponent<CellPositionLockedMechanicComponent>(*ice);
    GenerateMechanicDataContainerQry::AddComponent<HitPointsTestComponent>(*ice).hits = 3;
    return ice;
}

TEST(MechanicsContainerTest, AddingATypeTwiceSumsIntoOneStampedEntry) {
    MechanicsContainer container;
    // Both guids are set before the first Add, so this covers stamping on the way in; a later test
    // covers guids set after adding.
    container.SetCellGuid("cell-1");
    container.SetTileGuid("tile-1");
    container.Add(MechanicType::Multiplier, 2);
    // 2 + 3 gives 5 in the entry that exists already, and the count stays at 1.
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

    const auto first = Ice(2);
    container.Add(first);
    EXPECT_EQ(container.Get(MechanicType::Ice), first);
    EXPECT_EQ(first->cellGuid, "cell-1");

    // Only the amount of the second record is taken over: 2 + 4 gives 6 on the first one. The
    // second stays outside the container and is therefore not stamped.
    const auto second = Ice(4);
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
    // The same call now answers false because the line before took the entry out.
    EXPECT_FALSE(container.Remove(MechanicType::Box));
    EXPECT_FALSE(container.HasMechanic(MechanicType::Box));
}

TEST(MechanicsContainerTest, ASpentMechanicStillCountsAsPresentButItsComponentsNoLongerAct) {
    MechanicsContainer container;
    container.Add(Ice(0));
    EXPECT_TRUE(container.HasMechanic(MechanicType::Ice));
    // The list form asks for any one of the kinds, so Ice is enough although Apple is absent.
    EXPECT_TRUE(container.HasMechanic({MechanicType::Apple, MechanicType::Ice}));
    EXPECT_FALSE(container.HasMechanic({MechanicType::Apple, MechanicType::Box}));
    // Component lookups pass over a record whose value is 0, even though the component is still
    // attached to it.
    EXPECT_FALSE(container.MechanicHasComponent<CellPositionLockedMechanicComponent>());

    // Get returns the live record, so changing its value changes what the container answers next.
    container.Get(MechanicType::Ice)->value = 1;
    EXPECT_TRUE(container.MechanicHasComponent<CellPositionLockedMechanicComponent>());
    EXPECT_FALSE(container.MechanicHasComponent<LetterPreventionMechanicComponent>());
}

TEST(MechanicsContainerTest, SettingAGuidAfterwardsRewritesEveryValue) {
    MechanicsContainer container;
    // Neither guid is set yet, so both entries go in without one and depend on the setters below.
    container.Add(MechanicType::Box, 1);
    container.Add(Ice(1));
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
    // Ice goes in first and Multiplier second; the clone has to list them in that same order.
    source.Add(Ice(2));
    source.Add(MechanicType::Multiplier, 3);

    MechanicsContainer clone = source.Clone();
    ASSERT_EQ(clone.Count(), 2u);
    EXPECT_EQ(clone.mechanicValues()[0].first, MechanicType::Ice);
    EXPECT_EQ(clone.mechanicValues()[1].first, MechanicType::Multiplier);
    EXPECT_EQ(clone.CellGuid(), "cell-1");
    EXPECT_EQ(clone.Get(MechanicType::Ice)->tileGuid, "tile-1");

    const auto clonedIce = clone.Get(MechanicType::Ice);
    // Different pointers show that the record itself was copied, not just the pointer to it.
    EXPECT_NE(clonedIce, source.Get(MechanicType::Ice));
    ASSERT_EQ(clonedIce->components.size(), 2u);
    EXPECT_NE(clonedIce->GetComponent<HitPointsTestComponent>(),
              source.Get(MechanicType::Ice)->GetComponent<HitPointsTestComponent>());
    EXPECT_EQ(clonedIce->GetComponent<HitPointsTestComponent>()->hits, 3);

    // Changes the clone at each level: the value, the data in a component, the component list, the
    // entries and the guid. The source is read only afterwards, so anything still shared between
    // the two would show there.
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
    // The pointer goes in by reference and is set to the component that was found; it still
    // belongs to the ice record.
    EXPECT_TRUE(ice->TryGetComponent(found));
    EXPECT_EQ(found->hits, 3);
    LetterPreventionMechanicComponent* missing = nullptr;
    EXPECT_FALSE(ice->TryGetComponent(missing));
    EXPECT_EQ(missing, nullptr);
}

TEST(GenerateMechanicDataContainerQryTest, AnUndefinedTypeIsRefused) {
    EXPECT_EQ(GenerateMechanicDataContainerQry::Execute(MechanicType::Camera)->type, MechanicType::Camera);
    // Neither number has an enumerator, so the cast yields a value that no named type covers.
    for (int number : {-1, 11}) {
        try {
            GenerateMechanicDataContainerQry::Execute(static_cast<MechanicType>(number));
            // Reached only if nothing was thrown; it ends the test at once and names the number
            // that got through.
            FAIL() << number;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()), "Mechanic type " + std::to_string(number) +
                                                     " is not supported in GenerateMechanicDataContainerQry. "
                                                     "Please add it.");
        }
    }
}

}  // namespace
}  // namespace lexiburst
