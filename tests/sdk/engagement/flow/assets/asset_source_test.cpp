/*
 * Drives AssetSource through a live scene: a template object carrying a Badge is handed to a
 * source, instances are requested in singleton or transient scope, and the Badge components in the
 * scene are counted to see how many copies exist. Requests return tasks that may need engine
 * frames to finish, so tests step frames before they look at a result. The source's Instance
 * refers to the shared singleton copy and is the state followed through creation, failure,
 * destruction and recreation. The last tests reach a source through IAssetSource and through an
 * AppState that loads and unloads it.
 */
#include "sdk/engagement/flow/assets/asset_source.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/object_copy.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/engagement/flow/state_machine/app_state.h"
#include "tests/sdk/engagement/flow/assets/asset_test_kit.h"
#include "tests/support/engine_test.h"

namespace bfn::flow {
namespace {

using engine::SceneObject;
using test::Badge;
using test::FailureOf;
using test::IBadgeView;

// The call has to run before a template is copied, so it hangs on the initialisation of a
// namespace constant that nothing reads.
[[maybe_unused]] const bool kBadgeCopied = engine::CopiedBehaviours::Declare<Badge>();

// A state with nothing of its own: only its sources' loading and unloading.
class ScreenState final : public AppState {
public:
    explicit ScreenState(std::vector<std::shared_ptr<IAssetSource>> sources) : AppState(std::move(sources)) {}
    engine::Task<> Enter() override { return engine::Task<>::CompletedTask(); }
    engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
};

class AssetSourceTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        badgeTemplate = SceneObject::Create("BadgeTemplate");
        badgeTemplate->AddComponent<Badge>();
        source.Guid = "8f1c";
        source.Asset = badgeTemplate;
    }

    template <typename T>
    T Await(engine::Task<T> task) {
        // An EXPECT is used because ASSERT macros return void and cannot stand in a function that
        // returns T; a task that never completes is therefore reported, and GetResult is still
        // called.
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
        return task.GetResult();
    }
    // Copies of the template in the scene.
    static std::size_t Copies() { return engine::FindObjectsOfType<Badge>().size() - 1; }

    SceneObject* badgeTemplate = nullptr;
    AssetSource<IBadgeView> source;
};

TEST_F(AssetSourceTest, TwoSingletonRequestsGiveOneInstanceMadeOnce) {
    IBadgeView* first = Await(source.GetInstanceAsync(AssetScope::Singleton));
    IBadgeView* second = Await(source.GetInstanceAsync(AssetScope::Singleton));
    EXPECT_EQ(first, second);
    // The request yields the interface while Instance refers to an engine object, so the pointer
    // is cast across Badge's two bases before the comparison.
    EXPECT_EQ(source.Instance.Get(), dynamic_cast<engine::Object*>(first));
    // Two Badges are in the scene, the template's and the shared copy's; Copies() takes the
    // template off, leaving 1.
    EXPECT_EQ(Copies(), 1u);
}

TEST_F(AssetSourceTest, SingletonRequestsMadeWhileOneIsOnItsWayShareIt) {
    const engine::Task<IBadgeView*> first = source.GetInstanceAsync(AssetScope::Singleton);
    // Made before the first request is awaited, so it has to join the pending creation; a second
    // copy would make Copies() 2.
    const engine::Task<IBadgeView*> second = source.GetInstanceAsync(AssetScope::Singleton);
    EXPECT_EQ(Await(first), Await(second));
    EXPECT_EQ(Copies(), 1u);
}

TEST_F(AssetSourceTest, ADestroyedSingletonInstanceIsMadeAgainOnTheNextRequest) {
    IBadgeView* first = Await(source.GetInstanceAsync(AssetScope::Singleton));
    // The object is destroyed behind the source's back, not through DestroyInstance, so Instance
    // has to notice by itself that its target is gone.
    engine::Destroy(dynamic_cast<Badge*>(first)->sceneObject());
    StepFrame();
    EXPECT_FALSE(source.Instance);
    IBadgeView* again = Await(source.GetInstanceAsync(AssetScope::Singleton));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(source.Instance);
    EXPECT_EQ(Copies(), 1u);
}

