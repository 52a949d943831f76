/*
 * Steps a pool of particles and decides when new ones are born. Update scales the frame's time and
 * hands it to Simulate, which first ages and moves the living particles, then walks the elapsed
 * time through EmitOverSpan; that emits due bursts and rate particles, and EmitOne builds each
 * one. _state and _emitting work as a pair: a system whose emission has ended stays Playing until
 * its last particle dies, and Simulate then sets it to Stopped. _time, _rateCarry and
 * _burstCyclesFired carry emission from one step to the next and are reset together when PlaySelf
 * starts a run.
 */
#include "engine/media/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Keeps 0.1 s at 10 per second from owing 0.9999 of a particle.
constexpr float kCountTolerance = 1e-4f;
// Lifetimes are counted down frame by frame in floats: a particle whose
// lifetime is a whole number of frames must not live one frame more.
constexpr float kLifeTolerance = 1e-5f;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// Settings are listed one by one so that the playback fields keep their defaults; a module added
// to the class has to be added here too, or copies silently get its default values.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      velocityOverLifetime(other.velocityOverLifetime),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime),
      useAutoRandomSeed(other.useAutoRandomSeed),
      randomSeed(other.randomSeed) {}

void ParticleSystem::ForEach(bool withChildren, void (ParticleSystem::*fn)()) {
    if (!withChildren || !sceneObject()) {
        (this->*fn)();
        return;
    }
    for (auto* system : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) (system->*fn)();
}

void ParticleSystem::Warm() {
    const auto cap = static_cast<std::size_t>(std::max(0, main.maxParticles));
    if (_particles.capacity() < cap) _particles.reserve(cap);
}

// Resuming from a pause keeps time, carry and random sequence as they were. A system that is still
// Playing but no longer emits starts a new run, and its old particles stay alive alongside the new
// ones.
void ParticleSystem::PlaySelf() {
    _playedOnAwake = true;
    if (!Object::IsAlive()) return;
    if (_state == State::Paused) {
        _state = State::Playing;
        return;
    }
    if (_state == State::Playing && _emitting) return;
    _state = State::Playing;
    _emitting = true;
    _time = 0.0f;
    _rateCarry = 0.0f;
    // Without this, distance covered since the last run would be paid out as particles in the
    // first step.
    _hasLastPosition = false;
    _random.InitState(static_cast<std::int32_t>(
        useAutoRandomSeed ? Random::Shared().NextUInt() : randomSeed));
    _burstCyclesFired.assign(emission.bursts.size(), 0);
    Warm();
}

void ParticleSystem::PauseSelf() {
    if (_state == State::Playing) _state = State::Paused;
}

void ParticleSystem::ClearSelf() { _particles.clear(); }

void ParticleSystem::StopSelf(StopBehaviour behaviour) {
    // Set even when the system is already stopped, so a Stop before Start cancels play on awake.
    _playedOnAwake = true;
    if (_state == State::Stopped) return;
    _emitting = false;
    if (behaviour == StopBehaviour::StopEmittingAndClear) _particles.clear();
    if (_particles.empty()) _state = State::Stopped;
}

void ParticleSystem::Play(bool withChildren) { ForEach(withChildren, &ParticleSystem::PlaySelf); }
void ParticleSystem::Pause(bool withChildren) { ForEach(withChildren, &ParticleSystem::PauseSelf); }
void ParticleSystem::Clear(bool withChildren) { ForEach(withChildren, &ParticleSystem::ClearSelf); }

void ParticleSystem::Stop(bool withChildren, StopBehaviour behaviour) {
    if (!withChildren || !sceneObject()) {
        StopSelf(behaviour);
        return;
    }
    for (auto* system : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) system->StopSelf(behaviour);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto aliveOne = [](const ParticleSystem& s) {
        if (!s.Object::IsAlive() || s._state == State::Stopped) return false;
        return s._emitting || !s._particles.empty();
    };
    if (!withChildren || !sceneObject()) return aliveOne(*this);
    for (auto* system : sceneObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (aliveOne(*system)) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    if (!Object::IsAlive()) return;
    Warm();
    for (int i = 0; i < count; ++i) EmitOne(0.0f, _time);
    // Emitted particles live on even in a system that was not playing.
    if (!_particles.empty() && _state == State::Stopped) {
        _state = State::Playing;
        _emitting = false;
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World || !sceneObject()) return particle.position;
    return sceneObject()->transform().TransformPoint(particle.position);
}

void ParticleSystem::Start() {
    // Played here rather than on enable, so settings made right after the
    // component is added, in the same frame, take part; a Play or Stop
    // before then has already decided.
    if (main.playOnAwake && !_playedOnAwake) PlaySelf();
    _playedOnAwake = true;
}

void ParticleSystem::OnDestroy() {
    _particles.clear();
    _emitting = false;
    _state = State::Stopped;
}

void ParticleSystem::Update() {
    if (_state != State::Playing) return;
    const float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) *
                     std::max(0.0f, main.simulationSpeed);
    Simulate(dt);
}

