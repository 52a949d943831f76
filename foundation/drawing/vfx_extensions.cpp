/*
 * Writes single settings into the main, emission and shape parts of a particle system, and offers
 * a task that lasts as long as the effect does. The setters work at once and keep no state here,
 * so they can be called in whatever order suits the caller.
 */
#include "foundation/drawing/vfx_extensions.h"

#include "engine/media/particle_system.h"
#include "engine/scene/object.h"
#include "engine/tasks/task_scheduler.h"

namespace lexiburst {

namespace {

// The call is qualified because the particle system has an IsAlive of its own, taking a bool,
// which would hide the one in Object. This one asks whether the object still exists; the other,
// used in WaitForCompleteAsync, asks whether the effect is still running.
bool Present(const engine::ParticleSystem* ps) { return ps && ps->Object::IsAlive(); }

}  // namespace

void VfxExtensions::SetDuration(engine::ParticleSystem* ps, float duration) {
    if (Present(ps)) ps->main.duration = duration;
}

void VfxExtensions::SetLifeTime(engine::ParticleSystem* ps, float lifetime) {
    if (Present(ps)) ps->main.startLifetime = lifetime;
}

void VfxExtensions::SetRateOverTime(engine::ParticleSystem* ps, float rate) {
    if (Present(ps)) ps->emission.rateOverTimeMultiplier = rate;
}

void VfxExtensions::SetRateOverDistance(engine::ParticleSystem* ps, float rate) {
    if (Present(ps)) ps->emission.rateOverDistanceMultiplier = rate;
}

void VfxExtensions::SetBurstCount(engine::ParticleSystem* ps, int count) {
    if (!Present(ps)) return;
    // Without the clear, the new burst would join the existing ones. With bursts at 0 and 1
    // second, a count of 30 leaves just the one of 30 at time 0.
    ps->emission.bursts.clear();
    ps->emission.bursts.push_back({0.0f, count});
}

void VfxExtensions::SetShapePosition(engine::ParticleSystem* ps, float xPos, float yPos) {
    if (!Present(ps)) return;
    ps->shape.position.x = xPos;
    ps->shape.position.y = yPos;
}

void VfxExtensions::SetShapeScale(engine::ParticleSystem* ps, float xScale, float yScale) {
    if (!Present(ps)) return;
    ps->shape.scale.x = xScale;
    ps->shape.scale.y = yScale;
}

void VfxExtensions::SetShapeMesh(engine::ParticleSystem* ps, std::shared_ptr<const engine::ParticleShapeMesh> mesh) {
    if (!ps) return;
    ps->shape.shapeType = engine::ParticleSystemShapeType::Mesh;
    ps->shape.mesh = std::move(mesh);
}

void VfxExtensions::SetShapeRotation(engine::ParticleSystem* ps, float angle) {
    if (Present(ps)) ps->shape.rotation.z = angle;
}

void VfxExtensions::SetStartColor(engine::ParticleSystem* ps, engine::Color color) {
    if (Present(ps)) ps->main.startColor = engine::ParticleSystem::MinMaxGradient::Constant(color);
}

void VfxExtensions::SetStartColorMinMaxGradient(engine::ParticleSystem* ps, engine::Color minColor,
                                                engine::Color maxColor) {
    if (Present(ps)) ps->main.startColor = engine::ParticleSystem::MinMaxGradient::Between(minColor, maxColor);
}

// The raw pointer is used only before the first yield, to make the handle. After each yield the
// loop tests the handle before asking the effect, so destruction between frames ends the wait. An
// effect that has already finished completes the task without yielding.
engine::Task<> VfxExtensions::WaitForCompleteAsync(engine::ParticleSystem* ps) {
    // A handle, since the effect may be destroyed while this waits.
    const engine::Ref<engine::ParticleSystem> effect(Present(ps) ? ps : nullptr);
    while (effect && effect->IsAlive(true)) co_await engine::Yield();
}

}  // namespace lexiburst
