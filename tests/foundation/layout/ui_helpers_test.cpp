#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "foundation/drawing/image_extensions.h"
#include "foundation/drawing/sorting_layer_utility.h"
#include "foundation/layout/layout_utils.h"
#include "foundation/layout/rect_transform_extensions.h"
#include "foundation/layout/ui_utils.h"
#include "foundation/math/rect_extensions.h"
#include "foundation/scenes/scene_object_utils.h"
#include "foundation/text/text_utils.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using test::EngineTest;

class UiHelpersTest : public EngineTest {
protected:
    // A root rectangle whose pivot sits at `position` in world space.
    static RectTransform* MakeRect(Vector2 size, Vector2 position = {}, engine::SceneObject* parent = nullptr) {
        auto* rect = engine::CreateUIObject("rect", parent)->GetComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    static void ExpectSameCorners(const std::array<Vector3, 4>& a, const std::array<Vector3, 4>& b) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(a[i].x, b[i].x, 1e-4f) << i;
            EXPECT_NEAR(a[i].y, b[i].y, 1e-4f) << i;
        }
    }
};

TEST_F(UiHelpersTest, APivotChangeKeepsTheRectangleInPlace) {
    RectTransform* rect = MakeRect({100, 50}, {7, 9});
    const auto before = rect->GetWorldCorners();
    UiUtils::SetPivotPreservePosition(rect, {0, 0});
    EXPECT_EQ(rect->pivot(), (Vector2{0, 0}));
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{7 - 50, 9 - 25}));
    ExpectSameCorners(rect->GetWorldCorners(), before);
    UiUtils::SetPivotPreservePosition(nullptr, {0, 0});
}

TEST_F(UiHelpersTest, AnAnchorChangeKeepsTheRectangleInPlace) {
    RectTransform* parent = MakeRect({200, 100});
    RectTransform* rect = MakeRect({40, 20}, {10, 5}, parent->sceneObject());
    const auto before = rect->GetWorldCorners();
    UiUtils::SetAnchorsPreservePosition(rect, {0, 0});
    EXPECT_EQ(rect->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{0, 0}));
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{10 + 100, 5 + 50}));
    ExpectSameCorners(rect->GetWorldCorners(), before);
    UiUtils::SetAnchorsPreservePosition(rect, {1, 0.5f});
    ExpectSameCorners(rect->GetWorldCorners(), before);
}

TEST_F(UiHelpersTest, WorldRectanglesOverlapOnlyPastTheirEdges) {
    RectTransform* a = MakeRect({100, 100});
    struct Case {
        Vector2 position;
        Vector2 size;
        bool overlaps;
    };
    const Case cases[] = {
        {{99, 0}, {100, 100}, true},
        {{100, 0}, {100, 100}, false},  // the edges touch
        {{0, -100}, {100, 100}, false},
        {{0, 0}, {10, 10}, true},
        {{300, 300}, {10, 10}, false},
    };
    for (const auto& c : cases) {
        RectTransform* b = MakeRect(c.size, c.position);
        EXPECT_EQ(RectTransformExtensions::Overlaps(a, b), c.overlaps) << c.position.x << "," << c.position.y;
        EXPECT_EQ(RectTransformExtensions::DoesRectTransformsIntersect(a, b), c.overlaps);
        EXPECT_EQ(RectTransformExtensions::RectTransformOverlapsInScreenSpace(a, b), c.overlaps);
    }
    // A rectangle of negative size overlaps only when turned around.
    RectTransform* inverted = MakeRect({-100, -100});
    RectTransform* small = MakeRect({20, 20}, {10, 0});
    EXPECT_FALSE(RectTransformExtensions::Overlaps(inverted, small));
    EXPECT_TRUE(RectTransformExtensions::Overlaps(inverted, small, true));
    EXPECT_FALSE(RectTransformExtensions::Overlaps(a, nullptr));
    EXPECT_FALSE(RectTransformExtensions::DoesRectTransformsIntersect(nullptr, a));
}

