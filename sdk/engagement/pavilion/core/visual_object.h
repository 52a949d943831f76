#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "sdk/engagement/pavilion/core/group.h"
#include "sdk/engagement/pavilion/core/transition_callback.h"
#include "sdk/engagement/pavilion/core/transition_data.h"

namespace engine {
class AnimationGraph;
class Animator;
}  // namespace engine

namespace bfn::pavilion {

// Where a state id leads.
struct StateInfo {
    Group* group = nullptr;
    State* state = nullptr;
};

// The look of one UI element as a blend of authored states, played through
// the element's animator. Its owner (the component wrapping it, a container
// or an updater) initialises it once and ticks it every frame with the
// frame's scaled delta; it has no frame hook of its own.
//
// While nothing moves, the animator is switched off, so idle UI costs no
// animation work.
class VisualObject : public engine::Behaviour {
public:
    VisualObject();
    ~VisualObject() override;

    std::vector<std::shared_ptr<Group>> groups;

    // Evaluates the graph on the next tick even if nothing moves.
    bool ForceAnimatorUpdate() const { return _forceAnimatorUpdate; }
    void SetForceAnimatorUpdate(bool value) { _forceAnimatorUpdate = value; }

    bool IsInitialized() const;

    // Builds the graph on the element's animator (adding one when the element
    // has none) and puts every group in its first state at once. A state id
    // used twice throws std::invalid_argument at the second one.
    void Initialize();
    // Does nothing before Initialize.
    void Tick(float deltaTime);
    // Completes everything queued, in steps of 120 seconds.
    void Skip();

    // The state of the id and its group, or false and two nulls.
    bool TryGetState(const std::string& stateId, State*& state, Group*& group) const;

    // Queue a transition built from its data on the group of the data's
    // state; an id that names no state throws std::out_of_range.
    void AddTransitionCrossFade(const TransitionDataCrossFade& data, bool instant, bool interrupt);
    void AddTransitionOneShot(const TransitionDataOneShot& data, bool instant, bool interrupt);
    void AddWait(const TransitionDataWait& data, bool instant, bool interrupt);
    void AddCallback(const TransitionCallback::Data& data, bool interrupt);

    // Appends every state's clip that is set and not listed yet, group by
    // group, for authoring tools.
    virtual void GetAnimationClips(std::vector<std::shared_ptr<engine::AnimationClip>>& results);

    void OnDestroy() override;

    // The most 120-second steps Skip takes on one group.
    static constexpr int kMaxSkipSteps = 1000;
    static constexpr float kSkipStep = 120.0f;

private:
    const StateInfo& Lookup(const std::string& stateId) const;
    std::string ElementName() const;

    engine::Ref<engine::Animator> _animator;
    std::unique_ptr<engine::AnimationGraph> _graph;
    std::unordered_map<std::string, StateInfo> _lookupTable;
    bool _forceAnimatorUpdate = false;
};

}  // namespace bfn::pavilion
