/*
 * Compares the activity that scene objects report with one worked out from their parents, through
 * activation, re-parenting and destruction. The first two tests change the chain step by step and
 * mostly check it with ExpectLeafActive, which also runs a frame to see whether the leaf's
 * behaviour was updated. That frame is a side effect, so the update count moves on between steps.
 * Destruction is checked without a frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

struct Counter : engine::Behaviour {
    int updates = 0;
    bool activeSeenInOnEnable = false;
    void Update() override { ++updates; }
    // Holds what the latest OnEnable saw: the behaviour must already read as active while the hook
    // runs, not only after it.
    void OnEnable() override { activeSeenInOnEnable = isActiveAndEnabled(); }
};

// A chain root > middle > leaf with a behaviour on the leaf: whatever
// happens to an ancestor, the leaf's cached activity must agree with a walk
// up its parents, and the frame loop must run the leaf exactly then.
class SceneActivityCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::SceneObject::Create("root");
        middle = engine::SceneObject::Create("middle", root);
        leaf = engine::SceneObject::Create("leaf", middle);
        counter = leaf->AddComponent<Counter>();
        other = engine::SceneObject::Create("other");
    }

    // Reads only each object's own flag and whether it is alive, never activeInHierarchy, so a
    // stale cached value can't be compared with itself. The null parent of a root ends the walk as
    // active.
    static bool Walked(const engine::SceneObject* o) {
        for (; o; o = o->parent())
            if (!o->activeSelf() || !o->IsAlive()) return false;
        return true;
    }

    // The cache matches the walk on every object, and a frame updates the
    // leaf's behaviour exactly when it is active and enabled.
    void ExpectLeafActive(bool active, const std::string& step) {
        for (const engine::SceneObject* o : {root, middle, leaf, other}) {
            EXPECT_EQ(o->activeInHierarchy(), Walked(o)) << step << ": " << o->name();
        }
        EXPECT_EQ(leaf->activeInHierarchy(), active) << step;
        EXPECT_EQ(counter->isActiveAndEnabled(), active) << step;
        // Taken afresh on each call, because earlier steps have already added updates.
        const int before = counter->updates;
        StepFrame();
        EXPECT_EQ(counter->updates, before + (active ? 1 : 0)) << step;
    }

    engine::SceneObject* root = nullptr;
    engine::SceneObject* middle = nullptr;
    engine::SceneObject* leaf = nullptr;
    engine::SceneObject* other = nullptr;
    Counter* counter = nullptr;
};

TEST_F(SceneActivityCacheTest, FollowsTheActivationOfEveryAncestor) {
    ExpectLeafActive(true, "at start");
    root->SetActive(false);
    ExpectLeafActive(false, "root off");
    middle->SetActive(false);
    ExpectLeafActive(false, "root and middle off");
    root->SetActive(true);
    ExpectLeafActive(false, "middle still off");
    middle->SetActive(true);
    ExpectLeafActive(true, "both back on");
    EXPECT_TRUE(counter->activeSeenInOnEnable);
    leaf->SetActive(false);
    ExpectLeafActive(false, "leaf off");
    leaf->SetActive(true);
    ExpectLeafActive(true, "leaf on");
    // Disabling the behaviour leaves its object active, so ExpectLeafActive, which expects the
    // same answer from both, can't be used here.
    counter->SetEnabled(false);
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_FALSE(counter->isActiveAndEnabled());
    const int before = counter->updates;
    StepFrame();
    EXPECT_EQ(counter->updates, before);
}

TEST_F(SceneActivityCacheTest, FollowsReParentingUnderActiveAndInactiveAncestors) {
    other->SetActive(false);
    middle->SetParent(other);
    ExpectLeafActive(false, "moved under an inactive root");
    other->SetActive(true);
    ExpectLeafActive(true, "that root activated");
    root->SetActive(false);
    middle->SetParent(root);
    ExpectLeafActive(false, "moved back under the inactive root");
    middle->SetParent(nullptr);
    ExpectLeafActive(true, "made a root itself");
    // Only the leaf moves; middle stays behind as an active root, so the result must come from the
    // new parent.
    leaf->SetParent(root);
    ExpectLeafActive(false, "leaf alone under the inactive root");
    // A child created under an inactive object starts inactive.
    auto* late = engine::SceneObject::Create("late", leaf);
    EXPECT_FALSE(late->activeInHierarchy());
    root->SetActive(true);
    // Nothing was switched on late itself, so root's activation must reach down two levels,
    // through leaf.
    EXPECT_TRUE(late->activeInHierarchy());
    ExpectLeafActive(true, "root activated again");
}

TEST_F(SceneActivityCacheTest, ADestroyedAncestorMakesTheSubtreeInactiveAtOnce) {
    engine::Destroy(middle);
    // Asked before the next frame: the subtree has to read as inactive from the Destroy call on,
    // while root above it is untouched.
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_FALSE(counter->isActiveAndEnabled());
    EXPECT_TRUE(root->activeInHierarchy());
}

}  // namespace
