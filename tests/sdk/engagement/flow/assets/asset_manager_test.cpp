/*
 * Checks how AssetManager sorts an AssetHandle by the way it names its asset, then copies, creates
 * or simply hands out the instance, and later destroys it. The fixture registers two prefabs and
 * builds a badge template in the scene. Requests return tasks, which Await and Failure drive by
 * stepping the engine. Tests then look at the objects, the scene roots and the count of tracked
 * addressable instances to see what was copied, released or left behind.
 */
#include "sdk/engagement/flow/assets/asset_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/addressables.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/engagement/flow/assets/asset_source.h"
#include "tests/sdk/engagement/flow/assets/asset_test_kit.h"
#include "tests/support/engine_test.h"

namespace bfn::flow {
namespace {

using engine::SceneObject;
using test::Badge;
using test::FailureOf;
using test::IBadgeView;
using test::Palette;

// Declares Badge to the object copier during static initialisation, before a test clones a
// template. The constant exists only to run that call, hence maybe_unused.
[[maybe_unused]] const bool kBadgeCopied = engine::CopiedBehaviours::Declare<Badge>();

class AssetManagerTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // This prefab gets its component from the build function. Plain has no such function, so
        // asking it for a Badge fails for want of the component.
        engine::PrefabRegistry::Register("UI/Badge", {"Badge", [](SceneObject& o) { o.AddComponent<Badge>(); }});
        engine::PrefabRegistry::Register("UI/Plain", {"Plain", nullptr});
        badgeTemplate = SceneObject::Create("BadgeTemplate");
        // Set on the template so that a clone can show that field values were copied.
        badgeTemplate->AddComponent<Badge>()->stars = 5;
    }

    template <typename T>
    T Await(engine::Task<T> task) {
        // A task still unfinished at the limit is reported here, before its result is read.
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
        return task.GetResult();
    }
    // Drives a request that is expected to fault and gives its error text. Completion is not
    // checked here; the caller's text comparison decides.
    template <typename T>
    std::string Failure(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); }, 10);
        return FailureOf(task);
    }

    // Fills the three fields that decide which AssetType a handle has.
    static AssetHandle Named(std::string key, std::string guid, engine::Object* asset) {
        AssetHandle handle;
        handle.Key = std::move(key);
        handle.Guid = std::move(guid);
        handle.Asset = asset;
        return handle;
    }

    SceneObject* badgeTemplate = nullptr;
};

TEST_F(AssetManagerTest, TheWayAHandleNamesItsAssetPicksItsType) {
    struct Case {
        const char* key;
        const char* guid;
        bool asset;
        AssetType expected;
    };
    // The key wins over the guid, and the guid over the object. "UI/Badge" with "8f1c" and an
    // object is Addressable; without the key the same handle is an Asset, whether or not the
    // object is there. The object matters only when it is all there is.
    const std::vector<Case> cases{
        {"UI/Badge", "8f1c", true, AssetType::Addressable}, {"UI/Badge", "", false, AssetType::Addressable},
        {"", "8f1c", true, AssetType::Asset},                {"", "8f1c", false, AssetType::Asset},
        {"", "", true, AssetType::SceneObject},              {"", "", false, AssetType::None},
    };
    for (const Case& c : cases) {
        const AssetHandle handle = Named(c.key, c.guid, c.asset ? badgeTemplate : nullptr);
        EXPECT_EQ(AssetManager::GetAssetType(handle), c.expected) << c.key << "|" << c.guid << "|" << c.asset;
    }
    // A destroyed object counts as none: the handle still points at badgeTemplate, but its type
    // becomes None instead of SceneObject.
    AssetHandle gone = Named("", "", badgeTemplate);
    engine::Destroy(badgeTemplate);
    EXPECT_EQ(AssetManager::GetAssetType(gone), AssetType::None);
}

TEST_F(AssetManagerTest, AnObjectOfTheSceneIsHandedOutItselfAndDestroyingItDestroysIt) {
    // The handle holds the component, not its object, yet destroying the instance takes the whole
    // scene object with it.
    const AssetHandle handle = Named("", "", badgeTemplate->GetComponent<Badge>());
    Badge* badge = Await(AssetManager::GetInstanceAsync<Badge>(handle));
    EXPECT_EQ(badge, badgeTemplate->GetComponent<Badge>());
    AssetManager::DestroyInstance(handle, badge);
    EXPECT_FALSE(badgeTemplate->IsAlive());
}

TEST_F(AssetManagerTest, ADataAssetComesBackAsItIsWithoutACopy) {
    // Lives on the stack, so nothing may take ownership of it or delete it.
    Palette palette;
    const AssetHandle handle = Named("", "51aa", &palette);
    EXPECT_EQ(Await(AssetManager::GetInstanceAsync<Palette>(handle)), &palette);
    // A data asset is no scene object: destroying leaves it alone.
    AssetManager::DestroyInstance(handle, &palette);
    EXPECT_TRUE(palette.IsAlive());
}

