#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"
#include "presentation/tile_visuals/fly_path_builders.h"
#include "presentation/tweens/arc_path_tween_player.h"
#include "presentation/tweens/path_tween_player.h"
#include "presentation/tweens/pulse_scale_to_target_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Flies an item to a HUD element along an authored path (an arc, or the
// waypoints of a path builder) while pulsing its scale, then reports the
// landing: the caller's callback, onComplete, and the landing hooks of the
// item. World units throughout.
class FlyItemToHudCtrl : public engine::Behaviour {
public:
    // The object moved along the path and the one whose scale pulses.
    engine::Ref<engine::SceneObject> moveRoot;
    engine::Ref<engine::SceneObject> scaleRoot;
    // A WaypointPathTweenData (with pathBuilder) or an ArcPathTweenData.
    std::shared_ptr<PathTweenData> pathData;
    std::shared_ptr<PulseScaleToTargetTweenData> pulseScaleToTargetData;
    std::shared_ptr<FlyPathBuilderSo> pathBuilder;
    // Flies in one plane at flattenZPosValue.
    bool flattenZPos = false;
    float flattenZPosValue = -3.0f;
    engine::Event<> onStart;
    engine::Event<engine::Transform*> onComplete;
    bool destroyOnComplete = false;
    engine::Ref<engine::SceneObject> destroyObject;

    // The item becomes what moves, pulses and is destroyed; each landing
    // hook under it, switched-off ones too, hears of the landing.
    void SetItem(engine::Transform* item);
    // Remembers the target and flies to where it is now. onComplete may be
    // empty.
    virtual void Fly(engine::Transform* target, float zStartOffset, std::function<void()> onComplete);
    void Fly(engine::Vector3 targetPosition, float zStartOffset, std::function<void()> onComplete);
    // Ends the flight where it is; no completion is reported.
    void Stop();
    // For an element with a UI rectangle, its smaller side over 100, less
    // one, in this object's world scale; 1 otherwise.
    float GetScale(engine::Transform* withRect) const;

    // The remembered target; nullptr when none or gone.
    engine::Transform* Target() const;

protected:
    void OnDisable() override { Stop(); }

private:
    // The path's duration, or nothing when the path could not start.
    std::optional<float> StartPath(engine::Vector3 start, engine::Vector3 target);
    std::optional<float> StartWaypointPath(const WaypointPathTweenData& data, engine::Vector3 start,
                                           engine::Vector3 target);
    void StartScalePulse(float duration);
    void Complete();

    engine::Ref<engine::SceneObject> _target;
    WaypointPathTweenPlayer _waypointPathTweenPlayer;
    ArcPathTweenPlayer _arcPathTweenPlayer;
    PulseScaleToTargetTweenPlayer _pulseScaleToTargetTweenPlayer;
    engine::TweenPtr _pathTween;
    engine::TweenPtr _scaleTween;
    std::function<void()> _dynamicOnComplete;
    engine::Vector3 _startScale = engine::Vector3::one();
    std::function<void(engine::Transform*)> _indicatorLandingFromSetItem;
};

}  // namespace lexiburst