TEST_F(UiHelpersTest, ScreenRectanglesAreMeasuredFromTheTopEdge) {
    RectTransform* rect = MakeRect({40, 20}, {100, 200});
    EXPECT_EQ(RectTransformExtensions::GetScreenSpaceRect(rect, 1.0f),
              (Rect{80, static_cast<float>(engine::Screen::height) - 200 - 10, 40, 20}));
    EXPECT_EQ(RectTransformExtensions::GetScreenSpaceRect(rect, 2.0f),
              (Rect{60, static_cast<float>(engine::Screen::height) - 200 - 20, 80, 40}));

    RectTransform* big = MakeRect({100, 100}, {100, 200});
    EXPECT_TRUE(RectTransformExtensions::RectTransformContainsInScreenSpace(big, rect));
    EXPECT_FALSE(RectTransformExtensions::RectTransformContainsInScreenSpace(rect, big));
    EXPECT_TRUE(RectTransformExtensions::RectTransformContainsInScreenSpace(rect, rect));  // edges count
    EXPECT_TRUE(RectTransformExtensions::RectTransformContainsInScreenSpace(rect, big, 5.0f, 1.0f));
    EXPECT_TRUE(RectExtensions::Contains({0, 0, 10, 10}, {0, 0, 10, 10}));
    EXPECT_FALSE(RectExtensions::Contains({0, 0, 10, 10}, {1, 1, 10, 10}));
}

TEST_F(UiHelpersTest, CornersBoundsAndCenters) {
    RectTransform* rect = MakeRect({100, 50}, {10, 20});
    const auto corners = RectTransformExtensions::GetCornerPositions(rect);
    EXPECT_EQ(corners[0], (Vector3{-40, -5, 0}));  // bottom-left
    EXPECT_EQ(corners[2], (Vector3{60, 45, 0}));   // top-right
    const engine::Bounds bounds = RectTransformExtensions::GetBounds(rect);
    EXPECT_EQ(bounds.center, (Vector3{10, 20, 0}));
    EXPECT_EQ(bounds.size(), (Vector3{100, 50, 0}));
    EXPECT_EQ(RectTransformExtensions::WorldRect(rect), (Rect{-40, -5, 100, 50}));

    EXPECT_TRUE(RectTransformExtensions::DoesEncapsulateCenter(rect, MakeRect({500, 500}, {60, 45})));  // on the corner
    EXPECT_FALSE(RectTransformExtensions::DoesEncapsulateCenter(rect, MakeRect({1, 1}, {61, 0})));
    EXPECT_EQ(RectTransformExtensions::WorldRect(nullptr), Rect{});
}