TEST_F(AssetManagerTest, AnAssetTemplateIsCopiedAndTheCopyHandedOutAsTheTypeAskedFor) {
    const AssetHandle handle = Named("", "8f1c", badgeTemplate);
    IBadgeView* view = Await(AssetManager::GetInstanceAsync<IBadgeView>(handle));
    ASSERT_NE(view, nullptr);
    // The request named only the interface; the cast gets back to the component, so its scene
    // object can be compared with the template's.
    auto* badge = dynamic_cast<Badge*>(view);
    EXPECT_NE(badge, badgeTemplate->GetComponent<Badge>());
    EXPECT_EQ(badge->sceneObject()->name(), "BadgeTemplate (Clone)");
    EXPECT_EQ(view->Stars(), 5);
    // A second request on the same handle makes another clone, not the one already handed out.
    SceneObject* copy = Await(AssetManager::GetInstanceAsync<SceneObject>(handle));
    EXPECT_EQ(copy->name(), "BadgeTemplate (Clone)");
    EXPECT_NE(copy, badge->sceneObject());
    // Only this clone goes. The template has to survive so that the handle can serve further
    // requests.
    AssetManager::DestroyInstance(handle, badge);
    EXPECT_FALSE(badge->sceneObject()->IsAlive());
    EXPECT_TRUE(badgeTemplate->IsAlive());
}

TEST_F(AssetManagerTest, EachFailureFaultsTheTaskWithItsOwnText) {
    SceneObject* plainTemplate = SceneObject::Create("Plain");
    SceneObject* card = SceneObject::Create("Card");
    AssetSource<Badge> unsupported;
    unsupported.Asset = badgeTemplate;

    EXPECT_EQ(Failure(AssetManager::GetInstanceAsync<Badge>(AssetHandle{})),
              "GetAssetProvider failed; asset is null or invalid. Check the asset handle.");
    // The text for a template says "component" and the one for an addressable further down says
    // "Component"; both are compared exactly, so the difference matters.
    EXPECT_EQ(Failure(AssetManager::GetInstanceAsync<Badge>(Named("", "8f1c", plainTemplate))),
              "Missing component of type Badge on object Plain.");
    // The request starts while card is alive, and card is destroyed before the task is stepped, so
    // the fault arises when the copy is made and not when the handle is read.
    engine::Task<Badge*> destroyedFirst = AssetManager::GetInstanceAsync<Badge>(Named("", "8f1c", card));
    engine::Destroy(card);
    EXPECT_EQ(Failure(destroyedFirst), "Failed to instantiate asset Card.");
    EXPECT_EQ(Failure(AssetManager::GetInstanceAsync<Badge>(Named("UI/Plain", "", nullptr))),
              "Missing Component of type Badge on object Plain.");
    // The cast produces a scope value that the source is expected to refuse, even though its asset
    // is valid.
    EXPECT_EQ(Failure(unsupported.GetInstanceAsync(static_cast<AssetScope>(7))),
              "GetInstanceAsync failed. Asset scope scope is not supported.");

    // Nothing the failed requests made is left behind.
    StepFrame();
    // The two roots are BadgeTemplate and the Plain template, as Card was destroyed above. A
    // leftover clone or prefab instance would raise the count.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootObjects().size(), 2u);
    EXPECT_EQ(engine::Addressables::TrackedInstanceCount(), 0u);
}

TEST_F(AssetManagerTest, AnAddressableInstanceIsMadeFromItsKeyAndTrackedWhenGivenAsAComponent) {
    const AssetHandle handle = Named("UI/Badge", "", nullptr);
    Badge* badge = Await(AssetManager::GetInstanceAsync<Badge>(handle));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->sceneObject()->name(), "Badge");
    EXPECT_NE(badge->sceneObject()->GetComponent<AddressableAssetProvider::TrackedInstance>(), nullptr);
    SceneObject* object = Await(AssetManager::GetInstanceAsync<SceneObject>(handle));
    // Only a request for a component attaches TrackedInstance to the object. Addressables counts
    // both instances all the same, which gives the 2 below.
    EXPECT_EQ(object->GetComponent<AddressableAssetProvider::TrackedInstance>(), nullptr);
    EXPECT_EQ(engine::Addressables::TrackedInstanceCount(), 2u);
}

TEST_F(AssetManagerTest, ATrackedAddressableInstanceIsReleasedHoweverItIsDestroyed) {
    const AssetHandle handle = Named("UI/Badge", "", nullptr);
    Badge* destroyedByHand = Await(AssetManager::GetInstanceAsync<Badge>(handle));
    Badge* destroyedByManager = Await(AssetManager::GetInstanceAsync<Badge>(handle));
    // Held as a Ref, which turns false once its object is destroyed, so it can be tested after the
    // scene has gone.
    const engine::Ref<Badge> destroyedWithScene = Await(AssetManager::GetInstanceAsync<Badge>(handle));
    ASSERT_EQ(engine::Addressables::TrackedInstanceCount(), 3u);

    // The three instances go in three ways, each lowering the count by one: a plain Destroy from 3
    // to 2, DestroyInstance from 2 to 1, and the scene change from 1 to 0.
    engine::Destroy(destroyedByHand->sceneObject());
    EXPECT_EQ(engine::Addressables::TrackedInstanceCount(), 2u);
    // Fetched before the destroy call, so the check afterwards need not go through the destroyed
    // component.
    SceneObject* managed = destroyedByManager->sceneObject();
    AssetManager::DestroyInstance(handle, destroyedByManager);
    EXPECT_FALSE(managed->IsAlive());
    EXPECT_EQ(engine::Addressables::TrackedInstanceCount(), 1u);
    // The scene is registered under its name before LoadScene asks for it; loading it takes down
    // the objects of the current scene.
    engine::SceneManager::Register("Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Empty");
    EXPECT_FALSE(destroyedWithScene);
    EXPECT_EQ(engine::Addressables::TrackedInstanceCount(), 0u);
    StepFrame();
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace bfn::flow
