#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/tasks/task.h"

namespace engine {
class ParticleSystem;
struct ParticleShapeMesh;
}  // namespace engine

namespace lexiburst {

// Settings of a particle effect from code. Each does nothing for an absent
// effect.
struct VfxExtensions {
    static void SetDuration(engine::ParticleSystem* ps, float duration);
    // A constant start lifetime.
    static void SetLifeTime(engine::ParticleSystem* ps, float lifetime);
    static void SetRateOverTime(engine::ParticleSystem* ps, float rate);
    static void SetRateOverDistance(engine::ParticleSystem* ps, float rate);
    // One burst at time 0 in place of all others.
    static void SetBurstCount(engine::ParticleSystem* ps, int count);
    // x and y of the emission shape, keeping z.
    static void SetShapePosition(engine::ParticleSystem* ps, float xPos, float yPos);
    static void SetShapeScale(engine::ParticleSystem* ps, float xScale, float yScale);
    // The z angle of the emission shape, keeping x and y.
    static void SetShapeRotation(engine::ParticleSystem* ps, float angle);
    // Emits from the mesh's triangles.
    static void SetShapeMesh(engine::ParticleSystem* ps, std::shared_ptr<const engine::ParticleShapeMesh> mesh);
    static void SetStartColor(engine::ParticleSystem* ps, engine::Color color);
    // A start colour drawn at random between the two.
    static void SetStartColorMinMaxGradient(engine::ParticleSystem* ps, engine::Color minColor,
                                            engine::Color maxColor);

    // Completes, checking once a frame, when the effect is gone or no longer
    // alive, its children included; at once for an absent effect.
    static engine::Task<> WaitForCompleteAsync(engine::ParticleSystem* ps);
};

}  // namespace lexiburst
