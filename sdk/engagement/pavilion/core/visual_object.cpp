/*
 * Builds an animation graph from the authored groups and keeps a table from state id to state and
 * group, through which transitions find their queue. Initialize must come first, since it fills
 * that table and Tick does nothing without a valid graph. The Add methods only queue work; the
 * weights and clip times move when Tick or Skip runs the groups. Tick then evaluates the graph, or
 * switches the animator off when there is nothing to show.
 */
#include "sdk/engagement/pavilion/core/visual_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animation_graph.h"
#include "engine/media/animator.h"
#include "engine/scene/scene_object.h"
#include "sdk/engagement/pavilion/core/logger.h"
#include "sdk/engagement/pavilion/core/transition_cross_fade.h"
#include "sdk/engagement/pavilion/core/transition_one_shot.h"
#include "sdk/engagement/pavilion/core/transition_wait.h"

namespace bfn::pavilion {

VisualObject::VisualObject() = default;
VisualObject::~VisualObject() = default;

bool VisualObject::IsInitialized() const { return _graph && _graph->IsValid(); }

std::string VisualObject::ElementName() const { return sceneObject() ? sceneObject()->name() : std::string(); }

void VisualObject::Initialize() {
    // Initialising again starts over on a fresh graph.
    if (_graph) _graph->Destroy();
    engine::Animator* animator = sceneObject() ? sceneObject()->GetComponent<engine::Animator>() : nullptr;
    // A scene object without an animator is given one; the pointer stays null when there is no
    // scene object.
    if (!animator && sceneObject()) animator = sceneObject()->AddComponent<engine::Animator>();
    _animator = animator;
    _graph = std::make_unique<engine::AnimationGraph>();
    // The table holds raw pointers into the groups and states, so entries from an earlier run must
    // go before the groups are entered again. Replacing a group or state later calls for another
    // Initialize.
    _lookupTable.clear();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!groups[g]) continue;
        Group& group = *groups[g];
        group.Initialize(*_graph, animator);
        for (const auto& state : group.states) {
            if (!state) continue;
            // One id space covers all groups, because a step names just a state id and the group
            // is derived from it.
            if (!_lookupTable.emplace(state->id, StateInfo{&group, state.get()}).second)
                throw std::invalid_argument("State id '" + state->id + "' is used twice on VisualObject '" +
                                            ElementName() + "'");
        }
        if (group.states.empty() || !group.states.front()) {
            Logger::LogWarning("Group " + std::to_string(g) + " of VisualObject '" + ElementName() +
                               "' has no first state to start in");
            continue;
        }
        // The first state is brought in by a zero-length fade through the normal queue, so its
        // weight is set by the same path as later changes.
        TransitionSettingsCrossFade settings;
        settings.duration = 0.0f;
        AddTransitionCrossFade(TransitionDataCrossFade(group.states.front()->id, settings), true, true);
    }
    // Runs the fades just queued, so the first states carry full weight before the first real
    // frame.
    Tick(0.0f);
}

// One active group is enough to evaluate the whole graph. Evaluation comes after all groups have
// ticked, so it follows this frame's weights and clip times.
void VisualObject::Tick(float deltaTime) {
    if (!IsInitialized()) return;
    bool update = _forceAnimatorUpdate;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!groups[g]) continue;
        bool active = false;
        groups[g]->Tick(deltaTime, active);
        update = update || active;
    }
    engine::Animator* animator = _animator.Get();
    if (update) {
        if (animator) animator->SetEnabled(true);
        _graph->Evaluate(deltaTime);
    } else if (!_forceAnimatorUpdate && animator) {
        // With no group active and no forced update the look is at rest, so the animator is
        // switched off; a later Tick with something to do enables it again.
        animator->SetEnabled(false);
    }
    _forceAnimatorUpdate = false;
}

// Runs the queues forward in large steps instead of clearing them, so callbacks on the way are
// still called and states end up where their transitions lead. Groups are handled one after
// another, each with its own step limit.
void VisualObject::Skip() {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!groups[g]) continue;
        Group& group = *groups[g];
        // A sequence that replays itself from its own completion never lets
        // its queue run dry: stop after a bounded number of steps.
        int steps = 0;
        while (group.HasPendingTransitions()) {
            if (steps == kMaxSkipSteps) {
                Logger::LogWarning("Skip stopped after " + std::to_string(kMaxSkipSteps) + " steps on " +
                                   ElementName());
                break;
            }
            bool active = false;
            group.Tick(kSkipStep, active);
            ++steps;
        }
    }
    // The graph has not been evaluated here, so the next Tick is made to do it even if every group
    // reports itself idle by then.
    _forceAnimatorUpdate = true;
}

