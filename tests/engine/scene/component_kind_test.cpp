/*
 * Checks that GetComponent finds components by their own type and by their base types, whichever
 * way they were attached. The tests attach components with AddComponent, as ready-made objects, or
 * as clones, and then look them up on the SceneObject. Engine types carry kind flags for this,
 * while a type defined outside the engine has to be found without a flag of its own.
 */
#include "engine/scene/component_kind.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

class ComponentKindTest : public EngineTest {};

// A behaviour of the game's own: found by dynamic_cast, as before.
class Custom : public engine::Behaviour {};

TEST_F(ComponentKindTest, EngineTypesAreFoundByTheirKindAndTheirBases) {
    auto* object = engine::CreateUIObject("widget");
    auto* text = object->AddComponent<engine::Text>();
    auto* group = object->AddComponent<engine::VerticalLayoutGroup>();
    auto* custom = object->AddComponent<Custom>();

    EXPECT_EQ(object->GetComponent<engine::Text>(), text);
    // A lookup by base type gives the derived component. The text is the one Graphic on this
    // object, so the result is unambiguous.
    EXPECT_EQ(object->GetComponent<engine::Graphic>(), text);
    EXPECT_EQ(object->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(object->GetComponent<engine::LayoutGroup>(), group);
    EXPECT_EQ(object->GetComponent<engine::VerticalLayoutGroup>(), group);
    EXPECT_EQ(object->GetComponent<engine::HorizontalLayoutGroup>(), nullptr);
    EXPECT_EQ(object->GetComponent<Custom>(), custom);
    // The three behaviours are the text, the group and the custom one. Asking for Component adds
    // the RectTransform that CreateUIObject attached, which makes four.
    EXPECT_EQ(object->GetComponents<engine::Behaviour>().size(), 3u);
    EXPECT_EQ(object->GetComponents<engine::Component>().size(), 4u);
    // The static_cast matters because the ILayoutElement part may lie at another address than the
    // component itself, and LayoutSourceOf must return that adjusted pointer.
    EXPECT_EQ(engine::LayoutSourceOf(text), static_cast<engine::ILayoutElement*>(text));
    EXPECT_EQ(engine::LayoutSourceOf(group), static_cast<engine::ILayoutElement*>(group));
    EXPECT_EQ(engine::LayoutSourceOf(custom), nullptr);
    EXPECT_EQ(engine::LayoutSourceOf(object->GetComponent<engine::RectTransform>()), nullptr);

    // No frame is stepped after Destroy, so a destroyed component must vanish from lookups at
    // once.
    engine::Destroy(text);
    EXPECT_EQ(object->GetComponent<engine::Graphic>(), nullptr);
}

TEST_F(ComponentKindTest, AComponentMadeElsewhereIsKnownOnceAttached) {
    auto* object = engine::SceneObject::Create("made elsewhere");
    auto* rect = static_cast<engine::RectTransform*>(
        object->AddExistingComponent(std::make_unique<engine::RectTransform>()));
    auto* image = object->AddExistingComponent(std::make_unique<engine::Image>());
    EXPECT_EQ(object->GetComponent<engine::RectTransform>(), rect);
    EXPECT_EQ(object->GetComponent<engine::Graphic>(), image);
    EXPECT_TRUE(image->IsKind(engine::kinds::kBehaviour | engine::kinds::kGraphic | engine::kinds::kImage |
                              engine::kinds::kLayoutSource));
    EXPECT_FALSE(image->IsKind(engine::kinds::kText));
}

TEST_F(ComponentKindTest, ACopyKeepsItsKinds) {
    auto* object = engine::CreateUIObject("original");
    object->AddComponent<engine::Canvas>();
    auto* copy = engine::SceneObject::Create("copy");
    // CloneFields returns a component without an owner, seen through a base type. The lookups
    // below work only if its kinds came along with it.
    copy->AddExistingComponent(object->GetComponent<engine::Canvas>()->CloneFields());
    EXPECT_NE(copy->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_NE(copy->GetComponent<engine::Behaviour>(), nullptr);
}

}  // namespace
