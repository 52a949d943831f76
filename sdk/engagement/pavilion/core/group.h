#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/engagement/pavilion/core/sequencer.h"
#include "sdk/engagement/pavilion/core/state.h"

namespace engine {
class AnimationGraph;
class AnimationMixer;
class Animator;
}  // namespace engine

namespace bfn::pavilion {

// States that blend on one mixer of the visual object's graph, with the
// queue of transitions that moves between them. A linked group keeps its
// weights summing to one; an unlinked one lets each state weigh on its own.
class Group {
public:
    bool isUnlinked = false;
    // A state's position is its input on the mixer.
    std::vector<std::shared_ptr<State>> states;

    // Builds the group's mixer, its clip players and its output "Visual
    // State" on the animator.
    void Initialize(engine::AnimationGraph& graph, engine::Animator* animator);

    // Moves every state's clip time by the frame, under its playback mode,
    // then runs the queue. isActive: something is queued or some clip is
    // inside its length.
    void Tick(float deltaTime, bool& isActive);

    bool HasPendingTransitions() const { return _sequencer && _sequencer->Count() > 0; }
    // Queues the transition; interrupt drops what was queued first.
    void SetTransition(std::shared_ptr<Transition> transition, bool interrupt);

    // Sets the state's weight; a linked group scales the others to fill the
    // rest, unless they all weigh nothing.
    void SetWeight(State& target, float value);
    // Puts the clip at a fraction (clamped to 0..1) of its length.
    void SetAnimationTime(State& target, float value);
    float GetAnimationLength(const State& target) const;
    // The clip time as a fraction of the clip length, unwrapped; 0 for a clip
    // without length.
    float GetAnimationTime(const State& target) const;
    // The same within one play of the clip.
    float GetAnimationTimeRelative(const State& target) const;

    // None before Initialize.
    Sequencer* sequencer() const { return _sequencer.get(); }
    engine::AnimationMixer* mixer() const { return _mixer.get(); }

private:
    // The first position of the state in `states`; a state of another group
    // throws std::invalid_argument.
    int IndexOf(const State& target) const;

    std::unique_ptr<Sequencer> _sequencer;
    std::shared_ptr<engine::AnimationMixer> _mixer;
    std::string _elementName;      // for the log
    bool _passBoundLogged = false;  // the sequencer bound is reported once
};

}  // namespace bfn::pavilion
