/*
 * Flies a tile copy across the HUD along a three-point curve. Spawn converts the tile's board
 * position to a point on the canvas, builds the path and starts its tween. The tween's end, or a
 * missing canvas point, target, path data or tween, leads to Finish, which runs the record's
 * callback and then releases the indicator. The path and scale tweens are kept as members so that
 * they can be killed before a restart and when the object is disabled.
 */
#include "presentation/indicators/tile_indicator_ctrl.h"

#include <typeinfo>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "presentation/board_layout/gameplay_camera_manager.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "presentation/tile_visuals/fly_path_builders.h"
#include "presentation/tweens/path_tween_player.h"
#include "presentation/tweens/scale_tween_player.h"

namespace lexiburst {

namespace {

void Kill(engine::TweenPtr& tween) {
    if (tween) tween->Kill(false);
    tween.reset();
}

}  // namespace

std::optional<engine::Vector3> TileIndicatorCtrl::CanvasPointOf(engine::Vector3 worldPosition) const {
    const GameplayCameraManager* cameras = GameplayCameraManager::Instance();
    const engine::Camera* camera = cameras ? cameras->Camera() : nullptr;
    const engine::Canvas* canvas = sceneObject() ? sceneObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    // A nested canvas is swapped for its root, so the bounds test below covers the whole canvas.
    if (canvas) canvas = canvas->rootCanvas();
    const engine::RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
    if (!camera || !canvasRect) return std::nullopt;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, worldPosition);
    // The same camera must serve both the conversion and the bounds test, or they would judge
    // different points.
    const engine::Camera* canvasCamera = canvas->eventCamera();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, screen, canvasCamera, local))
        return std::nullopt;
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(*canvasRect, screen, canvasCamera))
        return std::nullopt;
    // Local z is 0, which puts the result in the canvas plane.
    return canvasRect->sceneObject()->transform().TransformPoint({local.x, local.y, 0.0f});
}

std::vector<engine::Vector3> TileIndicatorCtrl::PathPoints(engine::Vector3 start, engine::Vector3 target) const {
    return {start,
            FlyPathBuilderSo::Midpoint(start, target, midPointPositionInPath, midPointTargetDeltaScale,
                                       flipMidPointDirection),
            target};
}

void TileIndicatorCtrl::Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) {
    if (!spawnData || typeid(*spawnData) != typeid(TileIndicatorSpawnDto)) return;
    const auto& record = static_cast<const TileIndicatorSpawnDto&>(*spawnData);
    // Stored before the checks, so the early Finish below still runs this record's callback.
    _onComplete = record.OnComplete;
    const std::optional<engine::Vector3> onCanvas = CanvasPointOf(record.TilePosition);
    engine::Transform* target = record.TargetTransform();
    if (!onCanvas || !target || !pathData) {
        Finish();
        return;
    }
    transform().SetPosition(*onCanvas);
    // Ends a path left from an earlier use, so two tweens do not move the object together.
    Kill(_pathTween);
    PathTweenOverride overrides;
    overrides.Waypoints = PathPoints(*onCanvas, target->position());
    _pathTween = WaypointPathTweenPlayer().Play(sceneObject(), *pathData, overrides);
    if (!_pathTween) {
        Finish();
        return;
    }
    _pathTween->OnComplete([self = engine::Ref<TileIndicatorCtrl>(this)] {
        if (self) self->Finish();
    });
}

void TileIndicatorCtrl::DoScale() {
    engine::SceneObject* scaled = scaleRoot.Get();
    if (!scaled || !scaleData) return;
    Kill(_scaleTween);
    ScaleTweenOverride overrides;
    overrides.TargetScale = engine::Vector3::one() * 0.5f;
    _scaleTween = ScaleTweenPlayer().Play(scaled, *scaleData, overrides);
}

void TileIndicatorCtrl::Finish() {
    _pathTween.reset();
    // The member is emptied before the call, so the callback runs at most once per record, even if
    // it leads back here.
    if (auto callback = std::exchange(_onComplete, nullptr)) callback();
    Release();
}

void TileIndicatorCtrl::OnDisable() {
    Kill(_pathTween);
    Kill(_scaleTween);
}

}  // namespace lexiburst
