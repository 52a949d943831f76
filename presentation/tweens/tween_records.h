#pragma once

#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/vector.h"
#include "engine/math/vector_json.h"
#include "engine/tweens/path_tween.h"
#include "engine/tweens/tweens.h"
#include "presentation/tweens/base_tween_data.h"

namespace lexiburst {

// The authored tween records, one per player. Each lists its base's fields
// first; a field the text leaves out keeps the default given here.

struct FadeTweenData : BaseTweenData {
    float targetAlpha = 0.0f;
    bool isRelative = false;
    bool isFrom = false;
    bool setFromImmediately = false;
    bool fromIsRelative = false;

    static const engine::JsonFieldTable<FadeTweenData>& JsonFields();
};

struct JumpTweenData : BaseTweenData {
    engine::Vector3 endValue;
    bool isRelative = false;
    int numJumps = 1;
    float jumpPower = 1.0f;

    static const engine::JsonFieldTable<JumpTweenData>& JsonFields();
};

struct MoveTweenData : BaseTweenData {
    engine::Vector3 endValue;
    bool isRelative = false;

    static const engine::JsonFieldTable<MoveTweenData>& JsonFields();
};

// The base of the two path records; it adds nothing of its own.
struct PathTweenData : BaseTweenData {
    static const engine::JsonFieldTable<PathTweenData>& JsonFields();
};

struct ArcPathTweenData : PathTweenData {
    // "Moves relative to the current position, rather than to a fixed value."
    bool fromIsRelative = false;
    bool moveFromCurrent = false;
    engine::Vector3 moveFromValues;
    bool moveToCurrent = false;
    bool toIsRelative = false;
    engine::Vector3 moveToValues;
    // "Enable speed based movement to use units per second movement"
    float speed = 1500.0f;
    bool lookAt = false;
    float lookAhead = 0.0f;
    engine::Vector3 forwardDirection;
    // "Perpendicular distance of the curve control point"
    float arcWidth = 500.0f;
    // "Moves the curve control point along start and end (0: start, 0.5: middle 1: end)"
    float arcWeight = 0.5f;
    // "As start and end axes get closer to being aligned, arc width moves towards 0"
    bool scaleArcWidthAsAxesAlign = true;
    // "The speed the arc width scales to 0 after reaching the threshold"
    float axisAlignDampeningFactor = 0.8f;
    // "The distance at which axis alignment scale takes effect"
    float axisAlignDampeningThreshold = 500.0f;
    // "As start and end distance gets shorter, arc width moves towards 0"
    bool scaleArcWidthWithDistance = true;
    // "Scale arc width when distance between start and end is less than this"
    float distanceThreshold = 750.0f;
    bool flipArcDirection = false;

    static const engine::JsonFieldTable<ArcPathTweenData>& JsonFields();
};

struct WaypointPathTweenData : PathTweenData {
    std::vector<engine::Vector3> waypoints;
    engine::PathType pathType = engine::PathType::CatmullRom;
    engine::PathMode pathMode = engine::PathMode::TopDown2D;
    int resolution = 2;
    bool closePath = false;
    bool lookAt = false;
    float lookAhead = 0.0f;
    engine::Vector3 forwardDirection;

    static const engine::JsonFieldTable<WaypointPathTweenData>& JsonFields();
};

struct PulseScaleToTargetTweenData : BaseTweenData {
    engine::Vector3 pulseScale = engine::Vector3::one();
    // "The proportion of total duration used by the initial pulse scale"
    float pulseScaleDurationPercentage = 0.5f;
    bool pulseScaleIsRelative = false;
    engine::Vector3 targetScale = engine::Vector3::one();
    EaseUtils::EaseType targetScaleEaseType = EaseUtils::EaseType::Linear;
    bool targetScaleIsRelative = false;
    bool setStartingScale = false;
    engine::Vector3 startingScale = engine::Vector3::one();

    static const engine::JsonFieldTable<PulseScaleToTargetTweenData>& JsonFields();
};

struct PunchPositionTweenData : BaseTweenData {
    engine::Vector3 punch;
    int vibrato = 10;
    float elasticity = 1.0f;

    static const engine::JsonFieldTable<PunchPositionTweenData>& JsonFields();
};

struct PunchScaleTweenData : BaseTweenData {
    engine::Vector3 targetScale = engine::Vector3::one();  // the punch vector
    int vibrato = 10;
    float elasticity = 1.0f;

    static const engine::JsonFieldTable<PunchScaleTweenData>& JsonFields();
};

struct RotateTweenData : BaseTweenData {
    engine::Vector3 endValue;  // Euler degrees
    engine::RotateMode mode = engine::RotateMode::Fast;

    static const engine::JsonFieldTable<RotateTweenData>& JsonFields();
};

struct ScaleTweenData : BaseTweenData {
    engine::Vector3 targetScale = engine::Vector3::one();
    bool isRelative = false;

    static const engine::JsonFieldTable<ScaleTweenData>& JsonFields();
};

}  // namespace lexiburst
