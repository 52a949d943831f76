/*
 * Drives pools of scene objects through getting, releasing, clearing, pre-warming and disposal, on
 * an engine whose frames the tests step by hand. The fixture holds one config and one container
 * that the pools of a test share, so settings are changed on the config before the pool that needs
 * them is made. Pre-warming spread over frames moves on only when a frame is stepped. Order of
 * callbacks is checked through a journal, and numbers in object names show which instance was
 * handed out.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/pools/pool_ctrl_base.h"
#include "foundation/pools/scene_object_pool.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;
using test::EngineTest;

// Has no poolable interface, so most tests here also show that a pool works with plain behaviours
// that receive no pool steps.
class Tile : public engine::Behaviour {};

// Writes every pool step it sees into a shared journal.
class Butterfly : public engine::Behaviour, public IPoolable<Butterfly> {
public:
    // The link back to the pool is weak, so an instance in use does not keep its pool alive.
    std::weak_ptr<SceneObjectPool<Butterfly>> Pool() const override { return _pool; }
    void SetPool(std::weak_ptr<SceneObjectPool<Butterfly>> pool) override { _pool = std::move(pool); }
    void Initialize(std::weak_ptr<SceneObjectPool<Butterfly>> pool) override {
        _pool = std::move(pool);
        Note("initialize");
    }
    void OnGet() override { Note("get"); }
    void OnRelease() override { Note("release"); }
    void OnInstanceDestroy() override { Note("destroy"); }
    void Release() override {
        // Locking keeps the pool alive for the length of the call. Once the pool is gone the lock
        // gives null and the release does nothing.
        if (auto pool = _pool.lock()) pool->Release(this);
    }

    // Points at a vector local to the test that sets it, and null turns the notes off. It is
    // static so that instances built from a prefab can reach it without being handed anything.
    static inline std::vector<std::string>* journal = nullptr;

private:
    void Note(const std::string& step) {
        if (journal) journal->push_back(sceneObject()->name() + " " + step);
    }
    std::weak_ptr<SceneObjectPool<Butterfly>> _pool;
};

template <typename T>
engine::Prefab TemplateOf(const std::string& name) {
    // The local position differs from the container's on both x and y, so the tests can tell
    // whether the container's offset was added.
    return {name, [](SceneObject& object) {
                object.AddComponent<T>();
                object.transform().localPosition = {1, 2, 0};
            }};
}

class SceneObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        container = SceneObject::Create("Container");
        container->transform().localPosition = {10, 0, 0};
        config->template_ = TemplateOf<Tile>("Tile");
        config->container = container;
    }
    void TearDown() override {
        // The journal died with the test body, so the pointer is cleared before the base
        // tear-down, where a step noted by a dying instance would write to freed memory.
        Butterfly::journal = nullptr;
        EngineTest::TearDown();
    }

    // Pools are made as shared pointers because instances refer back to them through weak ones.
    // The null second argument means that no owner callbacks are set.
    std::shared_ptr<SceneObjectPool<Tile>> MakePool() {
        auto pool = std::make_shared<SceneObjectPool<Tile>>();
        pool->Configure(config, nullptr);
        return pool;
    }

    // Live objects under the container, and how many of them are active.
    int Children() const { return container->childCount(); }
    int ActiveChildren() const {
        int active = 0;
        for (auto* child : container->children()) active += child->activeSelf() ? 1 : 0;
        return active;
    }

    SceneObject* container = nullptr;
    std::shared_ptr<PoolConfig<Tile>> config = std::make_shared<PoolConfig<Tile>>();
};

TEST_F(SceneObjectPoolTest, InstancesAreNamedInOrderAgainAfterAClear) {
    auto pool = MakePool();
    EXPECT_EQ(config->name, "Tile Pool");  // the shared config is named
    // Nothing is released between the two calls, so each has to build a new instance and takes the
    // next number.
    Tile* first = pool->Get();
    Tile* second = pool->Get();
    EXPECT_EQ(first->sceneObject()->name(), "Tile_0");
    EXPECT_EQ(second->sceneObject()->name(), "Tile_1");
    EXPECT_TRUE(first->sceneObject()->activeSelf());
    EXPECT_EQ(first->sceneObject()->parent(), container);
    EXPECT_EQ(pool->Container(), container);

    pool->Release(first);
    pool->Release(second);
    pool->Clear();
    // The raw pointers are still asked after the clear, so these checks rely on IsAlive answering
    // for a destroyed component.
    EXPECT_FALSE(first->IsAlive());
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(pool->Get()->sceneObject()->name(), "Tile_0");

    config->name = "Board tiles";
    auto named = MakePool();
    EXPECT_EQ(config->name, "Board tiles");
}

TEST_F(SceneObjectPoolTest, TheLastReleasedComesBackFirstAndDoubleReleasesAreRefused) {
    auto pool = MakePool();
    Tile* a = pool->Get();
    Tile* b = pool->Get();
    a->sceneObject()->SetParent(nullptr);  // wandered off while in use
    pool->Release(a);
    // The free instances are now a, then b. They are handed out from the end, so b comes back
    // before a.
    pool->Release(b);
    EXPECT_FALSE(a->sceneObject()->activeSelf());
    // Releasing put the strayed object back under the container as well as switching it off.
    EXPECT_EQ(a->sceneObject()->parent(), container);
    EXPECT_EQ(pool->Get(), b);
    EXPECT_EQ(pool->Get(), a);

    pool->Release(a);
    // If the second release were accepted, the same instance would be free twice and two callers
    // could be given it at once. The refusal logs an error and leaves the count at 1.
    pool->Release(a);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Trying to release an object that is already free in its pool"));
    EXPECT_EQ(pool->CountInactive(), 1);
    pool->Release(nullptr);
    EXPECT_EQ(pool->CountInactive(), 1);
}

TEST_F(SceneObjectPoolTest, ReleasesBeyondTheMaximumDestroy) {
    config->maxSize = 2;
    auto pool = MakePool();
    Tile* instances[3] = {pool->Get(), pool->Get(), pool->Get()};
    // With room for two, Tile_0 and Tile_1 are kept and the third release destroys Tile_2.
    for (Tile* tile : instances) pool->Release(tile);
    EXPECT_EQ(pool->CountInactive(), 2);
    EXPECT_FALSE(instances[2]->IsAlive());

    // Free instances destroyed from outside are passed over.
    engine::Destroy(instances[1]->sceneObject());
    // Tile_1 would be next but is dead, so the pool drops it and hands out Tile_0.
    Tile* next = pool->Get();
    EXPECT_EQ(next, instances[0]);
    Tile* fresh = pool->Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
    // Nothing is free by now, so a new instance is built. Its number follows the three made
    // before, whether or not they are still alive: 0, 1, 2, then 3.
    EXPECT_EQ(fresh->sceneObject()->name(), "Tile_3");
}

TEST_F(SceneObjectPoolTest, PlacementFollowsWorldPositionStays) {
    auto world = MakePool();
    // By default the template's position is kept as a world position, so the container at x = 10
    // adds nothing. With the setting off it is taken as local, and x becomes 10 + 1 = 11.
    EXPECT_EQ(world->Get()->transform().position(), (engine::Vector3{1, 2, 0}));
    config->worldPositionStays = false;
    auto local = MakePool();
    EXPECT_EQ(local->Get()->transform().position(), (engine::Vector3{11, 2, 0}));
}

TEST_F(SceneObjectPoolTest, OwnerCallbacksAndPoolableStepsRunInOrder) {
    std::vector<std::string> journal;
    Butterfly::journal = &journal;
    auto butterflies = std::make_shared<PoolConfig<Butterfly>>();
    butterflies->template_ = TemplateOf<Butterfly>("Butterfly");
    butterflies->container = container;
    const auto note = [&journal](std::string owner, std::string step) {
        // The owner and step are copied into the returned callback because it outlives this call.
        // Only the journal is held by reference, and it lives as long as the test.
        return [&journal, owner, step](Butterfly* b) { journal.push_back(owner + " " + step + " " + b->sceneObject()->name()); };
    };
    auto first = std::make_shared<PoolActionConfig<Butterfly>>();
    first->onCreate = note("first", "create");
    first->onGet = note("first", "get");
    first->onRelease = note("first", "release");
    first->onDestroy = note("first", "destroy");
    auto second = std::make_shared<PoolActionConfig<Butterfly>>();
    second->onGet = note("second", "get");

    auto pool = std::make_shared<SceneObjectPool<Butterfly>>();
    pool->Configure(butterflies, first);
    pool->AddActionConfig(second);
    // A null set of callbacks is ignored, both here and in the removal further down.
    pool->AddActionConfig(nullptr);
    Butterfly* b = pool->Get();
    // A new instance is initialized before any owner hears of it. Owners then follow in the order
    // they were added, and the instance's own step comes last, so it runs after the owners have
    // set it up.
    EXPECT_EQ(journal, (std::vector<std::string>{"Butterfly_0 initialize", "first create Butterfly_0",
                                                 "first get Butterfly_0", "second get Butterfly_0",
                                                 "Butterfly_0 get"}));
    journal.clear();
    b->Release();  // the instance finds its own way back
    EXPECT_EQ(journal, (std::vector<std::string>{"first release Butterfly_0", "Butterfly_0 release"}));
    EXPECT_EQ(pool->CountInactive(), 1);

    journal.clear();
    pool->RemoveActionConfig(first);
    pool->RemoveActionConfig(nullptr);
    pool->Get();
    // The instance is reused, so there is no initialize or create step, and the removed owner is
    // no longer called.
    EXPECT_EQ(journal, (std::vector<std::string>{"second get Butterfly_0", "Butterfly_0 get"}));
    pool->Release(b);
    journal.clear();
    pool->Clear();
    // The destroy callback belonged to the owner removed above, so only the instance's own step is
    // left.
    EXPECT_EQ(journal, (std::vector<std::string>{"Butterfly_0 destroy"}));

    // An instance that outlives its pool has nowhere to go, and no harm done.
    Butterfly* orphan = pool->Get();
    // The instance is out of the pool at this point, so it outlives it. Its weak link no longer
    // locks, and the release leaves it active.
    pool.reset();
    orphan->Release();
    EXPECT_TRUE(orphan->sceneObject()->activeSelf());
}

TEST_F(SceneObjectPoolTest, APreWarmSpreadOverFramesMakesItsShareEachFrame) {
    config->preWarmCount = 12;
    config->asyncPreWarm = true;
    config->preWarmPerFrame = 5;
    auto pool = MakePool();
    pool->PreWarm();
    // The first share is made inside the call itself, without waiting for a frame: 5 now, 5 after
    // one frame and the last 2 after the next.
    EXPECT_EQ(Children(), 5);
    EXPECT_EQ(ActiveChildren(), 0);
    // Instances made so far are inactive but not yet free to take. They join the pool together
    // once all 12 exist, so the count goes from 0 straight to 12.
    EXPECT_EQ(pool->CountInactive(), 0);
    StepFrame();
    EXPECT_EQ(Children(), 10);
    EXPECT_FALSE(pool->IsWarmed());
    StepFrame();
    EXPECT_EQ(Children(), 12);
    EXPECT_EQ(pool->CountInactive(), 12);
    EXPECT_TRUE(pool->IsWarmed());
    EXPECT_EQ(pool->cancellationToken, nullptr);
    // The last one made is the first handed out, as with released instances.
    EXPECT_EQ(pool->Get()->sceneObject()->name(), "Tile_11");

    pool->PreWarm();  // warmed already
    StepFrames(3);
    EXPECT_EQ(Children(), 12);
}

TEST_F(SceneObjectPoolTest, DisposingStopsASpreadPreWarmWithItsInstancesOut) {
    config->preWarmCount = 12;
    config->asyncPreWarm = true;
    auto pool = MakePool();
    pool->PreWarm();
    // Stops after the first share. No share is set here, so the 5 below is the config's default.
    // Those five stay under the container, inactive, and never become free instances of the pool.
    pool->Dispose();
    StepFrames(3);
    EXPECT_EQ(Children(), 5);
    EXPECT_EQ(ActiveChildren(), 0);
    EXPECT_EQ(pool->CountInactive(), 0);
    EXPECT_FALSE(pool->IsWarmed());
    EXPECT_EQ(pool->cancellationToken, nullptr);

    // A pool that goes away in the middle stops as well.
    auto doomed = MakePool();
    doomed->PreWarm();
    // Drops the pool between two shares, so the steps still waiting must not keep it alive or
    // touch it afterwards.
    doomed.reset();
    StepFrames(3);
    // Five left by the disposed pool and five by this one.
    EXPECT_EQ(Children(), 10);
}

TEST_F(SceneObjectPoolTest, AWholePreWarmKeepsNoMoreThanTheMaximum) {
    config->preWarmCount = 5;
    config->maxSize = 3;
    auto pool = MakePool();
    pool->PreWarm();
    EXPECT_TRUE(pool->IsWarmed());
    EXPECT_EQ(pool->CountInactive(), 3);
    // The two instances beyond the maximum do not linger under the container either.
    EXPECT_EQ(Children(), 3);
}

TEST_F(SceneObjectPoolTest, BadSetUpsAreRefusedClearly) {
    SceneObjectPool<Tile> unconfigured;
    // Without a config there is nothing to build from, so getting throws, while releasing null and
    // clearing are accepted and do nothing.
    EXPECT_THROW(unconfigured.Get(), std::logic_error);
    unconfigured.Release(nullptr);
    unconfigured.Clear();

    // Works on a copy because the fixture's config is used again below with a valid maximum.
    auto bad = std::make_shared<PoolConfig<Tile>>(*config);
    bad->maxSize = 0;
    EXPECT_THROW(unconfigured.Configure(bad, nullptr), std::invalid_argument);
    // A refused config is not kept, so the pool still counts as unconfigured.
    EXPECT_THROW(unconfigured.Get(), std::logic_error);

    config->template_.reset();
    auto noTemplate = MakePool();
    EXPECT_THROW(noTemplate->Get(), std::logic_error);

    config->template_ = engine::Prefab{"Empty", nullptr};
    config->worldPositionStays = false;  // built right under the container
    auto noTile = MakePool();
    EXPECT_THROW(noTile->Get(), std::logic_error);
    // This prefab adds no Tile, so the get fails after an object may have been built. The count
    // shows that no half-made object stays under the container.
    EXPECT_EQ(Children(), 0);
}

class TilePoolCtrl : public PoolCtrlBase<Tile> {};

TEST_F(SceneObjectPoolTest, APoolBehaviourMakesItsPoolWhenItStartsOrWhenFirstUsed) {
    auto* owner = SceneObject::Create("TilePool")->AddComponent<TilePoolCtrl>();
    owner->poolConfig = config;
    config->preWarmCount = 3;
    // Stepping a frame starts the behaviour, which makes its pool and pre-warms the three
    // instances.
    StepFrame();
    EXPECT_EQ(owner->Pool().CountInactive(), 3);
    Tile* tile = owner->Get();
    owner->Release(tile);
    owner->Clear();
    EXPECT_EQ(owner->Pool().CountInactive(), 0);

    auto* early = SceneObject::Create("EarlyPool")->AddComponent<TilePoolCtrl>();
    // The copy keeps this pool's settings apart from the first owner's but still points at the
    // same container. The name is reset because the first pool already filled it in, which would
    // hide whether this one does so too.
    early->poolConfig = std::make_shared<PoolConfig<Tile>>(*config);
    early->poolConfig->name.reset();
    early->poolConfig->preWarmCount = 12;
    early->poolConfig->asyncPreWarm = true;
    EXPECT_NE(early->Get(), nullptr);  // before its start: made, pre-warming, then used
    EXPECT_EQ(early->poolConfig->name, "Tile Pool");
    engine::Destroy(early->sceneObject());  // stops the pre-warm
    // Counted after the owner is destroyed, so any growth in the next frames would come from a
    // pre-warm that kept running.
    const int before = Children();
    StepFrames(3);
    EXPECT_EQ(Children(), before);
}

}  // namespace
}  // namespace lexiburst
