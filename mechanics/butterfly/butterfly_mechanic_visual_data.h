#pragma once

#include "engine/math/vector.h"
#include "mechanics/visuals/mechanics_visual_data.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// How a butterfly flies, lands and trembles. The tween records are set by
// the body's template; the numbers here are the defaults a record may
// override. Distances are world units, angles degrees.
struct ButterflyMechanicVisualData : MechanicsVisualData {
    ScaleTweenData launchScaleTween;
    MoveTweenData landingMoveTween;
    RotateTweenData landingRotateTween;
    ScaleTweenData landingScaleTween;
    // The random landing angle about the view axis lies in (x, y).
    engine::Vector2 landingRotationRange{0.1f, 0.25f};
    // The scale of the body while it is in the air; 1 on the ground.
    float moveScale = 2.0f;
    ScaleTweenData flightHeightScaleTween;
    float acceleration = 5.0f;
    float maxSpeed = 10.0f;
    // The turn rate facing the target, and facing away from it.
    float rotationSpeedMin = 1.0f;
    float rotationSpeedMax = 10.0f;
    float finalApproachDistance = 1.2f;
    float landingDistance = 0.3f;
    float landingSpeed = 1.0f;
    // Degrees per second by which the body's angle follows the flight.
    float headingBlendSpeed = 1.0f;
    bool blendToTargetInsteadOfHeading = false;
    engine::Vector2 minShadowDistance{0.15f, -0.15f};
    engine::Vector2 maxShadowDistance{0.75f, -0.75f};
    float minShadowOpacity = 0.1f;
    float maxShadowOpacity = 0.25f;
    MoveTweenData selectedMoveUp;
    ScaleTweenData selectedScaleUp;
    // Degrees per second of turning towards the HUD.
    float rotationSpeed = 5.0f;

    static const engine::JsonFieldTable<ButterflyMechanicVisualData>& JsonFields();
};

}  // namespace lexiburst
