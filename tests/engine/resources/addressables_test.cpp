/*
 * Tests finding assets by key, creating instances from them asynchronously and releasing them
 * again. SetUp registers two templates, and the registry's own locator finds them by path;
 * AliasLocator adds other keys. Creation finishes when a frame is stepped, so tests either call
 * StepFrame or go through Await. Instances made through Addressables are counted until released,
 * while copies made with engine::InstantiateAsync are not.
 */
#include "engine/resources/addressables.h"

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Addressables;
using engine::ResourceLocation;
using engine::SceneObject;

// Answers one key with the template path it stands for.
class AliasLocator final : public engine::IResourceLocator {
public:
    AliasLocator(std::string alias, std::string path) : _alias(std::move(alias)), _path(std::move(path)) {}
    std::string LocatorId() const override { return "alias " + _alias; }
    std::vector<std::any> Keys() const override { return {std::any(_alias)}; }
    std::vector<ResourceLocation> AllLocations() const override { return {{_alias, _path}}; }
    // The pointer form of any_cast gives null for a key of another type and does not throw. A
    // string literal held as const char* would not match either, which is why callers wrap keys in
    // std::string. On a miss the list is left as it was.
    bool Locate(const std::any& key, std::type_index /*type*/, std::vector<ResourceLocation>& locations) const override {
        const auto* text = std::any_cast<std::string>(&key);
        if (!text || *text != _alias) return false;
        locations = {{_alias, _path}};
        return true;
    }

private:
    std::string _alias;
    std::string _path;
};

class AddressablesTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // Badge has a build function that adds a child, so a test can tell that it ran; Ribbon has
        // none and must still be instantiable.
        engine::PrefabRegistry::Register("UI/Badge", {"Badge", [](SceneObject& o) { SceneObject::Create("Icon", &o); }});
        engine::PrefabRegistry::Register("UI/Ribbon", {"Ribbon", nullptr});
    }

    template <typename T>
    T Await(engine::Task<T> task) {
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one.
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
        return task.GetResult();
    }

    static std::string Located(const std::any& key) {
        std::vector<ResourceLocation> locations;
        // Asks for a SceneObject and reports the first location's id, so the result shows which
        // locator won.
        if (!Addressables::Locate(key, std::type_index(typeid(SceneObject)), locations)) return "nothing";
        return locations.at(0).internalId;
    }
};

TEST_F(AddressablesTest, AKeyOfTheTemplateRegistryIsInstantiatedOnTheNextFrameAndTracked) {
    const engine::Task<engine::Ref<SceneObject>> made = Addressables::InstantiateAsync("UI/Badge");
    EXPECT_FALSE(made.IsCompleted());
    // No transform exists yet: the call alone must create nothing, not even a hidden object.
    EXPECT_EQ(engine::FindObjectOfType<engine::Transform>(), nullptr);
    StepFrame();
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    SceneObject* badge = made.GetResult().Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->name(), "Badge");
    EXPECT_NE(badge->Find("Icon"), nullptr);
    EXPECT_EQ(badge->parent(), nullptr);
    EXPECT_EQ(Addressables::TrackedInstanceCount(), 1u);
}

