/*
 * Checks how anchors, pivot, offsets and size delta turn into rects, corners and positions, and
 * how a screen point is carried back into a rect through a camera. Each test builds a small tree
 * of UI objects, sets some of these values and compares the others, which are different views of
 * the same rect. Most results are read straight after a setter; the camera canvas is the exception
 * and is updated once before its rect is queried.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using lexiburst::test::EngineTest;

// Compares each axis to within a thousandth, since corners and positions pass through float
// transforms and may not come out exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class RectTransformTest : public EngineTest {};

TEST_F(RectTransformTest, WorldCornersOfANestedAnchoredRect) {
    // The overlay canvas covers the 1080 x 1920 screen in pixels.
    auto* canvas = lexiburst::test::MakeOverlayCanvas("canvas", 0);
    auto* panel = engine::CreateUIObject("panel", canvas->sceneObject());
    auto* panelRect = panel->GetComponent<RectTransform>();
    // With the anchors on the parent's corners, the offsets act as insets: the panel runs from
    // (10, 20) to (1080 - 30, 1920 - 40) = (1050, 1880).
    panelRect->SetAnchors({0, 0}, {1, 1});
    panelRect->SetOffsetMin({10, 20});
    panelRect->SetOffsetMax({-30, -40});

    auto* badge = engine::CreateUIObject("badge", panel);
    auto* badgeRect = badge->GetComponent<RectTransform>();
    // Anchors and pivot all sit at the top right, so the badge's top-right corner is the panel's
    // moved by (-5, -5), and its size extends left and down from there.
    badgeRect->SetAnchors({1, 1}, {1, 1});
    badgeRect->SetPivot({1, 1});
    badgeRect->SetSizeDelta({200, 100});
    badgeRect->SetAnchoredPosition({-5, -5});

    const auto panelCorners = panelRect->GetWorldCorners();
    ExpectNear(panelCorners[0], {10, 20, 0});
    ExpectNear(panelCorners[2], {1050, 1880, 0});

    const auto corners = badgeRect->GetWorldCorners();
    ExpectNear(corners[0], {845, 1775, 0});   // bottom-left
    ExpectNear(corners[1], {845, 1875, 0});   // top-left
    ExpectNear(corners[2], {1045, 1875, 0});  // top-right
    ExpectNear(corners[3], {1045, 1775, 0});  // bottom-right

    // A scaled parent scales the corners about its own pivot.
    panel->transform().localScale = {0.5f, 0.5f, 1.0f};
    const auto scaled = badgeRect->GetWorldCorners();
    const Vector3 pivot = panel->transform().position();
    // The panel's pivot is its middle, (530, 950), so the badge's corner at x 1045 moves to 530 +
    // 515 x 0.5 = 787.5.
    ExpectNear(scaled[2], pivot + (corners[2] - pivot) * 0.5f);
}

TEST_F(RectTransformTest, ResizingAParentKeepsChildrenAnchoredPositionsAndStretchesTheirSize) {
    auto* root = engine::CreateUIObject("root");
    auto* rootRect = root->GetComponent<RectTransform>();
    rootRect->SetSizeDelta({400, 200});
    auto* fill = engine::CreateUIObject("fill", root)->GetComponent<RectTransform>();
    fill->SetAnchors({0, 0}, {1, 1});
    // Between spread anchors the size delta is added to the parent's size: 400 - 20 = 380 at
    // first, and 600 - 20 = 580 after the resize.
    fill->SetSizeDelta({-20, -20});
    auto* corner = engine::CreateUIObject("corner", root)->GetComponent<RectTransform>();
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetAnchoredPosition({15, -15});

    rootRect->SetSizeDelta({600, 300});

    EXPECT_EQ(fill->rect().size(), (Vector2{580, 280}));
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{15, -15}));
    // The local position is measured from the parent's pivot in its middle, so the top-left anchor
    // moves to (-300, 150) although the anchored position stays the same.
    ExpectNear(corner->sceneObject()->transform().localPosition, {-300 + 15, 150 - 15, 0});
}

TEST_F(RectTransformTest, PivotChangesMoveTheRectAndOffsetsAreEdgesFromTheAnchors) {
    auto* rect = engine::CreateUIObject("r")->GetComponent<RectTransform>();
    rect->SetSizeDelta({100, 50});
    const auto before = rect->GetWorldCorners();
    // The anchored position places the pivot, so a new pivot moves the rect;
    // shifting by (newPivot - oldPivot) x size puts it back.
    rect->SetPivot({0, 0});
    // The middle used to lie on the anchored position and now the bottom-left corner does, so the
    // rect moves by half its size.
    ExpectNear(rect->GetWorldCorners()[0], before[0] + Vector3{50, 25, 0});
    rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2{-50, -25});
    ExpectNear(rect->GetWorldCorners()[0], before[0]);

    EXPECT_EQ(rect->offsetMin(), (Vector2{-50, -25}));
    EXPECT_EQ(rect->offsetMax(), (Vector2{50, 25}));
    // Moving the maximum edge leaves the minimum edge in place, so the width becomes 70 - (-50) =
    // 120. The anchored position and size have to change together for that.
    rect->SetOffsetMax({70, 25});
    EXPECT_EQ(rect->sizeDelta(), (Vector2{120, 50}));
    EXPECT_EQ(rect->offsetMin(), (Vector2{-50, -25}));

    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80);
    EXPECT_FLOAT_EQ(rect->rect().height, 80);
}

TEST_F(RectTransformTest, TransformMovesAreRectMoves) {
    auto* rect = engine::CreateUIObject("r")->GetComponent<RectTransform>();
    rect->sceneObject()->transform().localPosition += Vector3{7, 9, 0};
    // The position is written through the transform, not the rect, and has to show up in the
    // anchored position.
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{7, 9}));
}

TEST_F(RectTransformTest, ScreenPointToLocalPointThroughACameraCanvas) {
    auto* cameraObject = engine::SceneObject::Create("camera");
    // Placed away from the origin, so the test would fail if the canvas stayed at the world origin
    // instead of following the camera.
    cameraObject->transform().localPosition = {3, 4, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;  // 0.01 units per pixel on a 1920-pixel-high screen

    auto* canvasObject = engine::CreateUIObject("canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    // Puts the canvas in front of the camera before the rect is queried; its place and scale come
    // from the camera.
    engine::Canvas::ForceUpdateCanvases();
    auto* box = engine::CreateUIObject("box", canvasObject)->GetComponent<RectTransform>();
    box->SetSizeDelta({200, 100});
    box->SetAnchoredPosition({100, 0});

    Vector2 local;
    // The point is (150, 10) pixels from the screen's middle at (540, 960). The box's pivot is 100
    // to the right of that middle, which leaves (50, 10).
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {690, 970}, camera, local));
    EXPECT_NEAR(local.x, 50, 1e-2f);
    EXPECT_NEAR(local.y, 10, 1e-2f);
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(*box, {690, 970}, camera));
    // The box covers x from 540 to 740 on the screen, so 500 falls to its left.
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(*box, {500, 970}, camera));
}

}  // namespace
