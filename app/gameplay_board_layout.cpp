/*
 * Creates the board's frame, its positioning controller and the camera, and links them so that
 * they can be fitted to the board together. The frame comes first because both the positioning and
 * the camera's fit controller refer to it. The result hands the camera and positioning to whatever
 * builds the board next.
 */
#include "app/gameplay_board_layout.h"

#include <memory>

#include "app/gameplay_camera_fit_ctrl.h"
#include "app/gameplay_scene.h"
#include "app/gameplay_screen_shake.h"
#include "app/gameplay_tile_templates.h"
#include "app/scene_object_builder.h"
#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "presentation/board_layout/board_positioning_ctrl.h"
#include "presentation/board_layout/gameplay_camera_manager.h"
#include "presentation/board_layout/orthographic_camera_bounds_resizer.h"
#include "presentation/board_layout/sprite_fit_to_bounds_ctrl.h"

namespace lexiburst::app {

namespace {

// scripts/make-art packs it from art/frames/.
constexpr const char* kFrameAtlas = "Sprites/frames";
constexpr const char* kFrameSprite = "board_frame";

SpriteFitToBoundsCtrl* BuildBoardFrame() {
    // The lambda fills this through its reference, and the pointer is returned once CreateObject
    // is done, so the callback has to run inside that call.
    SpriteFitToBoundsCtrl* fitter = nullptr;
    CreateObject("BoardFrame", [&fitter](engine::SceneObject& o) {
        auto* sprite = o.AddComponent<engine::SpriteRenderer>();
        // Without its atlas (which says why) the board simply has no frame.
        if (auto atlas = engine::SpriteAtlas::Load(kFrameAtlas)) sprite->sprite = atlas->GetSprite(kFrameSprite);
        sprite->drawMode = engine::SpriteDrawMode::Sliced;
        sprite->sortingOrder = BoardSortingOrders::BoardFrame;
        fitter = o.AddComponent<SpriteFitToBoundsCtrl>();
        fitter->targetSpriteRenderer = sprite;
        fitter->padding = {GameplaySceneView::FramePadding, GameplaySceneView::FramePadding};
    });
    return fitter;
}

}  // namespace

// For 6 rows and 7 columns the centre is (3, 3.5) and the box spans x from -0.5 to 6.5 and y from
// 0.5 to 6.5. Row 0 is centred at y 6 and row 5 at y 1, so the half-unit borders match the cells'
// edges. Dividing by 2.0f keeps the halves that integer division would drop.
engine::Bounds BoardBox(int rows, int columns) {
    return engine::Bounds({(columns - 1) / 2.0f, (rows + 1) / 2.0f, 0.0f},
                          {static_cast<float>(columns), static_cast<float>(rows), 0.0f});
}

GameplayBoardLayout BuildGameplayBoardLayout(const engine::Bounds& box, engine::Color background) {
    GameplayBoardLayout layout;
    SpriteFitToBoundsCtrl* frame = BuildBoardFrame();
    CreateObject("BoardPositioning", [&layout](engine::SceneObject& o) {
        layout.positioning = o.AddComponent<BoardPositioningCtrl>();
    });
    layout.positioning->spriteFitters = {frame};

    // The rig exists before the camera because it is passed below as the camera's parent.
    engine::SceneObject* rig = BuildCameraRig();
    CreateObject("Main Camera", [&](engine::SceneObject& o) {
        o.tag = "MainCamera";
        // The camera starts centred on the box and stands 10 units off the board's plane, which
        // lies at z 0.
        o.transform().localPosition = engine::Vector3(box.center.x, box.center.y, -10.0f);
        layout.camera = o.AddComponent<engine::Camera>();
        layout.camera->backgroundColor = background;
        auto* resizer = o.AddComponent<OrthographicCameraBoundsResizer>();
        resizer->targetCamera = layout.camera;
        // The anchors lie evenly about the middle of the screen: a width share of 0.9 would run
        // from 0.05 to 0.95.
        resizer->anchorMin = {0.5f - GameplaySceneView::AnchorWidth / 2.0f, 0.5f - GameplaySceneView::AnchorHeight / 2.0f};
        resizer->anchorMax = {0.5f + GameplaySceneView::AnchorWidth / 2.0f, 0.5f + GameplaySceneView::AnchorHeight / 2.0f};
        layout.positioning->cameraBoundsFitter = resizer;
        // Holds the resizer, positioning and frame together with the starting box, so it has what
        // it needs to refit the view when the window changes.
        auto* fit = o.AddComponent<GameplayCameraFitCtrl>();
        fit->resizer = resizer;
        fit->positioning = layout.positioning;
        fit->frame = frame;
        fit->view = box;
        o.AddComponent<GameplayCameraManager>();
    }, rig);
    return layout;
}

}  // namespace lexiburst::app