void ParticleSystem::ApplyOverLifetime(Particle& p) const {
    const float age = p.normalizedAge();
    p.size = p.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(age, p.randomValue) : 1.0f);
    p.color = colorOverLifetime.enabled ? Multiply(p.startColor, colorOverLifetime.color.Evaluate(age, p.randomValue))
                                        : p.startColor;
}

// Living particles move before new ones are emitted, because a new one already gets its share of
// the step through its age; the other order would move it twice.
void ParticleSystem::Simulate(float dt) {
    // Gravity pulls in the world; a local simulation feels it in its own axes.
    Vector3 gravity{Physics2D::gravity.x, Physics2D::gravity.y, 0.0f};
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && sceneObject()) {
        const Transform& t = sceneObject()->transform();
        // Subtracting the transformed origin cancels the translation, which a direction must not
        // pick up.
        gravity = t.InverseTransformPoint(t.position() + gravity) - t.InverseTransformPoint(t.position());
    }
    const float durationFraction = main.duration > 0.0f ? std::clamp(_time / main.duration, 0.0f, 1.0f) : 0.0f;
    const float gravityScale = main.gravityModifier.Evaluate(durationFraction, _random.Value());

    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= kLifeTolerance) {
            // The last particle takes the dead one's slot and i stays put, so the moved one is
            // stepped next. Order in the vector is lost; birthIndex still tells it.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity += gravity * (gravityScale * dt);
        // The over-lifetime velocity goes into a local copy; written back to the particle, the
        // speed modifier would compound frame after frame. Gravity does accumulate in p.velocity.
        Vector3 velocity = p.velocity;
        if (velocityOverLifetime.enabled) {
            const float age = p.normalizedAge();
            velocity = velocity * velocityOverLifetime.speedModifier.Evaluate(age, p.randomValue) +
                       Vector3{velocityOverLifetime.x.Evaluate(age, p.randomValue),
                               velocityOverLifetime.y.Evaluate(age, p.randomValue),
                               velocityOverLifetime.z.Evaluate(age, p.randomValue)};
        }
        p.position += velocity * dt;
        ApplyOverLifetime(p);
        ++i;
    }

    if (_emitting) {
        float moved = 0.0f;
        if (sceneObject()) {
            const Vector3 at = sceneObject()->transform().position();
            if (_hasLastPosition) moved = Vector3::Distance(at, _lastWorldPosition);
            _lastWorldPosition = at;
            _hasLastPosition = true;
        }
        float from = _time;
        float remaining = dt;
        // A long frame of a looping system may run through several cycles.
        for (int guard = 0; guard < 64; ++guard) {
            // With duration 5, from 4.75 and a step of 0.5, room is 0.25: the first pass covers
            // 4.75 to 5, the second 0 to 0.25, and _time ends at 0.25. After 64 cycles in one step
            // the remaining time is dropped.
            const float room = main.duration - from;
            if (remaining < room || (main.loop && main.duration <= 0.0f)) {
                EmitOverSpan(from, from + remaining, moved);
                _time = from + remaining;
                break;
            }
            EmitOverSpan(from, main.duration, moved * (remaining > 0.0f ? room / remaining : 1.0f));
            remaining -= room;
            if (!main.loop) {
                _emitting = false;
                _time = main.duration;
                break;
            }
            from = 0.0f;
            _time = 0.0f;
            std::fill(_burstCyclesFired.begin(), _burstCyclesFired.end(), 0);
        }
    }
    if (!_emitting && _particles.empty()) _state = State::Stopped;
}

