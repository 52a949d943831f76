/*
 * Checks in which order the frame loop starts and updates behaviours that override different
 * hooks, and what happens when the set changes in the middle of a pass. The behaviours append a
 * line per hook call to one shared list; a test steps a frame, compares the list, and often clears
 * it and steps again. Within a pass the expected order is that of creation, with fixed updates
 * before updates and late updates last.
 */
#include "engine/scene/world.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

// Outlives a single test, so SetUp empties it first.
std::vector<std::string> calls;

// Behaviours that override some of the frame hooks: the frame loop keeps a
// list per hook, and each kind must still be started and updated exactly as
// when every behaviour was walked.
class Starts : public engine::Behaviour {
public:
    std::string name;
    void Start() override { calls.push_back(name + ".Start"); }
};

class Updates : public engine::Behaviour {
public:
    std::string name;
    // Runs inside the pass, after the update is logged, so a test can change the scene while the
    // loop is still at work.
    std::function<void()> onUpdate;
    void Start() override { calls.push_back(name + ".Start"); }
    void Update() override {
        calls.push_back(name + ".Update");
        if (onUpdate) onUpdate();
    }
};

class LateOnly : public engine::Behaviour {
public:
    std::string name;
    void LateUpdate() override { calls.push_back(name + ".LateUpdate"); }
};

class FixedOnly : public engine::Behaviour {
public:
    std::string name;
    void Start() override { calls.push_back(name + ".Start"); }
    void FixedUpdate() override { calls.push_back(name + ".FixedUpdate"); }
};

// Its Update is private: the loop cannot see whether it overrides one, so
// it must call it.
class HiddenUpdate : public engine::Behaviour {
private:
    void Update() override { calls.push_back("hidden.Update"); }
};

// The name is set after AddComponent, which is early enough because Start waits for a later pass.
// With no object given, a new one is created under the same name.
template <typename T>
T* Make(const std::string& name, engine::SceneObject* object = nullptr) {
    if (!object) object = engine::SceneObject::Create(name);
    auto* b = object->AddComponent<T>();
    b->name = name;
    return b;
}

class WorldTest : public EngineTest {
protected:
    void SetUp() override {
        calls.clear();
        // No fixed step, whose pass would start new behaviours first, unless a test asks for one.
        engine::Time::fixedDeltaTime = 100.0f;
    }
};

TEST_F(WorldTest, StartsAndUpdatesMixedBehavioursInCreationOrder) {
    Make<Updates>("a");
    Make<Starts>("b");
    Make<LateOnly>("c");
    Make<Updates>("d");
    // Added directly, since Make needs a name member.
    engine::SceneObject::Create("hidden")->AddComponent<HiddenUpdate>();
    StepFrame();
    // Start comes right before a behaviour's own first update, not in a round of its own: d starts
    // after a was updated. c, created third, comes last because late updates form a separate pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "b.Start", "d.Start", "d.Update",
                                               "hidden.Update", "c.LateUpdate"}));
    calls.clear();
    StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "d.Update", "hidden.Update", "c.LateUpdate"}));
}

TEST_F(WorldTest, AFixedStepStartsFirstAndRunsOnlyFixedUpdates) {
    Make<Updates>("a");
    Make<FixedOnly>("f");
    engine::Time::fixedDeltaTime = 0.02f;
    // One frame of 0.02 holds one fixed step. Its pass starts a as well, though a has no fixed
    // update, so no Start is left for the update pass.
    StepFrame(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "f.Start", "f.FixedUpdate", "a.Update"}));
}

TEST_F(WorldTest, BehavioursThatJoinOrLeaveDuringAPassKeepTheirTurn) {
    Updates* earlier = Make<Updates>("earlier");
    Updates* runner = Make<Updates>("runner");
    Updates* later = Make<Updates>("later");
    Updates* leaving = Make<Updates>("leaving");
    StepFrame();
    earlier->sceneObject()->SetActive(false);
    later->sceneObject()->SetActive(false);
    calls.clear();
    runner->onUpdate = [&] {
        // Back in the list: ahead of the pass it runs now, behind it next frame.
        earlier->sceneObject()->SetActive(true);
        later->sceneObject()->SetActive(true);
        leaving->SetEnabled(false);
        // Made during the pass: waits for the next one.
        Make<Updates>("made");
        runner->onUpdate = nullptr;
    };
    StepFrame();
    // earlier lies behind runner, so its turn is gone for this frame; later lies ahead and still
    // gets one. leaving is off before its turn comes.
    EXPECT_EQ(calls, (std::vector<std::string>{"runner.Update", "later.Update"}));
    calls.clear();
    StepFrame();
    // A behaviour that was switched off and on returns to its old place, here ahead of runner, and
    // isn't started again.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"earlier.Update", "runner.Update", "later.Update", "made.Start", "made.Update"}));
}

TEST_F(WorldTest, DestroyedOrDisabledBehavioursLeaveEveryList) {
    Updates* a = Make<Updates>("a");
    LateOnly* late = Make<LateOnly>("late");
    Updates* b = Make<Updates>("b");
    StepFrame();
    calls.clear();
    a->onUpdate = [&] {
        engine::Destroy(b->sceneObject());
        late->SetEnabled(false);
    };
    StepFrame();
    // Both drop out of this very frame: b before its turn in the update pass, late before the late
    // pass begins.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update"}));
    calls.clear();
    a->onUpdate = nullptr;
    late->SetEnabled(true);
    StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "late.LateUpdate"}));
}

TEST_F(WorldTest, ABehaviourTurnedOffInItsStartIsNotUpdated) {
    class OffInStart : public engine::Behaviour {
    public:
        void Start() override {
            calls.push_back("Start");
            // Takes effect within the frame: neither the update that would follow nor the late
            // update is run. Enabling it again later doesn't repeat Start.
            SetEnabled(false);
        }
        void Update() override { calls.push_back("Update"); }
        void LateUpdate() override { calls.push_back("LateUpdate"); }
    };
    auto* b = engine::SceneObject::Create("off")->AddComponent<OffInStart>();
    StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"Start"}));
    calls.clear();
    b->SetEnabled(true);
    StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"Update", "LateUpdate"}));
}

TEST_F(WorldTest, ACopiedBehaviourKeepsItsHooks) {
    auto* object = engine::SceneObject::Create("original");
    object->AddComponent<Updates>()->name = "copy";
    auto* copy = engine::SceneObject::Create("copy");
    // The copy is made before any frame, so it gets its own Start, and it takes the name along.
    // The original is destroyed before the frame and logs nothing.
    copy->AddExistingComponent(std::make_unique<Updates>(*object->GetComponent<Updates>()));
    engine::Destroy(object);
    StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"copy.Start", "copy.Update"}));
}

}  // namespace
