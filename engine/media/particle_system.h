#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace engine {

// The state of a particle effect, with no particles simulated: enough for
// game code to configure it, play it, and ask whether it is still alive.
// Time advances in scaled time (or unscaled, when asked) while it plays.
class ParticleSystem : public Behaviour {
public:
    struct MinMaxGradient {
        enum class Mode { Color, TwoColors };
        Mode mode = Mode::Color;
        Color colorMin = Color::white();
        Color colorMax = Color::white();
        static MinMaxGradient Constant(Color c) { return {Mode::Color, c, c}; }
        static MinMaxGradient Between(Color a, Color b) { return {Mode::TwoColors, a, b}; }
        Color color() const { return colorMax; }
    };
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        MinMaxGradient startColor;
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTimeMultiplier = 10.0f;
        float rateOverDistanceMultiplier = 0.0f;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        Vector3 position;
        Vector3 rotation;
        Vector3 scale = Vector3::one();
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    // Emitting, or particles it emitted may still be on screen; with children,
    // any particle system below counts too.
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped; }
    bool isEmitting() const { return _state == State::Playing && _emitting; }
    float time() const { return _time; }

    void OnEnable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    bool EmitsAnything() const;
    void ForEach(bool withChildren, void (ParticleSystem::*fn)());
    void PlaySelf();
    void PauseSelf();
    void ClearSelf();

    State _state = State::Stopped;
    bool _emitting = false;
    bool _hasParticles = false;
    bool _playedOnAwake = false;
    float _time = 0.0f;
    float _sinceEmissionEnd = 0.0f;
};

}  // namespace engine
