/*
 * Checks the registry that maps an id to the transform of a HUD element. Registering takes an id
 * only if it is not empty and no live element holds it. A destroyed element reads as absent in
 * lookups and counts, although its entry stays until it is unregistered or its id is registered
 * again. The registry is static, so entries are shared by all callers.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/hud/hud_element_registry.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class HudElementRegistryTest : public test::EngineTest {};

TEST_F(HudElementRegistryTest, ElementsRegisterOnceByIdAndGoWithTheirObjects) {
    auto* counter = engine::SceneObject::Create("Counter");
    auto* other = engine::SceneObject::Create("Other");
    EXPECT_FALSE(HudElementRegistry::Register("", &counter->transform()));
    EXPECT_FALSE(HudElementRegistry::Register("m1", nullptr));
    EXPECT_TRUE(HudElementRegistry::Register("m1", &counter->transform()));
    EXPECT_FALSE(HudElementRegistry::Register("m1", &other->transform())) << "never replaces";

    // Starts at the wrong transform, so the next check proves that the lookup wrote to it.
    engine::Transform* found = &other->transform();
    EXPECT_TRUE(HudElementRegistry::TryGetElement("m1", found));
    EXPECT_EQ(found, &counter->transform());
    EXPECT_FALSE(HudElementRegistry::TryGetElement("m2", found));
    // A miss sets the output to null, so a caller cannot go on using the result of an earlier
    // lookup.
    EXPECT_EQ(found, nullptr);

    engine::Destroy(counter);
    EXPECT_FALSE(HudElementRegistry::TryGetElement("m1", found));
    EXPECT_FALSE(HudElementRegistry::Contains("m1"));
    // The entry of the destroyed object is still there to remove, so the first call returns true
    // and the second, finding nothing, returns false.
    EXPECT_TRUE(HudElementRegistry::Unregister("m1"));
    EXPECT_FALSE(HudElementRegistry::Unregister("m1"));
    EXPECT_EQ(HudElementRegistry::Count(), 0u);
}

TEST_F(HudElementRegistryTest, DestroyedElementReadsAsAbsentEverywhereAndFreesItsId) {
    auto* first = engine::SceneObject::Create("First");
    auto* second = engine::SceneObject::Create("Second");
    auto* kept = engine::SceneObject::Create("Kept");
    ASSERT_TRUE(HudElementRegistry::Register("m1", &first->transform()));
    ASSERT_TRUE(HudElementRegistry::Register("m2", &kept->transform()));

    engine::Destroy(first);
    engine::Transform* found = nullptr;
    EXPECT_FALSE(HudElementRegistry::Contains("m1"));
    EXPECT_FALSE(HudElementRegistry::TryGetElement("m1", found));
    // Two ids were registered, but the entry whose object is gone is left out, giving 1.
    EXPECT_EQ(HudElementRegistry::Count(), 1u) << "only the live element counts";
    // A dead entry does not block its id, whereas a live one makes Register return false.
    EXPECT_TRUE(HudElementRegistry::Register("m1", &second->transform())) << "the id is free again";
    EXPECT_TRUE(HudElementRegistry::TryGetElement("m1", found));
    EXPECT_EQ(found, &second->transform());
    EXPECT_EQ(HudElementRegistry::Count(), 2u);
}

}  // namespace
}  // namespace lexiburst
