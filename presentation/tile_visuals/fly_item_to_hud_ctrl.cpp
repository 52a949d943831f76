/*
 * Runs one flight at a time: Fly stores the callback, sets the mover's depth, starts the path
 * tween that suits the type of the path data, then a scale pulse of the same length. The path
 * tween's completion leads to Complete, which restores the scale and reports the landing. A flight
 * that cannot start also goes through Complete, so the caller still hears back. Stop kills both
 * tweens and reports nothing.
 */
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "presentation/indicators/indicator_landing_ctrl.h"

namespace lexiburst {

namespace {

// The simple class name of a record, for the error that names it.
std::string TypeNameOf(const PathTweenData& data) {
    const char* mangled = typeid(data).name();
    int status = 0;
    // Given no buffer, the call allocates one with malloc, hence the free below. Should it fail,
    // the mangled name is used, and freeing the null result does nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Cuts the namespaces off: lexiburst::ArcPathTweenData becomes ArcPathTweenData.
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

// Killed without completing, so the tween's OnComplete does not run and no landing is reported. An
// empty pointer is accepted and the pointer is left empty.
void Kill(engine::TweenPtr& tween) {
    if (tween) tween->Kill(false);
    tween.reset();
}

}  // namespace

void FlyItemToHudCtrl::SetItem(engine::Transform* item) {
    engine::SceneObject* object = item ? item->sceneObject() : nullptr;
    // A null item clears all three roots, and the next flight then completes at once for want of a
    // mover.
    moveRoot = object;
    scaleRoot = object;
    destroyObject = object;
    if (!object) return;
    for (IndicatorLandingCtrl* landing : object->GetComponentsInChildren<IndicatorLandingCtrl>(true)) {
        // Each hook wraps the function built so far and calls it first, so the hooks run in the
        // order they were found. They are held by Ref and tested, since a hook may be gone by the
        // time of the landing.
        auto previous = std::move(_indicatorLandingFromSetItem);
        _indicatorLandingFromSetItem = [previous = std::move(previous),
                                        hook = engine::Ref<IndicatorLandingCtrl>(landing)](engine::Transform* target) {
            if (previous) previous(target);
            if (hook) hook->TriggerLanding(target);
        };
    }
}

engine::Transform* FlyItemToHudCtrl::Target() const {
    engine::SceneObject* target = _target.Get();
    return target ? &target->transform() : nullptr;
}

void FlyItemToHudCtrl::Fly(engine::Transform* target, float zStartOffset, std::function<void()> onComplete) {
    // Kept as a reference for the landing report; the path itself is aimed at the position read
    // here and does not follow a target that moves later.
    _target = target ? target->sceneObject() : nullptr;
    const engine::Vector3 position = target ? target->position() : engine::Vector3{};
    Fly(position, zStartOffset, std::move(onComplete));
}

void FlyItemToHudCtrl::Fly(engine::Vector3 targetPosition, float zStartOffset, std::function<void()> onComplete) {
    // Stored before anything can fail, because the early exits below call Complete, which takes
    // the callback from here. The remembered target is not touched, so a direct call to this
    // overload reports whichever target was set before.
    _dynamicOnComplete = std::move(onComplete);
    engine::SceneObject* mover = moveRoot.Get();
    if (!mover) {
        Complete();
        return;
    }
    // Flattening comes first and the offset is added to it: a plane at -3 with an offset of 0.5
    // leaves the local z at -2.5.
    if (flattenZPos) mover->transform().localPosition.z = flattenZPosValue;
    mover->transform().localPosition.z += zStartOffset;
    onStart.Raise();

    engine::Vector3 start = mover->transform().position();
    // Both ends get the same world z, so the path is handed over flat whatever the offset did to
    // the mover.
    if (flattenZPos) {
        start.z = flattenZPosValue;
        targetPosition.z = flattenZPosValue;
    }
    const std::optional<float> duration = StartPath(start, targetPosition);
    if (!duration) {
        Complete();
        return;
    }
    StartScalePulse(*duration);
}

std::optional<float> FlyItemToHudCtrl::StartPath(engine::Vector3 start, engine::Vector3 target) {
    // A flight still under way is dropped unreported; its callback has already been replaced by
    // the new one.
    Kill(_pathTween);
    const std::string name = sceneObject() ? sceneObject()->name() : std::string();
    if (!pathData) {
        engine::Log::Error("FlyItemToHudCtrl on " + name + " has no PathTweenData assigned");
        return std::nullopt;
    }
    // The record's dynamic type picks the player, so a new kind of path data needs a branch here
    // or it ends in the error below.
    if (const auto* waypoints = dynamic_cast<const WaypointPathTweenData*>(pathData.get()))
        return StartWaypointPath(*waypoints, start, target);
    if (const auto* arc = dynamic_cast<const ArcPathTweenData*>(pathData.get())) {
        ArcPathTweenOverride overrides;
        overrides.FromValue = start;
        overrides.ToValue = target;
        const float duration = _arcPathTweenPlayer.GetDuration(moveRoot.Get(), *arc, overrides);
        _pathTween = _arcPathTweenPlayer.Play(moveRoot.Get(), *arc, overrides);
        if (!_pathTween) return std::nullopt;
        // The tween may outlive this component, so it holds a Ref and checks it, not a bare this.
        _pathTween->OnComplete([self = engine::Ref<FlyItemToHudCtrl>(this)] {
            if (self) self->Complete();
        });
        return duration;
    }
    engine::Log::Error("FlyItemToHudCtrl on " + name + " has unsupported PathTweenData type " +
                       TypeNameOf(*pathData));
    return std::nullopt;
}

std::optional<float> FlyItemToHudCtrl::StartWaypointPath(const WaypointPathTweenData& data, engine::Vector3 start,
                                                         engine::Vector3 target) {
    if (!pathBuilder) {
        engine::Log::Error("FlyItemToHudCtrl on " + (sceneObject() ? sceneObject()->name() : std::string()) +
                           " has no FlyPathBuilderSo assigned");
        return std::nullopt;
    }
    std::vector<engine::Vector3> points = pathBuilder->BuildWaypoints({start, target});
    // A path needs at least a start and an end.
    if (points.size() < 2) {
        engine::Log::Error("FlyPathBuilderSo " + pathBuilder->visualID + " returned an invalid waypoint array");
        return std::nullopt;
    }
    PathTweenOverride overrides;
    overrides.Waypoints = std::move(points);
    _pathTween = _waypointPathTweenPlayer.Play(moveRoot.Get(), data, overrides);
    if (!_pathTween) return std::nullopt;
    // A speed-based tween knows its duration only once it has measured its path.
    if (data.isSpeedBased) _pathTween->ForceInit();
    const float duration = _pathTween->Duration(true);
    _pathTween->OnComplete([self = engine::Ref<FlyItemToHudCtrl>(this)] {
        if (self) self->Complete();
    });
    return duration;
}

void FlyItemToHudCtrl::StartScalePulse(float duration) {
    engine::SceneObject* scaled = scaleRoot.Get();
    if (!scaled || !pulseScaleToTargetData) return;
    // Remembered so that Complete can put it back, wherever the pulse stands when the path ends.
    _startScale = scaled->transform().localScale;
    Kill(_scaleTween);
    PulseScaleToTargetTweenOverride overrides;
    overrides.Duration = duration;
    _scaleTween = _pulseScaleToTargetTweenPlayer.Play(scaled, *pulseScaleToTargetData, overrides);
}

// The stored callback is neither run nor cleared; the next Fly replaces it.
void FlyItemToHudCtrl::Stop() {
    Kill(_pathTween);
    Kill(_scaleTween);
}

void FlyItemToHudCtrl::Complete() {
    // Only let go, not killed, since this usually runs from inside that tween's own completion.
    _pathTween.reset();
    if (engine::SceneObject* scaled = scaleRoot.Get(); scaled && pulseScaleToTargetData) {
        Kill(_scaleTween);
        scaled->transform().localScale = _startScale;
    }
    // Read before the callback, which may start a flight to another target.
    engine::Transform* target = Target();
    // Taken first: the callback may start another flight.
    if (auto callback = std::exchange(_dynamicOnComplete, nullptr)) callback();
    onComplete.Raise(target);
    if (_indicatorLandingFromSetItem) _indicatorLandingFromSetItem(target);
    // Destroyed last, because the landing hooks sit under the item and have to run first.
    if (destroyOnComplete) {
        if (engine::SceneObject* doomed = destroyObject.Get()) engine::Destroy(doomed);
    }
}

float FlyItemToHudCtrl::GetScale(engine::Transform* withRect) const {
    const auto* rect =
        withRect && withRect->sceneObject() ? withRect->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !sceneObject()) return 1.0f;
    const engine::Vector2 size = rect->size();
    const engine::Vector3 scale = sceneObject()->transform().lossyScale();
    const float largest = std::max({scale.x, scale.y, scale.z});
    // A 250 by 150 rectangle with a largest world scale of 2 gives (1.5 - 1) / 2 = 0.25; a smaller
    // side of exactly 100 gives 0.
    return (std::min(size.x, size.y) / 100.0f - 1.0f) / largest;
}

}  // namespace lexiburst
