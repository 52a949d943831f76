/*
 * Blends animation clips onto scene objects each time a graph is evaluated. The graph asks its
 * outputs in turn to apply; an output walks its mixer's inputs, samples each player's clip at the
 * time the owner set, and sums the weighted distances from rest. Only then does it write to the
 * objects. Resting values are kept between evaluations, while the blends are rebuilt in each one.
 */
#include "engine/animation/animation_graph.h"

#include <stdexcept>
#include <utility>

#include "engine/media/animator.h"
#include "engine/scene/scene_object.h"

namespace engine {

AnimationMixer::AnimationMixer(int inputCount) : _inputs(static_cast<std::size_t>(inputCount > 0 ? inputCount : 0)) {}

AnimationMixer::Input& AnimationMixer::At(int index) {
    // Connect and the accessors all come through here, so a bad index throws before anything is
    // read or changed.
    if (index < 0 || index >= inputCount())
        throw std::out_of_range("mixer input " + std::to_string(index) + " of " + std::to_string(inputCount()));
    return _inputs[static_cast<std::size_t>(index)];
}

const AnimationMixer::Input& AnimationMixer::At(int index) const {
    // Casting const away is sound because the other overload only checks the index and hands back
    // a reference.
    return const_cast<AnimationMixer*>(this)->At(index);
}

AnimationClipPlayer* AnimationMixer::GetInput(int index) const { return At(index).player.get(); }
float AnimationMixer::GetInputWeight(int index) const { return At(index).weight; }
void AnimationMixer::SetInputWeight(int index, float weight) { At(index).weight = weight; }

AnimationOutput::AnimationOutput(std::string name, Animator* animator) : _name(std::move(name)), _animator(animator) {}

Animator* AnimationOutput::animator() const { return _animator.Get(); }

AnimationOutput::Blend* AnimationOutput::FindOrAddBlend(SceneObject& target, const AnimationClipCurve& curve) {
    for (auto& blend : _blends)
        if (blend.target == &target && blend.property == curve.property) return &blend;
    float rest = 0.0f;
    bool known = false;
    // A known rest must not be read from the target again: after the first evaluation the target
    // holds a blended value, and taking that as rest would make the property drift.
    for (const auto& kept : _rests) {
        if (kept.path == curve.path && kept.property == curve.property) {
            rest = kept.value;
            known = true;
            break;
        }
    }
    if (!known) {
        if (!ReadAnimatedProperty(target, curve.property, rest)) return nullptr;
        _rests.push_back({curve.path, curve.property, rest});
    }
    _blends.push_back({&target, curve.property, rest, 0.0f});
    return &_blends.back();
}

void AnimationOutput::Apply() {
    Animator* animator = _animator.Get();
    if (!animator || !animator->enabled() || !_source) return;
    SceneObject* element = animator->sceneObject();
    if (!element) return;
    _blends.clear();
    // With a rest of 1, a clip at 3 with weight 0.5 adds 1 and a clip at 5 with weight 0.25 adds
    // 1, so 3 is written.
    for (const auto& input : _source->_inputs) {
        if (!input.player || !input.player->clip()) continue;
        const float time = static_cast<float>(input.player->GetTime());
        for (const auto& curve : input.player->clip()->curves) {
            SceneObject* target = curve.path.empty() ? element : element->Find(curve.path);
            if (!target) continue;
            Blend* blend = FindOrAddBlend(*target, curve);
            if (!blend) continue;
            blend->offset += input.weight * (curve.curve.Evaluate(time) - blend->rest);
        }
    }
    // Writing waits until every input is summed, as a first read of rest in the loop above must
    // not see a half-made blend.
    for (const auto& blend : _blends) WriteAnimatedProperty(*blend.target, blend.property, blend.rest + blend.offset);
}

std::shared_ptr<AnimationMixer> AnimationGraph::CreateMixer(int inputCount) {
    auto mixer = std::make_shared<AnimationMixer>(inputCount);
    if (_valid) _mixers.push_back(mixer);
    return mixer;
}

std::shared_ptr<AnimationClipPlayer> AnimationGraph::CreateClipPlayer(std::shared_ptr<const AnimationClip> clip) {
    auto player = std::make_shared<AnimationClipPlayer>(std::move(clip));
    if (_valid) _players.push_back(player);
    return player;
}

std::shared_ptr<AnimationOutput> AnimationGraph::CreateOutput(std::string name, Animator* animator) {
    auto output = std::make_shared<AnimationOutput>(std::move(name), animator);
    if (_valid) _outputs.push_back(output);
    return output;
}

void AnimationGraph::Connect(std::shared_ptr<AnimationClipPlayer> source, AnimationMixer& destination,
                             int destinationInput) {
    destination.At(destinationInput).player = std::move(source);
}

void AnimationGraph::Evaluate(float deltaTime) {
    if (!_valid) return;
    // Only the graph's clock moves; players keep the time their owners gave them.
    _time += deltaTime;
    for (const auto& output : _outputs) output->Apply();
}

void AnimationGraph::Destroy() {
    _valid = false;
    _outputs.clear();
    _mixers.clear();
    _players.clear();
}

}  // namespace engine
