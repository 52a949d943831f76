#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/media/particle_min_max.h"
#include "engine/media/particle_shape.h"
#include "engine/scene/behaviour.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehaviour { StopEmitting, StopEmittingAndClear };

// One live particle. Positions and velocities are in the simulation space:
// the system's own space when it simulates locally, else the world.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float rotation = 0.0f;  // degrees about z
    float startSize = 1.0f;
    Color startColor = Color::white();
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float randomValue = 0.0f;  // fixed for the particle's life: picks between two values over its lifetime
    // What the over-lifetime settings make of the start values this frame.
    float size = 1.0f;
    Color color = Color::white();
    std::uint32_t birthIndex = 0;  // order of emission, for sorting by age

    float normalizedAge() const {
        return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

// A particle effect that simulates its particles and hands them to the
// renderer back-end, which draws each as a (textured) quad; a
// ParticleSystemRenderer on the same object sets sorting and the sprite.
//
// It steps in the frame's update phase. Its time runs in scaled time (or
// unscaled, when asked) times the simulation speed. The count of live
// particles never exceeds maxParticles; their storage is reserved when the
// system first plays, so emitting never allocates once warm. A seeded system
// (useAutoRandomSeed off) draws the same particles on every play. With play
// on awake it starts before its first update.
class ParticleSystem : public Behaviour {
public:
    using MinMaxGradient = engine::MinMaxGradient;
    using MinMaxCurve = engine::MinMaxCurve;
    using StopBehaviour = ParticleSystemStopBehaviour;

    struct Burst {
        float time = 0.0f;
        int count = 0;
        int cycleCount = 1;  // 0 repeats for as long as the system emits
        float repeatInterval = 0.01f;
        float probability = 1.0f;
    };
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxCurve startRotation = 0.0f;  // degrees
        MinMaxGradient startColor;
        // Times the world's gravity (Physics2D::gravity).
        MinMaxCurve gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second: the curve over the duration times the multiplier.
        MinMaxCurve rateOverTime = 1.0f;
        float rateOverTimeMultiplier = 10.0f;
        // Particles per unit the system moves in the world.
        MinMaxCurve rateOverDistance = 1.0f;
        float rateOverDistanceMultiplier = 0.0f;
        std::vector<Burst> bursts;
    };
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve x = 0.0f, y = 0.0f, z = 0.0f;  // added velocity, in the simulation space
        MinMaxCurve speedModifier = 1.0f;           // scales the particle's own velocity
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        MinMaxGradient color;  // multiplies the start colour
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size = 1.0f;  // multiplies the start size
    };

    MainModule main;
    EmissionModule emission;
    ParticleShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;

    ParticleSystem() = default;
    // A copy has the settings, and none of the particles or the playback.
    ParticleSystem(const ParticleSystem& other);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehaviour behaviour = StopBehaviour::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits count particles now, whether playing or not (up to maxParticles).
    void Emit(int count);

    // Emitting, or particles it emitted are still alive; with children, any
    // particle system below counts too. Never for a destroyed system.
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped; }
    bool isEmitting() const { return _state == State::Playing && _emitting; }
    // Playback time within the current cycle of the duration.
    float time() const { return _time; }

    int particleCount() const { return static_cast<int>(_particles.size()); }
    std::span<const Particle> particles() const { return _particles; }
    // A particle's position in the world, whatever the simulation space.
    Vector3 WorldPosition(const Particle& particle) const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };
    void ForEach(bool withChildren, void (ParticleSystem::*fn)());
    void PlaySelf();
    void PauseSelf();
    void ClearSelf();
    void StopSelf(StopBehaviour behaviour);
    void Warm();
    void Simulate(float dt);
    void EmitOverSpan(float from, float to, float distance);
    void FireBursts(float upTo);
    // age: how long before the end of this step it was born; bornAt: when,
    // in the duration's time.
    void EmitOne(float age, float bornAt);
    void ApplyOverLifetime(Particle& particle) const;

    State _state = State::Stopped;
    bool _emitting = false;
    bool _playedOnAwake = false;
    float _time = 0.0f;
    float _rateCarry = 0.0f;  // fractions of a particle owed by rate emission
    bool _hasLastPosition = false;
    Vector3 _lastWorldPosition;
    std::vector<Particle> _particles;
    std::vector<int> _burstCyclesFired;  // per burst, in this cycle of the duration
    std::uint32_t _births = 0;
    RandomGenerator _random;
};

}  // namespace engine
