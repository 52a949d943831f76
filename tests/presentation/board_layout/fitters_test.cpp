/*
 * Checks the three fitters that adapt other visuals to the board's box: a sprite frame, the hole
 * in an inverse mask and the current word display. Each test hands a box straight to one fitter
 * and reads the changed size, material values or position. Some changes are made within the call
 * and others a frame later, so the tests look both before and after stepping.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "presentation/board_layout/gameplay_camera_manager.h"
#include "presentation/board_layout/grid_layout_fit_to_bounds_ctrl.h"
#include "presentation/board_layout/inverse_mask_fitter_ctrl.h"
#include "presentation/board_layout/sprite_fit_to_bounds_ctrl.h"
#include "tests/presentation/board_layout/board_layout_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

class FittersTest : public test::EngineTest {};

TEST_F(FittersTest, TheSpriteFrameTakesTheBoxPlusPaddingInItsOwnScale) {
    auto* parent = engine::SceneObject::Create("Frame");
    // The sprite hangs under a parent scaled by 2, so a world size has to be halved to become the
    // sprite's own size.
    parent->transform().localScale = {2, 2, 1};
    auto* sprite = engine::SceneObject::Create("Sprite", parent)->AddComponent<engine::SpriteRenderer>();
    sprite->transform().localPosition = {0, 0, 3};
    auto* fitter = parent->AddComponent<SpriteFitToBoundsCtrl>();
    fitter->targetSpriteRenderer = sprite;
    fitter->padding = {1, 0.5f};
    fitter->offset = {0, -0.25f};

    fitter->FitSpriteToBounds(Bounds({1, 2, 0}, {4, 6, 0}), false);
    // Padding is added once to the whole size, not once per side: (4 + 1) / 2 = 2.5 and (6 + 0.5)
    // / 2 = 3.25.
    EXPECT_EQ(sprite->size, (Vector2{2.5f, 3.25f}));
    const Vector3 at = sprite->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    // The offset is in world units and isn't scaled: 2 - 0.25 = 1.75.
    EXPECT_FLOAT_EQ(at.y, 1.75f);
    EXPECT_FLOAT_EQ(at.z, 3.0f) << "the sprite keeps its depth";

    fitter->FitSpriteToBounds(Bounds({0, 0, 0}, {2, 2, 0}), true);
    EXPECT_EQ(sprite->size, (Vector2{2.5f, 3.25f})) << "a fit after a frame waits";
    StepFrame();
    // The delayed fit gives (2 + 1) / 2 = 1.5 and (2 + 0.5) / 2 = 1.25.
    EXPECT_EQ(sprite->size, (Vector2{1.5f, 1.25f}));
}

TEST_F(FittersTest, TheMaskHoleIsCutThroughACopyOfEachImagesMaterial) {
    auto* object = engine::SceneObject::Create("Masks");
    auto* image = engine::SceneObject::Create("Overlay", object)->AddComponent<engine::Image>();
    auto authored = std::make_shared<engine::Material>("InverseMask");
    image->material = authored;
    auto* fitter = object->AddComponent<InverseMaskFitterCtrl>();
    // The null slot must be passed over without disturbing the image beside it.
    fitter->inverseMasks = {image, nullptr};
    fitter->borderSize = {0.5f, 0.25f};
    fitter->cornerRadius = 0.3f;

    fitter->Fit(Bounds({1, 2, 0}, {4, 6, 0}));
    // This compares pointers: the image has to hold another material object, since writing into
    // the authored one would change every image that shares it.
    ASSERT_NE(image->material, authored);
    EXPECT_EQ(image->material->shader, "InverseMask");
    EXPECT_FALSE(authored->HasProperty("_HoleSize")) << "the shared material stays as authored";
    const auto copy = image->material;
    EXPECT_EQ(copy->GetVector("_HoleCenter"), (Vector4{1, 2, 0, 0}));
    // The border, like the sprite's padding, is added once to the whole size: 4 + 0.5 and 6 +
    // 0.25.
    EXPECT_EQ(copy->GetVector("_HoleSize"), (Vector4{4.5f, 6.25f, 0, 0}));
    EXPECT_FLOAT_EQ(copy->GetFloat("_CornerRadius"), 0.3f);

    fitter->Fit(Bounds({0, 0, 0}, {2, 2, 0}));
    // Without reuse each fit would leave the image with one more material. The hole still has to
    // follow the new box, which the next check reads from the same copy.
    EXPECT_EQ(image->material, copy) << "a second fit reuses the copy";
    EXPECT_EQ(copy->GetVector("_HoleSize"), (Vector4{2.5f, 2.25f, 0, 0}));
}

TEST_F(FittersTest, TheCurrentWordMovesHalfwayToTheBoardTopAFrameLater) {
    auto* camera = test::MakeCamera({0, 0, -10}, 5);
    // The fitter needs this manager for its camera; without one the display stays where it is, as
    // the next test shows.
    camera->sceneObject()->AddComponent<GameplayCameraManager>();
    auto* display = engine::CreateUIObject("CurrentWord");
    auto* rect = display->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({400, 100});
    rect->SetAnchoredPosition({7, 10});
    auto* fitter = engine::SceneObject::Create("Layout")->AddComponent<GridLayoutFitToBoundsCtrl>();
    fitter->currentWord = rect;

    // The box's top edge is at y 3; the display sits at y 10, so the top
    // edge is at local y −7 in its rectangle.
    fitter->Fit(Bounds({0, 1, 0}, {4, 4, 0}));
    // The call itself moves nothing; the new position is set in the following frame.
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{7, 10}));
    StepFrame();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 7.0f);
    // Half the height plus the old y and the edge's local y is 50 + 10 - 7 = 53, and half of that
    // is 26.5. The x position isn't touched.
    EXPECT_NEAR(rect->anchoredPosition().y, (100 * 0.5f + 10 - 7) * 0.5f, 1e-3f);
}

TEST_F(FittersTest, TheCurrentWordStaysWithoutACameraOrADisplay) {
    auto* display = engine::CreateUIObject("CurrentWord");
    auto* rect = display->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({7, 10});
    auto* fitter = engine::SceneObject::Create("Layout")->AddComponent<GridLayoutFitToBoundsCtrl>();
    fitter->currentWord = rect;
    fitter->Fit(Bounds({0, 1, 0}, {4, 4, 0}));
    // Two frames are one more than the move needs, so a late change would be seen.
    StepFrames(2);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{7, 10}));

    // Now the camera is there and the display is missing, so each of the two conditions is tested
    // by itself.
    test::MakeCamera()->sceneObject()->AddComponent<GameplayCameraManager>();
    fitter->currentWord = nullptr;
    fitter->Fit(Bounds({0, 1, 0}, {4, 4, 0}));
    StepFrames(2);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{7, 10}));
}

}  // namespace
}  // namespace lexiburst