TEST_F(UiHelpersTest, ListHelpersSkipWhatIsNotThere) {
    auto* kept = engine::SceneObject::Create("kept");
    auto* gone = engine::SceneObject::Create("gone");
    engine::Destroy(gone);
    const std::vector<engine::SceneObject*> objects{kept, nullptr, gone};
    SceneObjectUtils::SetActive(objects, false);
    EXPECT_FALSE(kept->activeSelf());

    auto* canvas = test::MakeOverlayCanvas("canvas", 0);
    engine::Button* button = test::MakeButton("button", canvas->sceneObject(), {10, 10});
    int clicks = 0;
    const std::vector<engine::Button*> buttons{button, nullptr, button};
    UiUtils::AddListener(buttons, [&] { ++clicks; });
    button->onClick.Raise();
    EXPECT_EQ(clicks, 2);

    auto* image = button->sceneObject()->GetComponent<engine::Image>();
    const auto sprite = std::make_shared<engine::Sprite>();
    const std::vector<engine::Image*> images{nullptr, image};
    UiUtils::AssignSprite(images, sprite);
    EXPECT_EQ(image->sprite, sprite);

    image->color = {0.1f, 0.2f, 0.3f, 1.0f};
    ImageExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->color, (engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
    EXPECT_FLOAT_EQ(ImageExtensions::GetAlpha(image), 0.25f);
    ImageExtensions::SetAlpha(nullptr, 1.0f);
    EXPECT_FLOAT_EQ(ImageExtensions::GetAlpha(nullptr), 0.0f);

    LayoutUtils::ForceRebuild(nullptr);
}

TEST_F(UiHelpersTest, ForcedRebuildsLayOutAtOnce) {
    RectTransform* column = MakeRect({100, 200});
    column->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    RectTransform* first = MakeRect({10, 10}, {}, column->sceneObject());
    RectTransform* second = MakeRect({10, 10}, {}, column->sceneObject());
    LayoutUtils::ForceRebuild(column);
    EXPECT_NE(first->GetWorldCorners()[0].y, second->GetWorldCorners()[0].y);
}

TEST_F(UiHelpersTest, SortingGoesToTheSpriteRendererOrElseAWorldText) {
    auto* sprite = engine::SceneObject::Create("sprite");
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    sprite->AddComponent<engine::Text>();
    auto* label = engine::SceneObject::Create("label");
    auto* text = label->AddComponent<engine::Text>();
    auto* plain = engine::SceneObject::Create("plain");

    SortingLayerUtility::SetSorting(sprite, 3, 7);
    SortingLayerUtility::SetSorting(label, 4, 8);
    SortingLayerUtility::SetSorting(plain, 5, 9);
    SortingLayerUtility::SetSorting(nullptr, 5, 9);
    EXPECT_EQ(renderer->sortingLayerID, 3);
    EXPECT_EQ(renderer->sortingOrder, 7);
    EXPECT_EQ(sprite->GetComponent<engine::Text>()->sortingOrder, 0);
    EXPECT_EQ(text->sortingLayerID, 4);
    EXPECT_EQ(text->sortingOrder, 8);

    const auto current = SortingLayerUtility::GetCurrentSortingValues({label, 0, 0});
    ASSERT_TRUE(current);
    EXPECT_EQ(current->target.Get(), label);
    EXPECT_EQ(current->sortingLayer, 4);
    EXPECT_EQ(current->orderInLayer, 8);
    EXPECT_FALSE(SortingLayerUtility::GetCurrentSortingValues({plain, 1, 1}));
    EXPECT_FALSE(SortingLayerUtility::GetCurrentSortingValues({}));

    // A text on a canvas sorts with its canvas, so it is not a world text.
    auto* canvas = test::MakeOverlayCanvas("canvas", 0);
    auto* onCanvas = engine::CreateUIObject("onCanvas", canvas->sceneObject());
    onCanvas->AddComponent<engine::Text>();
    SortingLayerUtility::SetSorting(onCanvas, 2, 2);
    EXPECT_EQ(onCanvas->GetComponent<engine::Text>()->sortingOrder, 0);
}

TEST_F(UiHelpersTest, WordsUnderAScreenPointAndTheirTopCenter) {
    auto* object = engine::CreateUIObject("text");
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetSizeDelta({60, 100});
    rect->SetAnchoredPosition({100, 50});
    auto* text = object->AddComponent<engine::Text>();
    text->text = "tap the tiles";
    text->fontSize = 10;  // monospace: 6 units a character, 12 a line
    text->alignment = engine::TextAnchor::MiddleCenter;

    // "tap the" is centred on the first line: 42 wide, its top 12 above the middle.
    const engine::TextWordInfo word = TextUtils::GetWordUnderScreenPosition(text, {106, 56}, nullptr);
    EXPECT_EQ(word.GetWord(), "the");
    EXPECT_EQ(word.textComponent, text);
    EXPECT_EQ(TextUtils::GetTopCentreScreenPointOfWord(word, nullptr), (Vector3{100 + 12, 50 + 12, 0}));

    const engine::TextWordInfo none = TextUtils::GetWordUnderScreenPosition(text, {100, 56}, nullptr);  // a space
    EXPECT_EQ(none.textComponent, nullptr);
    EXPECT_EQ(none.characterCount, 0);
    EXPECT_EQ(TextUtils::GetTopCentreScreenPointOfWord(none, nullptr), Vector3::zero());
    EXPECT_EQ(TextUtils::GetWordUnderScreenPosition(nullptr, {0, 0}, nullptr).characterCount, 0);

    // A word kept after its text got shorter no longer points anywhere.
    const std::vector<engine::Text*> texts{nullptr, text};
    TextUtils::AssignText(texts, "a");
    EXPECT_EQ(text->text, "a");
    EXPECT_EQ(TextUtils::GetTopCentreScreenPointOfWord(word, nullptr), Vector3::zero());
}

}  // namespace
}  // namespace lexiburst
