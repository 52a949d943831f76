/*
 * Tracks which named state is playing and how far its clip has run, and raises clipEnded at its
 * end. Names are turned into hashes first; Play, CrossFade and trigger transitions then all go
 * through Enter, which resets the playhead. Update moves that playhead once per call. The current
 * state is held as an index, so it stays valid when AddState grows the list.
 */
#include "engine/media/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/material.h"

namespace engine {

int Animator::StringToHash(std::string_view name) { return Shader::PropertyToID(name); }

int Animator::AddState(std::string name, float clipLength, bool loop) {
    // Taken before the name is moved into the list. A state added again under the same name is
    // updated in place, which keeps its index.
    const int hash = StringToHash(name);
    for (auto& state : _states) {
        if (state.hash == hash) {
            state.length = clipLength;
            state.loop = loop;
            return hash;
        }
    }
    _states.push_back({hash, std::move(name), clipLength > 0.0f ? clipLength : 0.0f, loop});
    if (_current < 0) _current = 0;
    return hash;
}

const Animator::State* Animator::Find(int hash) const {
    for (const auto& state : _states)
        if (state.hash == hash) return &state;
    return nullptr;
}

bool Animator::HasState(int layer, int stateHash) const { return (layer == 0 || layer == -1) && Find(stateHash); }

// Looks the state up before changing anything, so an unknown hash leaves the current state
// playing. The call name serves only the warning.
void Animator::Enter(int hash, float normalizedTime, float transition, const char* call) {
    const State* state = Find(hash);
    if (!state) {
        const std::string owner = sceneObject() ? sceneObject()->name() : std::string("?");
        Log::Warning(std::string("Animator of \"") + owner + "\": " + call + " found no state with hash " +
                     std::to_string(hash));
        return;
    }
    _current = static_cast<int>(state - _states.data());
    _normalizedTime = normalizedTime;
    // The transition comes as a fraction of the new clip and is kept in seconds: 0.25 of a 2
    // second clip is 0.5.
    _transitionLeft = transition > 0.0f ? transition * state->length : 0.0f;
    // Lets the new play report its end, and lifts an earlier StopPlayback.
    _endReported = false;
    _playbackStopped = false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}
void Animator::Play(int stateHash, int, float normalizedTime) { Enter(stateHash, normalizedTime, 0.0f, "Play"); }

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float offset) {
    CrossFade(StringToHash(stateName), duration, layer, offset);
}
void Animator::CrossFade(int stateHash, float duration, int, float offset) {
    Enter(stateHash, offset, duration, "CrossFade");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (_current < 0) return info;
    const State& state = _states[static_cast<std::size_t>(_current)];
    info.shortNameHash = state.hash;
    info.name = state.name;
    info.length = state.length;
    info.loop = state.loop;
    info.normalizedTime = _normalizedTime;
    return info;
}

void Animator::AddTriggerTransition(std::string_view triggerName, std::string_view stateName) {
    _triggerTransitions.emplace_back(StringToHash(triggerName), StringToHash(stateName));
}

// The first transition added for a trigger wins, and the trigger is then not stored, even if its
// target state is unknown.
void Animator::SetTrigger(std::string_view triggerName) {
    const int trigger = StringToHash(triggerName);
    for (const auto& [from, to] : _triggerTransitions) {
        if (from != trigger) continue;
        Enter(to, 0.0f, 0.0f, "SetTrigger");
        return;
    }
    if (!IsTriggerSet(triggerName)) _setTriggers.push_back(trigger);
}

void Animator::ResetTrigger(std::string_view triggerName) {
    std::erase(_setTriggers, StringToHash(triggerName));
}

bool Animator::IsTriggerSet(std::string_view triggerName) const {
    return std::find(_setTriggers.begin(), _setTriggers.end(), StringToHash(triggerName)) != _setTriggers.end();
}

bool Animator::IsInTransition(int) const { return _transitionLeft > 0.0f; }

float Animator::GetClipLength(std::string_view stateName) const {
    const State* state = Find(StringToHash(stateName));
    return state ? state->length : 0.0f;
}

void Animator::Update() {
    if (_current < 0 || _playbackStopped) return;
    const State& state = _states[static_cast<std::size_t>(_current)];
    const float dt = Time::deltaTime * speed;
    // Runs down before the early return below, so a transition can still finish after its clip has
    // ended.
    if (_transitionLeft > 0.0f) _transitionLeft = std::max(0.0f, _transitionLeft - dt);
    if (!state.loop && _endReported) return;
    const float before = _normalizedTime;
    // A clip without length advances by one full play per update, so a non-looping one ends at its
    // first update.
    _normalizedTime += state.length > 0.0f ? dt / state.length : 1.0f;
    if (state.loop) {
        // One report per wrap, even when a long frame wraps more than once.
        const int wraps = static_cast<int>(std::floor(_normalizedTime)) - static_cast<int>(std::floor(before));
        // Copied once, so a handler that switches state does not alter what the remaining reports
        // carry. Going from 0.9 to 3.3 makes 3 wraps, and each report says 3.3.
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
        for (int i = 0; i < wraps; ++i) clipEnded.Raise(info);
    } else if (_normalizedTime >= 1.0f) {
        // Time and flag are set before the event: a handler may call Play, and setting them
        // afterwards would undo that restart.
        _normalizedTime = 1.0f;
        _endReported = true;
        clipEnded.Raise(GetCurrentAnimatorStateInfo());
    }
}

}  // namespace engine
