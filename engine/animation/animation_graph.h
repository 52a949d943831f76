#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/object.h"

namespace engine {

class Animator;
class SceneObject;

// Samples one clip at a time its owner sets. Evaluating the graph reads the
// time and never moves it: the owner decides how the clip runs (forward,
// backward, looping), frame by frame.
class AnimationClipPlayer {
public:
    explicit AnimationClipPlayer(std::shared_ptr<const AnimationClip> clip) : _clip(std::move(clip)) {}

    const std::shared_ptr<const AnimationClip>& clip() const { return _clip; }
    // The clip's length in seconds; 0 without a clip.
    float length() const { return _clip ? _clip->length : 0.0f; }

    double GetTime() const { return _time; }
    void SetTime(double time) { _time = time; }

private:
    std::shared_ptr<const AnimationClip> _clip;
    double _time = 0.0;
};

// Blends the clips of its inputs by their weights. Weights are not
// normalised: where they add up to less than 1, the rest of the blend is the
// property's resting value (see AnimationOutput), so a state at weight 0
// takes nothing away from the element.
class AnimationMixer {
public:
    explicit AnimationMixer(int inputCount);

    int inputCount() const { return static_cast<int>(_inputs.size()); }
    // The player connected to the input; none before AnimationGraph::Connect.
    // An index outside the inputs throws std::out_of_range, as do the others.
    AnimationClipPlayer* GetInput(int index) const;
    float GetInputWeight(int index) const;
    void SetInputWeight(int index, float weight);

private:
    friend class AnimationGraph;
    friend class AnimationOutput;
    struct Input {
        std::shared_ptr<AnimationClipPlayer> player;
        float weight = 0.0f;
    };
    Input& At(int index);
    const Input& At(int index) const;

    std::vector<Input> _inputs;
};

// Writes what its mixer blends to the element of an animator, and only while
// that animator is enabled: switching the animator off leaves the element as
// it was. Curves below the element reach their objects by path.
//
// A property's resting value is what the element held when this output first
// drove it; every input adds its weight times the distance from there to its
// clip's value, so inputs whose clip leaves a property alone keep it at rest.
class AnimationOutput {
public:
    AnimationOutput(std::string name, Animator* animator);

    const std::string& name() const { return _name; }
    // The animator it writes through; none once that animator is gone.
    Animator* animator() const;
    void SetSourceMixer(std::shared_ptr<AnimationMixer> mixer) { _source = std::move(mixer); }
    AnimationMixer* sourceMixer() const { return _source.get(); }

private:
    friend class AnimationGraph;
    void Apply();

    struct Rest {
        std::string path;
        AnimatedProperty property;
        float value;
    };
    struct Blend {
        SceneObject* target;
        AnimatedProperty property;
        float rest;
        float offset;  // the weighted distances from rest, summed
    };
    // Null when the target lacks what the property names.
    Blend* FindOrAddBlend(SceneObject& target, const AnimationClipCurve& curve);

    std::string _name;
    Ref<Animator> _animator;
    std::shared_ptr<AnimationMixer> _source;
    std::vector<Rest> _rests;
    std::vector<Blend> _blends;  // reused by every evaluation
};

// A graph of clip players feeding mixers feeding outputs, evaluated only by
// hand: the engine never advances or applies it on its own. Outputs apply in
// the order they were created, so a later one wins on a property two drive.
// Nodes are shared with their owners, so a node outlives a destroyed graph
// harmlessly: it just no longer takes part.
class AnimationGraph {
public:
    AnimationGraph() = default;
    AnimationGraph(const AnimationGraph&) = delete;
    AnimationGraph& operator=(const AnimationGraph&) = delete;

    std::shared_ptr<AnimationMixer> CreateMixer(int inputCount);
    std::shared_ptr<AnimationClipPlayer> CreateClipPlayer(std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<AnimationOutput> CreateOutput(std::string name, Animator* animator);
    // Makes the player the source of the mixer's input.
    void Connect(std::shared_ptr<AnimationClipPlayer> source, AnimationMixer& destination, int destinationInput);

    // Advances the graph's own clock and applies every output. Nothing once
    // destroyed.
    void Evaluate(float deltaTime);
    double time() const { return _time; }

    bool IsValid() const { return _valid; }
    // Lets go of every node; the graph is then invalid for good.
    void Destroy();

    const std::vector<std::shared_ptr<AnimationOutput>>& outputs() const { return _outputs; }

private:
    bool _valid = true;
    double _time = 0.0;
    std::vector<std::shared_ptr<AnimationClipPlayer>> _players;
    std::vector<std::shared_ptr<AnimationMixer>> _mixers;
    std::vector<std::shared_ptr<AnimationOutput>> _outputs;
};

}  // namespace engine
