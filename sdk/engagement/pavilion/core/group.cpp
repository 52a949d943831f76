/*
 * Plays the states of a group as clips on an animation mixer and controls their weights and times.
 * Initialize ties state i to mixer input i, and later methods rely on that match, so the states
 * must keep their order and number afterwards. Tick moves the clips on, then the sequencer with
 * its queued transitions, and reports whether the group is still active.
 */
#include "sdk/engagement/pavilion/core/group.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/animation_graph.h"
#include "engine/media/animator.h"
#include "engine/scene/scene_object.h"
#include "sdk/engagement/pavilion/core/logger.h"

namespace bfn::pavilion {

void Group::Initialize(engine::AnimationGraph& graph, engine::Animator* animator) {
    // A fresh sequencer replaces an earlier one, along with whatever is queued in it.
    _sequencer = std::make_unique<Sequencer>();
    _mixer = graph.CreateMixer(static_cast<int>(states.size()));
    graph.CreateOutput("Visual State", animator)->SetSourceMixer(_mixer);
    _elementName = animator && animator->sceneObject() ? animator->sceneObject()->name() : std::string();
    for (std::size_t i = 0; i < states.size(); ++i) {
        // A null state still takes up its index, so the ones after it keep theirs. A legacy clip
        // is reported but connected all the same.
        const auto& clip = states[i] ? states[i]->animationClip : nullptr;
        if (clip && clip->legacy)
            Logger::LogError("AnimationClip '" + clip->name + "' assigned to VisualObject '" + _elementName +
                             "' is marked as Legacy. This is not supported in Pavilion. Please uncheck 'Legacy' in "
                             "the AnimationClip's debug inspector.");
        graph.Connect(graph.CreateClipPlayer(clip), *_mixer, static_cast<int>(i));
    }
}

void Group::Tick(float deltaTime, bool& isActive) {
    isActive = HasPendingTransitions();
    if (!_mixer) return;
    for (std::size_t i = 0; i < states.size(); ++i) {
        State* state = states[i].get();
        engine::AnimationClipPlayer* player = _mixer->GetInput(static_cast<int>(i));
        if (!state || !player) continue;
        const double length = player->length();
        double t = player->GetTime();
        t = state->reversePlayback ? t - deltaTime : t + deltaTime;
        // fmod needs a length above 0. Without one the time simply runs on and does not keep the
        // group active.
        if (length > 0.0) {
            const double r = std::fmod(t, length);  // truncated: the sign of t
            switch (state->playbackMode) {
                case PlaybackMode::PingPong:
                    // Turning round at either end stays inside the clip.
                    if (t > length) {
                        // With length 2, t = 2.3 leaves r = 0.3 and becomes 1.7, running
                        // backwards; t = -0.3 becomes 0.3, running forwards.
                        state->reversePlayback = true;
                        t = length - r;
                    } else if (t < 0.0) {
                        state->reversePlayback = false;
                        t = -r;
                    }
                    break;
                // With length 2, t = 2.3 becomes 0.3 and t = -0.3 becomes 1.7.
                case PlaybackMode::Loop:
                    // Passing 0 backwards goes on from the far end, r short of it.
                    if (t > length) t = r;
                    else if (t < 0.0) t = length + r;
                    break;
                case PlaybackMode::Hold: t = std::clamp(t, 0.0, length); break;
            }
            // A clip resting exactly at either end does not keep the group active; one in between
            // does, whatever its weight.
            if (t != 0.0 && std::abs(t) < length) isActive = true;
        }
        player->SetTime(t);
    }
    // The sequencer's Tick must stay on the left of the condition: behind the flag it would stop
    // running once the warning was logged.
    if (!_sequencer->Tick(deltaTime) && !_passBoundLogged) {
        _passBoundLogged = true;
        Logger::LogWarning("A transition queue on " + _elementName + " completed " +
                           std::to_string(Sequencer::kMaxTransitionsPerPass) +
                           " transitions in one frame; the rest runs on the next frames");
    }
}

void Group::SetTransition(std::shared_ptr<Transition> transition, bool interrupt) {
    if (!_sequencer) _sequencer = std::make_unique<Sequencer>();
    // Cleared before the new transition is added, which would otherwise be dropped too.
    if (interrupt) _sequencer->Clear();
    _sequencer->Add(std::move(transition));
}

int Group::IndexOf(const State& target) const {
    // Compares addresses, not ids, so an equal copy of a state is refused.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].get() == &target) return static_cast<int>(i);
    throw std::invalid_argument("State '" + target.id + "' is not a state of this group");
}

void Group::SetWeight(State& target, float value) {
    const int index = IndexOf(target);
    if (!isUnlinked) {
        float others = 0.0f;
        for (std::size_t i = 0; i < states.size(); ++i)
            if (static_cast<int>(i) != index && states[i]) others += states[i]->Weight();
        // The others share what the target leaves, in their old proportions: with 0.3 and 0.1
        // beside a target set to 0.8, scale is 0.2 / 0.4 = 0.5 and they become 0.15 and 0.05. If
        // they are all 0 there is no proportion to keep, and they stay 0.
        if (others != 0.0f) {
            const float scale = (1.0f - value) / others;
            for (std::size_t i = 0; i < states.size(); ++i) {
                if (static_cast<int>(i) == index || !states[i]) continue;
                states[i]->SetWeight(states[i]->Weight() * scale);
                if (_mixer) _mixer->SetInputWeight(static_cast<int>(i), states[i]->Weight());
            }
        }
    }
    target.SetWeight(value);
    if (_mixer) _mixer->SetInputWeight(index, value);
}

void Group::SetAnimationTime(State& target, float value) {
    const int index = IndexOf(target);
    if (!_mixer) return;
    // value is a fraction of the clip: 0.25 of a 4 second clip sets 1 second.
    if (auto* player = _mixer->GetInput(index))
        player->SetTime(static_cast<double>(std::clamp(value, 0.0f, 1.0f)) * player->length());
}

float Group::GetAnimationLength(const State& target) const {
    const int index = IndexOf(target);
    const auto* player = _mixer ? _mixer->GetInput(index) : nullptr;
    return player ? player->length() : 0.0f;
}

// The played fraction without wrapping, so a clip held at its end reads 1. Without a player or a
// length it is 0, which also avoids dividing by zero.
float Group::GetAnimationTime(const State& target) const {
    const int index = IndexOf(target);
    const auto* player = _mixer ? _mixer->GetInput(index) : nullptr;
    if (!player || player->length() <= 0.0f) return 0.0f;
    return static_cast<float>(player->GetTime() / player->length());
}

float Group::GetAnimationTimeRelative(const State& target) const {
    const int index = IndexOf(target);
    const auto* player = _mixer ? _mixer->GetInput(index) : nullptr;
    if (!player || player->length() <= 0.0f) return 0.0f;
    const double length = player->length();
    // Wrapped into one pass of the clip, so a time equal to the length reads 0 where
    // GetAnimationTime gives 1.
    return static_cast<float>(std::fmod(player->GetTime(), length) / length);
}

}  // namespace bfn::pavilion
