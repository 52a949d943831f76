/*
 * Checks that a ref or handle to a scene object stops matching the moment its target is destroyed,
 * and that a new object never answers for an old one. The tests create objects, keep a Ref or an
 * ObjectHandle to them, destroy the target and ask the ref or ObjectTable what is left. The last
 * test asks the table from a second thread while the main thread fills and empties slots.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_table.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

struct Marker : engine::Behaviour {
    int value = 7;
};

class RefTest : public EngineTest {};

TEST_F(RefTest, ReachingThroughAGoneOrEmptyRefIsAClearError) {
    auto* marker = engine::SceneObject::Create("marked")->AddComponent<Marker>();
    engine::Ref<Marker> ref = marker;
    EXPECT_EQ(ref->value, 7);
    engine::Destroy(marker->sceneObject());
    EXPECT_EQ(ref.Get(), nullptr);
    try {
        (void)ref->value;
        FAIL() << "no error";
    } catch (const engine::MissingReferenceError& e) {
        EXPECT_NE(std::string(e.what()).find("Marker"), std::string::npos) << e.what();
    }
    // A ref that never had a target throws the same error as one whose target is gone.
    EXPECT_THROW((void)*engine::Ref<engine::SceneObject>(), engine::MissingReferenceError);
}

// A slot given back is taken by the next object; the old handle must not
// read the newcomer as its target.
TEST_F(RefTest, ANewObjectInAReusedSlotIsNeverTheOldOnesTarget) {
    auto* first = engine::SceneObject::Create("first");
    const engine::ObjectHandle old = first->Handle();
    engine::Ref<engine::SceneObject> oldRef = first;
    engine::DestroyImmediate(first);
    auto* second = engine::SceneObject::Create("second");
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(engine::ObjectTable::IsCurrent(old));
    EXPECT_TRUE(second->IsAlive());
    EXPECT_TRUE(engine::ObjectTable::IsCurrent(second->Handle()));
}

TEST_F(RefTest, EveryObjectGivesItsSlotBackOnceGone) {
    const std::size_t before = engine::ObjectTable::LiveCount();
    auto* root = engine::SceneObject::Create("root");
    root->AddComponent<Marker>();
    engine::SceneObject::Create("child", root)->AddComponent<Marker>();
    // Two objects and two Markers: a component takes a slot of its own, so the count rises by 4,
    // not 2.
    EXPECT_EQ(engine::ObjectTable::LiveCount(), before + 4);
    engine::Destroy(root);
    EXPECT_EQ(engine::ObjectTable::LiveCount(), before) << "gone at once, before the end of the frame";
    StepFrame();
    EXPECT_EQ(engine::ObjectTable::LiveCount(), before) << "freeing gives nothing back twice";
}

TEST_F(RefTest, ConversionsAndComparisonsFollowTheTarget) {
    auto* marker = engine::SceneObject::Create("marked")->AddComponent<Marker>();
    engine::Ref<Marker> ref = marker;
    engine::Ref<engine::Behaviour> asBase = ref;
    EXPECT_EQ(asBase.As<Marker>(), ref);
    EXPECT_TRUE(ref == marker);
    EXPECT_EQ(engine::Ref<Marker>(nullptr), engine::Ref<Marker>());
    engine::Destroy(marker);
    EXPECT_EQ(ref, engine::Ref<Marker>()) << "a gone target reads as none";
    EXPECT_FALSE(asBase);
}

// Handles are checked from worker threads while the main thread makes and
// destroys objects; only the main thread touches the objects themselves.
TEST_F(RefTest, WorkersMayAskWhetherAHandleIsCurrent) {
    std::vector<engine::ObjectHandle> handles;
    // These 64 objects live through the whole test, and the vector isn't changed once the worker
    // reads it.
    for (int i = 0; i < 64; ++i) handles.push_back(engine::SceneObject::Create("o")->Handle());
    std::atomic<bool> stop{false};
    std::atomic<long> checks{0};
    std::thread worker([&] {
        // The body runs before stop is tested, so at least one pass is made even if the main
        // thread finishes first; the final check for a count above zero relies on it.
        do {
            for (const auto& handle : handles) checks += engine::ObjectTable::IsCurrent(handle) ? 1 : 0;
        } while (!stop);
    });
    for (int round = 0; round < 50; ++round) {
        std::vector<engine::SceneObject*> made;
        for (int i = 0; i < 100; ++i) made.push_back(engine::SceneObject::Create("churn"));
        for (auto* object : made) engine::DestroyImmediate(object);
    }
    stop = true;
    // The worker holds handles, stop and checks by reference, so it must end before they go out of
    // scope.
    worker.join();
    for (const auto& handle : handles) EXPECT_TRUE(engine::ObjectTable::IsCurrent(handle));
    EXPECT_GT(checks.load(), 0);
}

}  // namespace