// Bursts go first, so near maxParticles they take the free places before rate particles do. The
// rate curves are read once, at the start of the span, with a fixed 0.5 in place of a random draw.
void ParticleSystem::EmitOverSpan(float from, float to, float distance) {
    if (!emission.enabled) return;
    FireBursts(to);
    const float fraction = main.duration > 0.0f ? std::clamp(from / main.duration, 0.0f, 1.0f) : 0.0f;
    const float rate = std::max(0.0f, emission.rateOverTime.Evaluate(fraction, 0.5f) * emission.rateOverTimeMultiplier);
    const float perUnit =
        std::max(0.0f, emission.rateOverDistance.Evaluate(fraction, 0.5f) * emission.rateOverDistanceMultiplier);
    const float span = std::max(0.0f, to - from);
    // At 10 per second, a span of 0.25 and no carry, 2.5 are owed: two are emitted, aged 0.15 and
    // 0.05, and 0.5 is carried over.
    _rateCarry += rate * span + perUnit * distance;
    const int due = static_cast<int>(std::floor(_rateCarry + kCountTolerance));
    const float perSecond = rate + (span > 0.0f ? perUnit * distance / span : 0.0f);
    // The j-th particle owed became due (carry - j) / rate seconds before the span's end.
    for (int j = 1; j <= due; ++j) {
        const float age = perSecond > 0.0f ? std::max(0.0f, (_rateCarry - static_cast<float>(j)) / perSecond) : 0.0f;
        const float clamped = std::min(age, span);
        EmitOne(clamped, to - clamped);
    }
    // Particles refused at the cap count as paid, so no backlog builds up. The tolerance can round
    // due up past the carry, hence the floor at zero.
    _rateCarry = std::max(0.0f, _rateCarry - static_cast<float>(due));
}

// The fired count alone remembers what has gone off, so a long step catches up on several cycles:
// time 1, interval 0.5 and three cycles give 1, 1.5 and 2, and a step reaching 1.6 fires the first
// two.
void ParticleSystem::FireBursts(float upTo) {
    if (_burstCyclesFired.size() != emission.bursts.size()) _burstCyclesFired.resize(emission.bursts.size(), 0);
    for (std::size_t b = 0; b < emission.bursts.size(); ++b) {
        const Burst& burst = emission.bursts[b];
        int& fired = _burstCyclesFired[b];
        // The floor keeps the loop finite when cycleCount is 0 and the interval is 0 or negative.
        const float interval = std::max(0.0001f, burst.repeatInterval);
        for (;;) {
            if (burst.cycleCount > 0 && fired >= burst.cycleCount) break;
            const float at = burst.time + static_cast<float>(fired) * interval;
            if (at > upTo) break;
            // Counted before the probability roll, so a failed roll uses up its cycle instead of
            // being tried again.
            ++fired;
            if (burst.probability < 1.0f && _random.Value() > burst.probability) continue;
            for (int i = 0; i < burst.count; ++i) EmitOne(upTo - at, at);
        }
    }
}

void ParticleSystem::EmitOne(float age, float bornAt) {
    // A refusal at the cap comes before any draw and takes no birth index.
    if (static_cast<int>(_particles.size()) >= main.maxParticles) return;
    // Start settings read their curves at the moment of birth within the duration.
    const float fraction = main.duration > 0.0f ? std::clamp(bornAt / main.duration, 0.0f, 1.0f) : 0.0f;
    Particle p;
    p.startLifetime = main.startLifetime.Evaluate(fraction, _random.Value());
    p.remainingLifetime = p.startLifetime - age;
    const float speed = main.startSpeed.Evaluate(fraction, _random.Value());
    p.startSize = main.startSize.Evaluate(fraction, _random.Value());
    p.rotation = main.startRotation.Evaluate(fraction, _random.Value());
    p.startColor = main.startColor.Evaluate(fraction, _random.Value());
    p.randomValue = _random.Value();
    // Not reset when a run starts, so particles left from an earlier run still sort as older.
    p.birthIndex = _births++;
    // Draws stay in this order whether or not the particle lives, so a seed
    // gives the same particles whatever their lifetimes.
    ParticleShapeSample sample{};
    if (shape.enabled) sample = SampleParticleShape(shape, _random);
    else sample.direction = {0.0f, 1.0f, 0.0f};
    if (p.remainingLifetime <= kLifeTolerance) return;

    Vector3 position = sample.position;
    Vector3 direction = sample.direction;
    if (main.simulationSpace == ParticleSystemSimulationSpace::World && sceneObject()) {
        const Transform& t = sceneObject()->transform();
        position = t.TransformPoint(sample.position);
        // Only the rotation is applied, so the object's scale does not change the launch speed.
        direction = t.rotation() * direction;
    }
    p.velocity = direction * speed;
    // Covers the part of the step since birth at launch velocity alone; gravity and over-lifetime
    // velocity act from the next Simulate on.
    p.position = position + p.velocity * age;
    ApplyOverLifetime(p);
    _particles.push_back(p);
}

}  // namespace engine
