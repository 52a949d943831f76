/*
 * Holds optional replacement values that tween players weigh against an authored record. The
 * fields are std::optional, so zero or an empty list is still a set value and differs from no
 * value. A shared constant with nothing set stands beside each struct, for plays that change
 * nothing.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace lexiburst {

// What a caller may change of an authored tween for one play. A set value
// replaces the record's; an unset one leaves it. Each `Default` sets nothing.

struct ArcPathTweenOverride {
    std::optional<engine::Vector3> FromValue;
    std::optional<engine::Vector3> ToValue;
    static const ArcPathTweenOverride Default;
};
// Defined outside the struct because the type is incomplete within its own braces; inline lets
// several source files include this header without duplicate definitions.
inline const ArcPathTweenOverride ArcPathTweenOverride::Default{};

struct FadeTweenOverride {
    std::optional<float> TargetAlpha;
    static const FadeTweenOverride Default;
};
inline const FadeTweenOverride FadeTweenOverride::Default{};

struct JumpTweenOverride {
    std::optional<engine::Vector3> EndValue;
    static const JumpTweenOverride Default;
};
inline const JumpTweenOverride JumpTweenOverride::Default{};

struct MoveTweenOverride {
    std::optional<engine::Vector3> EndValue;
    static const MoveTweenOverride Default;
};
inline const MoveTweenOverride MoveTweenOverride::Default{};

struct RotateTweenOverride {
    std::optional<engine::Vector3> EndValue;
    static const RotateTweenOverride Default;
};
inline const RotateTweenOverride RotateTweenOverride::Default{};

struct PulseScaleToTargetTweenOverride {
    std::optional<engine::Vector3> TargetScale;
    // Covers the pulse and the settling together: 1 s with the record's default proportion of 0.5
    // gives 0.5 s to each.
    std::optional<float> Duration;
    static const PulseScaleToTargetTweenOverride Default;
};
inline const PulseScaleToTargetTweenOverride PulseScaleToTargetTweenOverride::Default{};

struct ScaleTweenOverride {
    std::optional<engine::Vector3> TargetScale;
    std::optional<float> Duration;
    static const ScaleTweenOverride Default;
};
inline const ScaleTweenOverride ScaleTweenOverride::Default{};

struct PunchPositionTweenOverride {
    std::optional<engine::Vector3> Punch;
    static const PunchPositionTweenOverride Default;
};
inline const PunchPositionTweenOverride PunchPositionTweenOverride::Default{};

struct PunchScaleTweenOverride {
    // Read as the punch vector, not as a scale to end on.
    std::optional<engine::Vector3> TargetScale;
    static const PunchScaleTweenOverride Default;
};
inline const PunchScaleTweenOverride PunchScaleTweenOverride::Default{};

struct PathTweenOverride {
    // Replaces the whole list; the waypoints are not merged with the record's.
    std::optional<std::vector<engine::Vector3>> Waypoints;
    static const PathTweenOverride Default;
};
inline const PathTweenOverride PathTweenOverride::Default{};

}  // namespace lexiburst
