/*
 * Loads buttons through Loader, by registered path or directly from a template, and checks where
 * they end up and what a failed load leaves behind. The callback has run by the time Load returns,
 * so tests read the captured pointer straight away without stepping a frame. After a failure they
 * count the parent's children, which must still be zero.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/prefab_registry.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "sdk/engagement/pavilion/ui/loader.h"
#include "tests/support/engine_test.h"
#include "tests/support/pavilion_test_kit.h"

namespace bfn::pavilion {
namespace {

using lexiburst::test::pavilion::MakeGroup;
using lexiburst::test::pavilion::MakeState;

engine::Prefab ButtonTemplate() {
    return {"BuyButton", [](engine::SceneObject& e) {
                // The single state has no clip: these tests look at loading and initialisation,
                // not at any visible change.
                e.AddComponent<VisualObject>()->groups = {MakeGroup({MakeState("rest", nullptr)})};
                e.AddComponent<Button>();
            }};
}

class PavilionLoaderTest : public lexiburst::test::EngineTest {
protected:
    engine::SceneObject* parent = engine::CreateUIObject("Popup");
};

TEST_F(PavilionLoaderTest, ARegisteredPathLoadsUnderTheParentAndInitialises) {
    engine::PrefabRegistry::Register("UI/Shop/BuyButton", ButtonTemplate());
    Button* loaded = nullptr;
    Loader::Load<Button>("UI/Shop/BuyButton", parent, [&](Button* button) { loaded = button; });
    // An assertion that ends the test, because the lines below dereference the pointer.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->sceneObject()->parent(), parent);
    EXPECT_TRUE(loaded->IsInitialized());
    EXPECT_TRUE(loaded->IsInteractive());
}

TEST_F(PavilionLoaderTest, ATemplateCanBeLoadedWithoutInitialising) {
    Button* loaded = nullptr;
    // The last argument turns initialisation off; the callback still receives the button.
    Loader::Load<Button>(ButtonTemplate(), parent, [&](Button* button) { loaded = button; }, false);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->IsInitialized());
}

TEST_F(PavilionLoaderTest, AnUnknownPathFailsTheLoad) {
    bool called = false;
    EXPECT_THROW(Loader::Load<Button>("UI/Missing", parent, [&](Button*) { called = true; }), std::invalid_argument);
    EXPECT_FALSE(called);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(PavilionLoaderTest, ATemplateWithoutTheComponentFailsAndLeavesNothing) {
    // Builds an object with no Button on it, so the load can fail only when the component is
    // looked up. The empty parent then shows that no half-loaded instance stays.
    const engine::Prefab plain{"Plain", [](engine::SceneObject&) {}};
    EXPECT_THROW(Loader::Load<Button>(plain, parent, [](Button*) {}), std::invalid_argument);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(PavilionLoaderTest, TheAddressableLoaderIsNotImplemented) {
    Loader::SetLoader(std::make_shared<AddressableLoader>());
    // Registered so that a missing path cannot be the cause: the std::invalid_argument of an
    // unknown path is itself a std::logic_error and would satisfy the check below.
    engine::PrefabRegistry::Register("UI/Shop/BuyButton", ButtonTemplate());
    EXPECT_THROW(Loader::Load<Button>("UI/Shop/BuyButton", parent, [](Button*) {}), std::logic_error);
    EXPECT_THROW(Loader::Load<Button>(ButtonTemplate(), parent, [](Button*) {}), std::logic_error);
    EXPECT_EQ(parent->childCount(), 0);
}

}  // namespace
}  // namespace bfn::pavilion
