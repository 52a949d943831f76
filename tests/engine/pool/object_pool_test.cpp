/*
 * Exercises an object pool through the callbacks it is given for creating, getting, releasing and
 * destroying. In most tests each callback appends a line to a shared list, so the exact order of
 * the pool's steps can be compared. The last tests use scene objects, whose active state the pool
 * handles, and settings that must be refused.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/pool/object_pool.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

struct Item {
    int id;
};

class ObjectPoolTest : public EngineTest {
protected:
    std::vector<std::string> calls;
    int made = 0;

    // The callbacks capture this, so a pool made here must not outlive the fixture.
    engine::ObjectPool<Item*> MakePool(int maxSize) {
        return engine::ObjectPool<Item*>(
            [this] {
                // The fixture owns the items, and the destroy callback merely records. Pointers
                // held by a test therefore stay valid after a "destroy", and growing the vector
                // moves the unique_ptrs but not the items.
                items.push_back(std::make_unique<Item>(Item{made++}));
                calls.push_back("create " + std::to_string(items.back()->id));
                return items.back().get();
            },
            [this](Item*& i) { calls.push_back("get " + std::to_string(i->id)); },
            [this](Item*& i) { calls.push_back("release " + std::to_string(i->id)); },
            [this](Item*& i) { calls.push_back("destroy " + std::to_string(i->id)); }, true, 2, maxSize);
    }
    std::vector<std::unique_ptr<Item>> items;
};

TEST_F(ObjectPoolTest, GetTakesTheLastReleasedAndReleaseBeyondTheMaximumDestroys) {
    auto pool = MakePool(2);
    Item* a = pool.Get();
    Item* b = pool.Get();
    Item* c = pool.Get();
    EXPECT_TRUE(pool.Release(a));
    EXPECT_TRUE(pool.Release(b));
    // The release callback still runs for the surplus item before it is destroyed, so "release 2"
    // comes before "destroy 2".
    EXPECT_TRUE(pool.Release(c));  // two are free already
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountAll(), 2);
    // The free items are used last in, first out. Item c was not kept, so b is the latest one.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(calls, (std::vector<std::string>{"create 0", "get 0", "create 1", "get 1", "create 2", "get 2",
                                               "release 0", "release 1", "release 2", "destroy 2", "get 1"}));
}

TEST_F(ObjectPoolTest, ADoubleReleaseIsRefusedWithAnError) {
    auto pool = MakePool(10);
    Item* a = pool.Get();
    ASSERT_TRUE(pool.Release(a));
    // Forgets the earlier steps, so an empty list below shows that the refused release ran no
    // callback.
    calls.clear();
    EXPECT_FALSE(pool.Release(a));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Trying to release an object that is already free in its pool"));
}

TEST_F(ObjectPoolTest, ClearDestroysTheFreeOnesAndRestartsTheCreatedCount) {
    auto pool = MakePool(10);
    Item* a = pool.Get();
    Item* b = pool.Get();
    pool.Release(a);
    EXPECT_EQ(pool.CountCreated(), 2);
    calls.clear();
    pool.Clear();
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy 0"}));
    EXPECT_EQ(pool.CountCreated(), 0);
    // Item b is still in use and counts as active although the created count is zero; it can be
    // handed back to the cleared pool.
    EXPECT_EQ(pool.CountActive(), 1);
    pool.Release(b);
    EXPECT_EQ(pool.CountInactive(), 1);
}

TEST_F(ObjectPoolTest, ScenePoolsActivateAnInstanceBeforeTheGetCallback) {
    bool activeInGet = false;
    // None of these callbacks switches the tile on again, so after a release the active state seen
    // in the get callback must come from the pool itself.
    engine::ObjectPool<engine::SceneObject*> pool(
        [] { return engine::SceneObject::Create("tile"); },
        [&](engine::SceneObject*& o) { activeInGet = o->activeSelf(); },
        [](engine::SceneObject*& o) { o->SetActive(false); }, [](engine::SceneObject*& o) { engine::Destroy(o); });
    auto* tile = pool.Get();
    pool.Release(tile);
    EXPECT_FALSE(tile->activeSelf());
    EXPECT_EQ(pool.Get(), tile);
    // The second Get overwrote what the first one recorded, so this speaks of the reused tile.
    EXPECT_TRUE(activeInGet);
}

TEST_F(ObjectPoolTest, BadSettingsAreRefused) {
    // A pool needs a way to create items; the second case passes one but sets the maximum size to
    // 0.
    EXPECT_THROW(engine::ObjectPool<Item*>(nullptr), std::invalid_argument);
    EXPECT_THROW(engine::ObjectPool<Item*>([] { return nullptr; }, nullptr, nullptr, nullptr, true, 10, 0),
                 std::invalid_argument);
}

}  // namespace
