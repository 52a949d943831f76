/*
 * Checks that the prefab registry returns what was last registered under a path, by registering
 * two templates with the same key and instantiating the one it finds.
 */
#include <gtest/gtest.h>

#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class PrefabRegistryTest : public lexiburst::test::EngineTest {};

TEST_F(PrefabRegistryTest, APathFindsItsTemplateAndALaterRegistrationReplacesIt) {
    EXPECT_FALSE(PrefabRegistry::IsRegistered("UI/Panel"));
    EXPECT_FALSE(PrefabRegistry::Find("UI/Panel").has_value());

    // The null builder is never run here, since the second registration takes its place before
    // Instantiate.
    PrefabRegistry::Register("UI/Panel", Prefab{"First", nullptr});
    PrefabRegistry::Register("UI/Panel", Prefab{"Second", [](SceneObject& o) { o.SetActive(true); }});
    const auto found = PrefabRegistry::Find("UI/Panel");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->name, "Second");
    SceneObject* made = Instantiate(*found);
    EXPECT_EQ(made->name(), "Second");
    EXPECT_FALSE(PrefabRegistry::IsRegistered("UI/Panel/"));  // a key, matched exactly
}

}  // namespace
}  // namespace engine
