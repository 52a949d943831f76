/*
 * Checks how scene components register as one shared instance, or as one per key, and when they
 * let go again. Spawn and SpawnPanel build objects through a prefab callback, so fields are set
 * before the component wakes and registers. The managers write their callbacks to a shared log,
 * and several tests compare it whole, which fixes both the order and the number of calls. The
 * static accessors are then read after duplicates, destruction and scene loads.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/singletons/multiton.h"
#include "foundation/singletons/singleton.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Outlives each test, so the fixture's constructor empties it; otherwise entries from an earlier
// test would break the exact comparisons.
std::vector<std::string> gLog;

class TestManager : public Singleton<TestManager> {
public:
    std::string label;

protected:
    void Initialise() override {
        // The instance is reachable while it initialises; Exists is not yet true.
        gLog.push_back("Initialise " + label + (Instance() == this ? " (instance)" : "") +
                       (Exists() ? " exists" : " not-yet"));
    }
    void OnDestroyed() override { gLog.push_back("OnDestroyed " + label); }
};

// Asks for TestManager while its own object is still waking.
class EarlyCaller : public engine::Behaviour {
protected:
    void Awake() override {
        TestManager* found = TestManager::Instance();
        gLog.push_back(std::string("EarlyCaller saw ") + (found ? found->label : "none"));
    }
};

class SingletonTest : public test::EngineTest {
protected:
    SingletonTest() { gLog.clear(); }

    // Builds an object whose manager has its fields set before it wakes.
    static TestManager* Spawn(const std::string& label, bool persistent = false, engine::SceneObject* parent = nullptr) {
        // Filled by the callback while Instantiate runs. For a duplicate, the returned pointer
        // belongs to an object that is already destroyed.
        TestManager* made = nullptr;
        engine::Instantiate(engine::Prefab{label,
                                           [&](engine::SceneObject& o) {
                                               made = o.AddComponent<TestManager>();
                                               made->label = label;
                                               made->dontDestroyOnLoad = persistent;
                                           }},
                            parent);
        return made;
    }
};

TEST_F(SingletonTest, TheFirstInstanceStaysAndADuplicateDestroysItsObject) {
    TestManager* first = Spawn("first");
    TestManager* second = Spawn("second");
    // The Ref turns false once its object is destroyed, which a raw pointer cannot show. Reading
    // through second still works here because the duplicate is freed only at the next frame step.
    engine::Ref<engine::SceneObject> secondObject(second->sceneObject());

    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_TRUE(TestManager::Exists());
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Initialise first (instance) not-yet"}));

    StepFrame();  // the duplicate is freed; destroying it ran nothing
    EXPECT_EQ(gLog.size(), 1u);
    EXPECT_EQ(TestManager::Instance(), first);
}

TEST_F(SingletonTest, DestroyingTheInstanceClearsItUntilAnotherRegisters) {
    TestManager* first = Spawn("first");
    engine::Destroy(first->sceneObject());
    // Checked before any frame step: the registration ends within Destroy itself, not when the
    // object is freed.
    EXPECT_FALSE(TestManager::Exists());
    EXPECT_EQ(TestManager::Instance(), nullptr);
    StepFrame();

    TestManager* next = Spawn("next");
    EXPECT_EQ(TestManager::Instance(), next);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Initialise first (instance) not-yet", "OnDestroyed first",
                                              "Initialise next (instance) not-yet"}));
}

TEST_F(SingletonTest, AnInstanceAskedForBeforeItWakesIsFoundAndInitializedOnce) {
    TestManager* made = nullptr;
    engine::Instantiate(engine::Prefab{"early", [&](engine::SceneObject& o) {
                                           // EarlyCaller is added first so that it wakes first and
                                           // asks for a manager that is not yet awake. That lookup
                                           // has to initialise the manager, and the manager's own
                                           // waking must not do so again, hence a single
                                           // Initialise line ahead of the caller's.
                                           o.AddComponent<EarlyCaller>();
                                           made = o.AddComponent<TestManager>();
                                           made->label = "late";
                                       }});
    EXPECT_EQ(TestManager::Instance(), made);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Initialise late (instance) not-yet", "EarlyCaller saw late"}));
}

TEST_F(SingletonTest, NoObjectMeansNoInstance) {
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_FALSE(TestManager::Exists());
}

TEST_F(SingletonTest, APersistentChildMovesToTheRootAndSurvivesSceneLoads) {
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    auto* holder = engine::SceneObject::Create("Holder");
    // Starts below Holder, which belongs to the scene. The manager has to move to the root, or it
    // would go with its parent when the next scene loads.
    TestManager* manager = Spawn("kept", /*persistent=*/true, holder);
    EXPECT_EQ(manager->sceneObject()->parent(), nullptr);

    engine::SceneManager::LoadScene("Next");
    StepFrame();
    EXPECT_EQ(TestManager::Instance(), manager);
    EXPECT_TRUE(TestManager::Exists());
}

TEST_F(SingletonTest, AnInstanceOfTheSceneGoesWithIt) {
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    Spawn("scene-bound");
    engine::SceneManager::LoadScene("Next");
    StepFrame();
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_EQ(gLog.back(), "OnDestroyed scene-bound");
}

// Guid supplies the key a panel registers under, so key has to be set before the panel wakes, as
// SpawnPanel does.
class TestPanel : public Multiton<TestPanel> {
public:
    std::string key;
    int initialized = 0;
    std::string Guid() const override { return key; }

protected:
    void Initialise() override { ++initialized; }
};

TestPanel* SpawnPanel(const std::string& key) {
    TestPanel* made = nullptr;
    engine::Instantiate(engine::Prefab{"panel " + key, [&](engine::SceneObject& o) {
                                           made = o.AddComponent<TestPanel>();
                                           made->key = key;
                                       }});
    return made;
}

TEST_F(SingletonTest, MultitonKeepsOneInstancePerKeyAndTheLatestIsActive) {
    TestPanel* a = SpawnPanel("a");
    TestPanel* b = SpawnPanel("b");
    // Key a is taken, so this panel is destroyed and does not become active either: b, the last to
    // register successfully, keeps that place.
    TestPanel* duplicate = SpawnPanel("a");
    EXPECT_FALSE(duplicate->IsAlive());
    EXPECT_EQ(TestPanel::Instance("a"), a);
    EXPECT_EQ(a->initialized, 1);
    EXPECT_EQ(TestPanel::ActiveInstance(), b);

    // With b gone, the active place falls back to a, and key b no longer finds an instance.
    engine::Destroy(b->sceneObject());
    EXPECT_EQ(TestPanel::ActiveInstance(), a);
    EXPECT_FALSE(TestPanel::HasInstance("b"));
    EXPECT_EQ(TestPanel::Instance("b"), nullptr);

    // Drops the registrations but not the objects: a is still alive, though no longer the active
    // instance.
    TestPanel::ClearAll();
    EXPECT_EQ(TestPanel::ActiveInstance(), nullptr);
    EXPECT_TRUE(a->IsAlive());
}

}  // namespace
}  // namespace lexiburst
