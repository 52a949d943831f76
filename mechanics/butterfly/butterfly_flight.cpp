/*
 * Steers a body along a curve to its target and picks the point where it enters the view. Each
 * TickMove bends the heading towards the target, adjusts the speed, then moves and turns the root,
 * carrying heading and velocity over to the next tick. It returns false once the body is close
 * enough to land, or when the target or body is gone. ChangeTarget swaps the goal without touching
 * heading or velocity, so a redirected flight stays smooth.
 */
#include "mechanics/butterfly/butterfly_flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "presentation/board_layout/gameplay_camera_manager.h"

namespace lexiburst {

namespace {

constexpr float Epsilon = 0.00001f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Very short vectors become zero instead of being divided by a length near zero.
engine::Vector2 NormalizedOrZero(engine::Vector2 v) {
    const float length = v.magnitude();
    return length > Epsilon ? v / length : engine::Vector2{};
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Degrees(engine::Vector2 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

}  // namespace

// The shortest signed turn, in [-180, 180). fmod keeps the sign, so from 350 to 10 gives -340,
// which folds to 20; an exact half turn comes out as -180.
float ButterflyAngles::Delta(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta < -180.0f) delta += 360.0f;
    if (delta >= 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float ButterflyAngles::Lerp(float a, float b, float t) { return a + Delta(a, b) * Clamp01(t); }

float ButterflyAngles::MoveTowards(float current, float target, float maxDelta) {
    // Going by the shortest turn, 350 towards 10 with a step of 5 gives 355 and doesn't swing back
    // through 180.
    const float delta = Delta(current, target);
    if (std::abs(delta) <= maxDelta) return target;
    return current + (delta > 0.0f ? maxDelta : -maxDelta);
}

void DefaultButterflyMovementStrategy::ChangeTarget(engine::Transform* newTarget) {
    _target = newTarget ? newTarget->sceneObject() : nullptr;
}

// 1 at the final approach distance, 0 at the landing distance: with 3 and 1, a distance of 2 gives
// 0.5. Equal distances would divide by zero, so they count as landed.
float DefaultButterflyMovementStrategy::ApproachProgress(const ButterflyMechanicVisualData& config, float distance) {
    if (config.finalApproachDistance == config.landingDistance) return 0.0f;
    return Clamp01((distance - config.landingDistance) / (config.finalApproachDistance - config.landingDistance));
}

// With a landing speed of 2, a top speed of 6 and progress 0.5, the result is 4.
float DefaultButterflyMovementStrategy::DesiredSpeed(const ButterflyMechanicVisualData& config, float distance) {
    if (distance >= config.finalApproachDistance) return config.maxSpeed;
    return Lerp(config.landingSpeed, config.maxSpeed, ApproachProgress(config, distance));
}

// Maps the dot product from -1..1 to 0..1: straight at the target is 1, at right angles 0.5,
// directly away 0.
float DefaultButterflyMovementStrategy::Alignment(engine::Vector2 direction, engine::Vector2 heading) {
    return Clamp01((engine::Vector2::Dot(direction, heading) + 1.0f) / 2.0f);
}

// The maximum comes first on purpose: the worse the alignment, the faster the turn.
float DefaultButterflyMovementStrategy::TurnRate(const ButterflyMechanicVisualData& config, float alignment) {
    return Lerp(config.rotationSpeedMax, config.rotationSpeedMin, alignment);
}

bool DefaultButterflyMovementStrategy::TickMove(float deltaTime) {
    engine::SceneObject* target = _target.Get();
    engine::SceneObject* body = MoveRoot();
    if (!target || !body) return false;
    const ButterflyMechanicVisualData& config = Config();
    engine::Transform& root = body->transform();

    const engine::Vector3 position = root.position();
    const engine::Vector3 goal = target->transform().position();
    const engine::Vector2 toTarget{goal.x - position.x, goal.y - position.y};
    const float distance = toTarget.magnitude();
    const engine::Vector2 direction = NormalizedOrZero(toTarget);

    const float desiredSpeed = DesiredSpeed(config, distance);
    const float alignment = Alignment(direction, heading);
    // Capped at 1 so that a long frame cannot turn the heading past the target's direction.
    const float k = Clamp01(TurnRate(config, alignment) * deltaTime);
    heading = NormalizedOrZero(engine::Vector2::Lerp(heading, direction, k));

    // Alignment, taken before this tick's turn, also scales the speed: a body flying at right
    // angles aims for half speed, which tightens its curve.
    const float speed = MoveTowards(velocity.magnitude(), desiredSpeed * alignment, config.acceleration * deltaTime);
    velocity = heading * speed;
    root.SetPosition({position.x + velocity.x * deltaTime, position.y + velocity.y * deltaTime, position.z});

    // An unrotated body faces up: a direction straight up is 90 degrees and must give a rotation
    // of 0.
    float angle = Degrees(config.blendToTargetInsteadOfHeading ? direction : heading) - 90.0f;
    if (distance <= config.finalApproachDistance) {
        // Drawn anew each frame: the body settles into a slight, living tilt.
        const float landing = engine::Random::Range(config.landingRotationRange.x, config.landingRotationRange.y);
        // At the edge of the final approach the flight angle still counts fully; at the landing
        // distance only the random tilt is left.
        angle = ButterflyAngles::Lerp(landing, angle, ApproachProgress(config, distance));
    }
    engine::Vector3 euler = root.localEulerAngles();
    euler.z = ButterflyAngles::MoveTowards(euler.z, angle, config.headingBlendSpeed * deltaTime);
    root.SetLocalEulerAngles(euler);
    // The distance was measured before the move, so arrival is reported one tick after the step
    // that brought the body within range.
    return distance > config.landingDistance;
}

engine::Vector3 DefaultButterflySpawnStrategy::SpawnPosition(engine::Vector3 viewCenter, engine::Vector3 viewExtents,
                                                             engine::Vector3 target, float ownZ) {
    // One unit beyond the view's edge, on the side of world x = 0 where the target lies. A view
    // centred on 0 with extents 5 and 9 and a target at (-2, 3) gives (-6, 6).
    const float x = target.x < 0.0f ? viewCenter.x - viewExtents.x - 1.0f : viewCenter.x + viewExtents.x + 1.0f;
    return {x, target.y + viewExtents.y / 3.0f, ownZ};
}

engine::Vector3 DefaultButterflySpawnStrategy::GetSpawnPosition(const engine::Transform& target) const {
    engine::Bounds view;
    if (const GameplayCameraManager* cameras = GameplayCameraManager::Instance()) view = cameras->ViewportBounds();
    const engine::SceneObject* body = MoveRoot();
    // The body's own depth is kept, so spawning doesn't change its z.
    const float z = body ? body->transform().position().z : 0.0f;
    return SpawnPosition(view.center, view.extents, target.position(), z);
}

}  // namespace lexiburst