TEST_F(AddressablesTest, AKeyNothingLocatesFaultsTheTask) {
    const engine::Task<engine::Ref<SceneObject>> made = Addressables::InstantiateAsync("UI/Missing");
    // The fault is there at once, without a stepped frame, and is carried by the task; the
    // exception surfaces only at GetResult.
    ASSERT_TRUE(made.IsFaulted());
    // The inner catch checks the message and throws again, so that EXPECT_THROW can check the type
    // as well.
    EXPECT_THROW(
        {
            try {
                made.GetResult();
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "No addressable asset under the key \"UI/Missing\".");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_EQ(Addressables::TrackedInstanceCount(), 0u);
}

TEST_F(AddressablesTest, ReleasingDestroysATrackedInstanceOnceAndLeavesOtherObjectsAlone) {
    SceneObject* badge = Await(Addressables::InstantiateAsync("UI/Badge")).Get();
    SceneObject* stranger = SceneObject::Create("Stranger");
    // An object made by other means, or null, is refused with false and left untouched.
    EXPECT_FALSE(Addressables::ReleaseInstance(stranger));
    EXPECT_TRUE(stranger->IsAlive());
    EXPECT_FALSE(Addressables::ReleaseInstance(nullptr));

    EXPECT_TRUE(Addressables::ReleaseInstance(badge));
    // The pointer is still used after the release, so a destroyed object must stay readable here.
    // The second release returns false because the first ended the tracking.
    EXPECT_FALSE(badge->IsAlive());
    EXPECT_FALSE(Addressables::ReleaseInstance(badge));
    EXPECT_EQ(Addressables::TrackedInstanceCount(), 0u);
}

TEST_F(AddressablesTest, AnInstanceDestroyedByOtherMeansIsOnlyForgottenWhenReleased) {
    SceneObject* ribbon = Await(Addressables::InstantiateAsync("UI/Ribbon")).Get();
    engine::Destroy(ribbon);
    // Destroying the object directly does not end its tracking, so the release still returns true
    // and brings the count to 0. The frame stepped afterwards checks that nothing goes wrong
    // later.
    EXPECT_TRUE(Addressables::ReleaseInstance(ribbon));
    EXPECT_EQ(Addressables::TrackedInstanceCount(), 0u);
    StepFrame();
}

TEST_F(AddressablesTest, LocatorsAreAskedInTheOrderAdded) {
    EXPECT_EQ(Located(std::string("UI/Badge")), "UI/Badge");
    EXPECT_EQ(Located(std::string("badge")), "nothing");
    EXPECT_EQ(Located(42), "nothing");
    Addressables::AddResourceLocator(std::make_shared<AliasLocator>("badge", "UI/Badge"));
    // Both locators answer to the same key; the one added first must win, giving the Badge path.
    Addressables::AddResourceLocator(std::make_shared<AliasLocator>("badge", "UI/Ribbon"));
    EXPECT_EQ(Located(std::string("badge")), "UI/Badge");
    EXPECT_EQ(Await(Addressables::InstantiateAsync("badge"))->name(), "Badge");
    // The registry's own locator comes first, so an alias cannot hide a path.
    Addressables::AddResourceLocator(std::make_shared<AliasLocator>("UI/Ribbon", "UI/Badge"));
    EXPECT_EQ(Located(std::string("UI/Ribbon")), "UI/Ribbon");
}

TEST_F(AddressablesTest, TheTemplateRegistryLocatorAnswersSceneObjectsOfRegisteredPaths) {
    const engine::PrefabRegistryLocator locator;
    std::vector<ResourceLocation> locations;
    EXPECT_TRUE(locator.Locate(std::string("UI/Ribbon"), std::type_index(typeid(SceneObject)), locations));
    EXPECT_FALSE(locator.Locate(std::string("UI/Ribbon"), std::type_index(typeid(int)), locations));
    // A miss must also leave the list empty, although the hit just before used the same one.
    EXPECT_TRUE(locations.empty());
    EXPECT_EQ(locator.AllLocations().size(), 2u);
    // Position 1 holds for these two paths in order of registration and in alphabetical order
    // alike.
    EXPECT_EQ(std::any_cast<std::string>(locator.Keys().at(1)), "UI/Ribbon");
}

TEST_F(AddressablesTest, ACopyOfALiveObjectIsMadeOnTheNextFrame) {
    SceneObject* original = SceneObject::Create("Card");
    SceneObject::Create("Face", original);
    const engine::Task<std::vector<engine::Ref<SceneObject>>> copies = engine::InstantiateAsync(original);
    EXPECT_FALSE(copies.IsCompleted());
    StepFrame();
    ASSERT_TRUE(copies.IsCompletedSuccessfully());
    ASSERT_EQ(copies.GetResult().size(), 1u);
    SceneObject* copy = copies.GetResult().front().Get();
    // The copy's name gains a suffix, unlike an instance made from a template, which keeps the
    // template's name.
    EXPECT_EQ(copy->name(), "Card (Clone)");
    EXPECT_NE(copy->Find("Face"), nullptr);
    EXPECT_EQ(Addressables::TrackedInstanceCount(), 0u);
}

TEST_F(AddressablesTest, AnOriginalDestroyedBeforeItsCopyIsMadeGivesNoCopies) {
    SceneObject* original = SceneObject::Create("Card");
    const engine::Task<std::vector<engine::Ref<SceneObject>>> copies = engine::InstantiateAsync(original);
    engine::Destroy(original);
    // The original is gone before the frame that would copy it. The task still completes, with an
    // empty list and no exception, so callers must check the size before taking the first copy.
    EXPECT_TRUE(Await(copies).empty());
}

}  // namespace