TEST_F(AssetSourceTest, TransientRequestsMakeANewInstanceEachAndLeaveTheSharedOneAlone) {
    IBadgeView* shared = Await(source.GetInstanceAsync(AssetScope::Singleton));
    IBadgeView* a = Await(source.GetInstanceAsync(AssetScope::Transient));
    IBadgeView* b = Await(source.GetInstanceAsync(AssetScope::Transient));
    EXPECT_NE(a, b);
    EXPECT_NE(a, shared);
    EXPECT_EQ(source.Instance.Get(), dynamic_cast<engine::Object*>(shared));
    source.DestroyInstance(a);
    EXPECT_FALSE(dynamic_cast<Badge*>(a)->IsAlive());
    // Three copies were made, the shared one, a and b; destroying a leaves 2.
    EXPECT_EQ(Copies(), 2u);
}

TEST_F(AssetSourceTest, DestroyingWithoutAnInstanceDestroysTheSharedOneAndForgetsIt) {
    Badge* shared = dynamic_cast<Badge*>(Await(source.GetInstanceAsync(AssetScope::Singleton)));
    source.DestroyInstance();
    EXPECT_FALSE(shared->IsAlive());
    EXPECT_FALSE(source.Instance);
}

TEST_F(AssetSourceTest, DestroyingWithNoSharedInstancePassesNoneAndDestroysNothing) {
    IBadgeView* transient = Await(source.GetInstanceAsync(AssetScope::Transient));
    // Without an argument the shared instance is meant. A transient request never fills Instance,
    // so neither the transient copy nor the template may be hit.
    source.DestroyInstance();
    EXPECT_TRUE(dynamic_cast<Badge*>(transient)->IsAlive());
    EXPECT_TRUE(badgeTemplate->IsAlive());
}

TEST_F(AssetSourceTest, AFailedRequestLeavesTheSharedInstanceAsItWas) {
    struct Case {
        AssetScope scope;
        bool sharedFirst;
    };
    for (const Case c : {Case{AssetScope::Transient, true}, Case{AssetScope::Singleton, false}}) {
        SceneObject* original = SceneObject::Create("Card");
        original->AddComponent<Badge>();
        AssetSource<IBadgeView> local;
        local.Guid = "77d0";
        local.Asset = original;
        IBadgeView* shared = c.sharedFirst ? Await(local.GetInstanceAsync(AssetScope::Singleton)) : nullptr;
        const engine::Task<IBadgeView*> failing = local.GetInstanceAsync(c.scope);
        // Destroyed after the request has started but before a frame is stepped, so the copy fails
        // while it is under way.
        engine::Destroy(original);
        // Await would go on to ask the faulted task for its result; here the message is read from
        // the task's exception instead.
        StepUntil([&] { return failing.IsCompleted(); }, 10);
        EXPECT_EQ(FailureOf(failing), "Failed to instantiate asset Card.");
        // In the singleton case shared is null and the cast keeps it null, so Instance must still
        // be empty.
        EXPECT_EQ(local.Instance.Get(), dynamic_cast<engine::Object*>(shared));
    }
}

TEST_F(AssetSourceTest, TheStateFormGivesTheObjectThatCarriesTheSharedInstance) {
    // The cast selects the interface's form without a scope, which yields an engine object instead
    // of an IBadgeView.
    const engine::Ref<engine::Object> object = Await(static_cast<IAssetSource&>(source).GetInstanceAsync());
    auto* carrier = dynamic_cast<SceneObject*>(object.Get());
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->name(), "BadgeTemplate (Clone)");
    EXPECT_EQ(source.Instance.Get(), carrier->GetComponent<Badge>());
}

TEST_F(AssetSourceTest, AStateMakesItsSourcesInstancesAsItLoadsAndDestroysThemAsItUnloads) {
    auto other = std::make_shared<AssetSource<Badge>>();
    other->Asset = badgeTemplate;
    other->Guid = "0b2e";
    // Copied while the fixture's source has no shared instance, so this one makes its own on
    // loading; two sources over one template give 2 copies.
    auto first = std::make_shared<AssetSource<IBadgeView>>(source);
    ScreenState state({first, other});
    Await(state.Load());
    ASSERT_TRUE(first->Instance);
    ASSERT_TRUE(other->Instance);
    EXPECT_EQ(Copies(), 2u);
    // A separate reference tells the object's destruction apart from the source merely clearing
    // its Instance.
    const engine::Ref<engine::Object> shared = first->Instance;
    Await(state.Unload());
    EXPECT_FALSE(shared);
    EXPECT_FALSE(first->Instance);
    EXPECT_FALSE(other->Instance);
    EXPECT_EQ(Copies(), 0u);
}

}  // namespace
}  // namespace bfn::flow
