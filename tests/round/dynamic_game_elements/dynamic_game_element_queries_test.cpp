/*
 * Checks the registry that counts the uses of game elements by key, the queries asked of it and
 * the events it raises when it changes. Registering adds a use, and deregistering takes away one
 * use or all of them, while the query amounts count keys rather than uses. Elements also carry
 * flags, which the condition queries test through a predicate. One test asks from a second thread
 * while the main thread changes the registry.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/dynamic_game_elements/reset_dynamic_game_elements_on_destroy_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using Elements = DynamicGameElements;

class DynamicGameElementQueriesTest : public test::EngineTest {};

TEST_F(DynamicGameElementQueriesTest, CountsByListAndByExclusion) {
    // TilesMoving gets two uses and Powerups one, which makes three uses but two keys.
    RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_TilesMoving, true);
    RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_TilesMoving, true);
    RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_Powerups, true);

    const std::vector<std::string> moving{"TilesMoving"};
    const std::vector<std::string> apples{"Mechanic_Apples"};
    const std::vector<std::string> both{"TilesMoving", "Powerups"};
    EXPECT_EQ(DynamicGameElementState::SpecificDynamicElementsUpdatingAmount(nullptr), 2);  // keys, not uses
    EXPECT_EQ(DynamicGameElementState::SpecificDynamicElementsUpdatingAmount(&moving), 1);
    EXPECT_FALSE(DynamicGameElementState::SpecificDynamicElementsUpdating(&apples));
    // A null list means no filter in either direction: the specific amount then takes in all keys,
    // and the exclusion leaves none out, so both give 2. Excluding TilesMoving leaves Powerups
    // alone, and excluding both leaves nothing.
    EXPECT_EQ(DynamicGameElementState::DynamicElementsUpdatingAmountWithExclusion(nullptr), 2);
    EXPECT_EQ(DynamicGameElementState::DynamicElementsUpdatingAmountWithExclusion(&moving), 1);
    EXPECT_FALSE(DynamicGameElementState::DynamicElementsUpdatingWithExclusion(&both));
}

TEST_F(DynamicGameElementQueriesTest, RemovingWhatIsNotRegisteredChangesNothingAndRaisesNothing) {
    // One counter serves all three events, so zero at the end rules out each of them.
    int events = 0;
    GameEvents::OnDynamicGameElementAdded.Add([&] { ++events; });
    GameEvents::OnDynamicGameElementRemoved.Add([&] { ++events; });
    GameEvents::OnDynamicGameElementsModified.Add([&] { ++events; });
    RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_Mechanic_Apples, false);
    RegisterDynamicGameElementCmd::DeregisterAllUses(Elements::DynamicGridElement_Mechanic_Apples);
    // Null is accepted for adding as well as removing; it must neither raise an event nor leave
    // anything in the registry.
    RegisterDynamicGameElementCmd::Execute(nullptr, true);
    RegisterDynamicGameElementCmd::DeregisterAllUses(nullptr);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(DynamicGameElementState::DynamicGameElementsUpdating());

    RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_Powerups, true);
    RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_Powerups, true);
    // Cleared because setting up the two uses may raise events too, and only those of the removal
    // are to be counted.
    events = 0;
    RegisterDynamicGameElementCmd::DeregisterAllUses(Elements::DynamicGridElement_Powerups);
    EXPECT_EQ(events, 2) << "removed and modified, once, whatever the count";
    EXPECT_EQ(DynamicGameElementState::Uses("Powerups"), 0);
}

TEST_F(DynamicGameElementQueriesTest, OnlyPowerupsLetTheEndCheckRunWhileTracingAndLettersWait) {
    RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_Powerups, true);
    using M = DynamicGameElementDataModel;
    // Powerups does not set the flag that holds back the end check, but it does block tile input
    // and letters.
    EXPECT_FALSE(DynamicGameElementState::DynamicElementsUpdatingWithCondition(
        [](const M& e) { return e.PreventEndLevelConditionCheck; }));
    EXPECT_TRUE(DynamicGameElementState::DynamicElementsUpdatingWithCondition(
        [](const M& e) { return e.PreventGameplayTileInput; }));
    EXPECT_EQ(DynamicGameElementState::LetterBlockingElementsUpdating(), 1);

    // Apples sets the flag that Powerups lacks, so the same predicate now finds a match. The
    // letter amount goes from 1 to 2, because both elements block letters.
    RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_Mechanic_Apples, true);
    EXPECT_TRUE(DynamicGameElementState::DynamicElementsUpdatingWithCondition(
        [](const M& e) { return e.PreventEndLevelConditionCheck; }));
    EXPECT_EQ(DynamicGameElementState::LetterBlockingElementsUpdating(), 2);
}

TEST_F(DynamicGameElementQueriesTest, DestroyingTheSceneEmptiesTheRegistryWithUsesOutstanding) {
    auto* object = engine::SceneObject::Create("Gameplay");
    object->AddComponent<ResetDynamicGameElementsOnDestroyCtrl>();
    StepFrame();
    RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_Mechanic_Apples, true);
    // A second use is left open, so taking away a single use would not be enough to empty the
    // registry.
    RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_Mechanic_Apples, true);
    int modified = 0;
    // Subscribed after the registrations, so it counts only what the destruction raises: one
    // event, not one per use.
    GameEvents::OnDynamicGameElementsModified.Add([&] { ++modified; });

    engine::Destroy(object);
    // The registry is checked only after a frame, which gives the destruction time to be carried
    // out.
    StepFrame();
    EXPECT_FALSE(DynamicGameElementState::DynamicGameElementsUpdating());
    EXPECT_EQ(DynamicGameElementState::LetterBlockingElementsUpdating(), 0);
    EXPECT_EQ(modified, 1);
}

// The letter search asks from its own thread while the main thread registers.
TEST_F(DynamicGameElementQueriesTest, QueriesFromAnotherThreadAreSafeWhileTheMainThreadRegisters) {
    std::atomic<bool> stop{false};
    // Counts the reader's finished passes. The main thread waits for the first one before it stops
    // the reader; otherwise the 2000 rounds could be over before the thread had asked anything.
    std::atomic<int> looks{0};
    std::thread reader([&] {
        // The reader drops the results, since a query may fall between an add and its removal and
        // see either state.
        const std::vector<std::string> keys{"Mechanic_Apples"};
        while (!stop.load()) {
            (void)DynamicGameElementState::SpecificDynamicElementsUpdatingAmount(&keys);
            (void)DynamicGameElementState::DynamicElementsUpdatingAmountWithExclusion(nullptr);
            (void)DynamicGameElementState::LetterBlockingElementsUpdating();
            looks.fetch_add(1);
        }
    });
    // Each round adds one use and removes it again, so the registry must be empty at the end,
    // however the two threads interleave.
    for (int i = 0; i < 2000; ++i) {
        RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_Mechanic_Apples, true);
        RegisterDynamicGameElementCmd::Execute(Elements::DynamicGridElement_Mechanic_Apples, false);
    }
    while (looks.load() == 0) std::this_thread::yield();
    stop = true;
    // The join has to come before the test returns: the thread uses `stop` and `looks` by
    // reference, and destroying a std::thread that is still joinable ends the program.
    reader.join();
    EXPECT_FALSE(DynamicGameElementState::DynamicGameElementsUpdating());
}

}  // namespace
}  // namespace lexiburst
