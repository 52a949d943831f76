#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "presentation/indicators/base_indicator_ctrl.h"
#include "presentation/tweens/tween_records.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// A copy of a board tile on the HUD canvas, following a curve from where the
// tile is on screen to its mission.
class TileIndicatorCtrl : public BaseIndicatorCtrl {
public:
    std::shared_ptr<WaypointPathTweenData> pathData;
    // 0 … 1 along the way: where the curve's middle point lies.
    float midPointPositionInPath = 0.5f;
    // The middle point's sideways push, times the horizontal distance.
    float midPointTargetDeltaScale = 0.5f;
    bool flipMidPointDirection = false;
    engine::Ref<engine::SceneObject> scaleRoot;
    std::shared_ptr<ScaleTweenData> scaleData;

    // Shows a tile record (of exactly that class). A tile that does not land
    // on the canvas completes and releases at once.
    void Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) override;
    // Shrinks scaleRoot to half size with scaleData.
    void DoScale();

    // The three points of the curve from start to target.
    std::vector<engine::Vector3> PathPoints(engine::Vector3 start, engine::Vector3 target) const;
    // The world point on this indicator's canvas over which the world point
    // shows through the gameplay camera; none without a camera or canvas,
    // or when it falls outside the canvas.
    std::optional<engine::Vector3> CanvasPointOf(engine::Vector3 worldPosition) const;

protected:
    void OnDisable() override;

private:
    void Finish();

    std::function<void()> _onComplete;
    engine::TweenPtr _pathTween;
    engine::TweenPtr _scaleTween;
};

}  // namespace lexiburst
