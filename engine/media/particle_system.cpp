#include "engine/media/particle_system.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool ParticleSystem::EmitsAnything() const {
    if (!emission.enabled) return false;
    if (emission.rateOverTimeMultiplier > 0.0f || emission.rateOverDistanceMultiplier > 0.0f) return true;
    for (const auto& burst : emission.bursts)
        if (burst.count > 0) return true;
    return false;
}

void ParticleSystem::ForEach(bool withChildren, void (ParticleSystem::*fn)()) {
    if (!withChildren || !sceneObject()) {
        (this->*fn)();
        return;
    }
    for (auto* system : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) (system->*fn)();
}

void ParticleSystem::PlaySelf() {
    if (_state == State::Paused) {
        _state = State::Playing;
        return;
    }
    _state = State::Playing;
    _emitting = true;
    _hasParticles = EmitsAnything();
    _time = 0.0f;
    _sinceEmissionEnd = 0.0f;
}

void ParticleSystem::PauseSelf() {
    if (_state == State::Playing) _state = State::Paused;
}

void ParticleSystem::ClearSelf() { _hasParticles = false; }

void ParticleSystem::Play(bool withChildren) { ForEach(withChildren, &ParticleSystem::PlaySelf); }
void ParticleSystem::Pause(bool withChildren) { ForEach(withChildren, &ParticleSystem::PauseSelf); }
void ParticleSystem::Clear(bool withChildren) { ForEach(withChildren, &ParticleSystem::ClearSelf); }

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    auto stopOne = [behavior](ParticleSystem& system) {
        if (system._state == State::Stopped) return;
        if (system._emitting) {
            system._emitting = false;
            system._sinceEmissionEnd = 0.0f;
        }
        if (behavior == StopBehavior::StopEmittingAndClear || !system._hasParticles) {
            system._hasParticles = false;
            system._state = State::Stopped;
        }
    };
    if (!withChildren || !sceneObject()) {
        stopOne(*this);
        return;
    }
    for (auto* system : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) stopOne(*system);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto aliveOne = [](const ParticleSystem& s) {
        if (s._state == State::Stopped) return false;
        return s._emitting || s._hasParticles;
    };
    if (!withChildren || !sceneObject()) return aliveOne(*this);
    for (auto* system : sceneObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (aliveOne(*system)) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake && !_playedOnAwake) {
        _playedOnAwake = true;
        PlaySelf();
    }
}

void ParticleSystem::Update() {
    if (_state != State::Playing) return;
    const float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) *
                     (main.simulationSpeed > 0.0f ? main.simulationSpeed : 0.0f);
    _time += dt;
    if (_emitting) {
        if (main.loop || _time < main.duration) return;
        _emitting = false;
        _sinceEmissionEnd = _time - main.duration;
    } else {
        _sinceEmissionEnd += dt;
    }
    // Particles emitted last live out their lifetime after emission ends.
    if (!_hasParticles || _sinceEmissionEnd >= main.startLifetime) {
        _hasParticles = false;
        _state = State::Stopped;
    }
}

}  // namespace engine