// An unknown id is an ordinary answer here, with both outputs set to null; Lookup is the variant
// that throws.
bool VisualObject::TryGetState(const std::string& stateId, State*& state, Group*& group) const {
    const auto found = _lookupTable.find(stateId);
    if (found == _lookupTable.end()) {
        state = nullptr;
        group = nullptr;
        return false;
    }
    state = found->second.state;
    group = found->second.group;
    return true;
}

// The returned reference points into the table, so it must not be kept across an Initialize.
const StateInfo& VisualObject::Lookup(const std::string& stateId) const {
    const auto found = _lookupTable.find(stateId);
    if (found == _lookupTable.end())
        throw std::out_of_range("No state '" + stateId + "' on VisualObject '" + ElementName() + "'");
    return found->second;
}

void VisualObject::AddTransitionCrossFade(const TransitionDataCrossFade& data, bool instant, bool interrupt) {
    const StateInfo& info = Lookup(data.Id());
    const TransitionSettingsCrossFade& settings = data.Settings();
    // With a duration of 0 the fade sets full weight and completes in its Begin. The duration is
    // read at queueing, so changing a shared asset afterwards does not alter a fade already
    // waiting.
    const float duration = instant ? 0.0f : settings.duration;
    std::shared_ptr<Transition> transition;
    if (settings.mode == TransitionSettingsCrossFade::Mode::Curve)
        transition = std::make_shared<TransitionCrossFade>(*info.group, *info.state, duration, settings.animationCurve,
                                                           settings.restartAnimation);
    else
        transition = std::make_shared<TransitionCrossFade>(*info.group, *info.state, duration, settings.easeType,
                                                           settings.restartAnimation);
    info.group->SetTransition(std::move(transition), interrupt);
}

// A one-shot plays to its exit time even when instant is asked for. Its constructor reads the clip
// length now, not when the queue reaches it.
void VisualObject::AddTransitionOneShot(const TransitionDataOneShot& data, bool /*instant*/, bool interrupt) {
    const StateInfo& info = Lookup(data.Id());
    info.group->SetTransition(std::make_shared<TransitionOneShot>(*info.group, *info.state, data.Settings().exitTime),
                              interrupt);
}

// The state id serves only to pick the queue that is held; the state itself is not touched. The
// wait keeps its full duration even when instant is set.
void VisualObject::AddWait(const TransitionDataWait& data, bool /*instant*/, bool interrupt) {
    const StateInfo& info = Lookup(data.Id());
    info.group->SetTransition(std::make_shared<TransitionWait>(data.Settings().duration), interrupt);
}

void VisualObject::AddCallback(const TransitionCallback::Data& data, bool interrupt) {
    const StateInfo& info = Lookup(data.Id());
    info.group->SetTransition(std::make_shared<TransitionCallback>(data.Callback()), interrupt);
}

// Appends to what the caller passes in, so one list can gather clips from several visual objects.
// Clips are compared by pointer: two states sharing a clip add it once.
void VisualObject::GetAnimationClips(std::vector<std::shared_ptr<engine::AnimationClip>>& results) {
    for (const auto& group : groups) {
        if (!group) continue;
        for (const auto& state : group->states) {
            if (!state || !state->animationClip) continue;
            if (std::find(results.begin(), results.end(), state->animationClip) == results.end())
                results.push_back(state->animationClip);
        }
    }
}

// Clearing a queue releases its callbacks, and a sequence run whose last callback goes this way
// calls its end hooks from here. Groups that were never initialized have no sequencer and are
// passed over.
void VisualObject::OnDestroy() {
    // What is still queued ends with the element, so that nothing waiting
    // on it (an awaited close of a screen, say) waits for good.
    for (const auto& group : groups)
        if (group && group->sequencer()) group->sequencer()->Clear();
    if (_graph && _graph->IsValid()) _graph->Destroy();
}

}  // namespace bfn::pavilion
