#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    std::string name;
    float length = 0.0f;          // seconds of the state's clip
    float normalizedTime = 0.0f;  // 1 is one full play of the clip; climbs past 1 on loops
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Named animation states with clip lengths, and which one plays: the state a
// renderer would animate, and the timing game code waits on. One layer.
// Time advances in scaled time, times speed.
class Animator : public Behaviour {
public:
    static int StringToHash(std::string_view name);

    // Adds a state; the first one added is the entry state. Returns its hash.
    int AddState(std::string name, float clipLength, bool loop = false);
    bool HasState(int layer, int stateHash) const;

    // Layer -1 means any layer; this animator has layer 0 only. An unknown
    // state is reported on the warning channel and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    // Switches to the state at once, from the time offset, and reports a
    // transition for the given fraction of the clip.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // Length of the clip of a state, 0 for an unknown one.
    float GetClipLength(std::string_view stateName) const;

    // Triggers: one-shot flags by name. A trigger with a transition moves to
    // its state at once and is used up; one without stays set until reset.
    void AddTriggerTransition(std::string_view triggerName, std::string_view stateName);
    void SetTrigger(std::string_view triggerName);
    void ResetTrigger(std::string_view triggerName);
    bool IsTriggerSet(std::string_view triggerName) const;

    // Holds the playing clip where it is until the next Play or CrossFade.
    void StopPlayback() { _playbackStopped = true; }
    bool IsPlaybackStopped() const { return _playbackStopped; }

    float speed = 1.0f;

    // Raised when the playing state's clip reaches its end: once for a clip
    // that does not loop, at every wrap for one that does.
    Event<const AnimatorStateInfo&> clipEnded;

    void Update() override;

private:
    struct State {
        int hash = 0;
        std::string name;
        float length = 0.0f;
        bool loop = false;
    };
    const State* Find(int hash) const;
    void Enter(int hash, float normalizedTime, float transition, const char* call);

    std::vector<State> _states;
    int _current = -1;  // index into _states
    float _normalizedTime = 0.0f;
    float _transitionLeft = 0.0f;  // seconds
    bool _endReported = false;
    bool _playbackStopped = false;
    std::vector<std::pair<int, int>> _triggerTransitions;  // trigger hash, state hash
    std::vector<int> _setTriggers;
};

}  // namespace engine
