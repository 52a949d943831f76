#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "mechanics/butterfly/butterfly_mechanic_visual_data.h"

namespace lexiburst {

// Angle helpers of the flight, in degrees.
struct ButterflyAngles {
    // The shortest signed turn from `from` to `to`, in [-180, 180).
    static float Delta(float from, float to);
    // From a towards b by t along the shorter way round.
    static float Lerp(float a, float b, float t);
    // From `current` towards `target` by at most maxDelta along the shorter
    // way; reaches the target when closer than that.
    static float MoveTowards(float current, float target, float maxDelta);
};

// How a body travels to its tile, in the board plane.
class ButterflyMovementStrategy {
public:
    ButterflyMovementStrategy(engine::Ref<engine::SceneObject> moveRoot,
                              std::shared_ptr<const ButterflyMechanicVisualData> config)
        : _moveRoot(std::move(moveRoot)), _config(std::move(config)) {}
    virtual ~ButterflyMovementStrategy() = default;

    virtual void StartMove(engine::Transform* target) = 0;
    virtual void ChangeTarget(engine::Transform* newTarget) = 0;
    // Moves one step; true while still travelling.
    virtual bool TickMove(float deltaTime) = 0;

    engine::SceneObject* MoveRoot() const { return _moveRoot.Get(); }
    const ButterflyMechanicVisualData& Config() const { return *_config; }

private:
    engine::Ref<engine::SceneObject> _moveRoot;
    std::shared_ptr<const ButterflyMechanicVisualData> _config;
};

// A steered flight: the heading turns towards the target, faster the more
// it faces away; the speed follows the heading's alignment and brakes over
// the final approach, where the body also turns to a landing angle.
class DefaultButterflyMovementStrategy : public ButterflyMovementStrategy {
public:
    using ButterflyMovementStrategy::ButterflyMovementStrategy;

    void StartMove(engine::Transform* target) override { ChangeTarget(target); }
    void ChangeTarget(engine::Transform* newTarget) override;
    bool TickMove(float deltaTime) override;

    // The speed wanted at a distance from the target.
    static float DesiredSpeed(const ButterflyMechanicVisualData& config, float distance);
    // How far into the braking a distance is: 0 at the landing distance, 1
    // at the final approach's start.
    static float ApproachProgress(const ButterflyMechanicVisualData& config, float distance);
    // 1 facing the target, 0 facing away.
    static float Alignment(engine::Vector2 direction, engine::Vector2 heading);
    static float TurnRate(const ButterflyMechanicVisualData& config, float alignment);

    engine::Vector2 heading{0.0f, 1.0f};
    engine::Vector2 velocity;

private:
    engine::Ref<engine::SceneObject> _target;
};

// Where a body first appears.
class ButterflySpawnStrategy {
public:
    ButterflySpawnStrategy(engine::Ref<engine::SceneObject> moveRoot,
                           std::shared_ptr<const ButterflyMechanicVisualData> config)
        : _moveRoot(std::move(moveRoot)), _config(std::move(config)) {}
    virtual ~ButterflySpawnStrategy() = default;
    virtual engine::Vector3 GetSpawnPosition(const engine::Transform& target) const = 0;

    engine::SceneObject* MoveRoot() const { return _moveRoot.Get(); }
    const ButterflyMechanicVisualData& Config() const { return *_config; }

private:
    engine::Ref<engine::SceneObject> _moveRoot;
    std::shared_ptr<const ButterflyMechanicVisualData> _config;
};

// Just outside the side of the view nearer the target, a little above it.
class DefaultButterflySpawnStrategy : public ButterflySpawnStrategy {
public:
    using ButterflySpawnStrategy::ButterflySpawnStrategy;
    engine::Vector3 GetSpawnPosition(const engine::Transform& target) const override;

    // The same from the view's centre and half size.
    static engine::Vector3 SpawnPosition(engine::Vector3 viewCenter, engine::Vector3 viewExtents,
                                         engine::Vector3 target, float ownZ);
};

}  // namespace lexiburst
