#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/core/visual_object.h"

namespace lexiburst::test {

// Small Pavilion scenes in a few lines: clips of a key or two, states,
// groups, and an element whose visual object is ticked every frame.
namespace pavilion {

// A clip of the given length that moves one property from `from` to `to`.
inline std::shared_ptr<engine::AnimationClip> Clip(std::string name, float length,
                                                   engine::AnimatedProperty property, float from, float to,
                                                   std::string path = {}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->SetCurve(std::move(path), property,
                   engine::AnimationCurve::Linear(0.0f, from, length > 0.0f ? length : 1.0f, to));
    return clip;
}

// A clip that holds the canvas group's alpha at one value.
inline std::shared_ptr<engine::AnimationClip> AlphaClip(std::string name, float alpha, float length = 1.0f) {
    return Clip(std::move(name), length, engine::AnimatedProperty::CanvasGroupAlpha, alpha, alpha);
}

inline std::shared_ptr<bfn::pavilion::State> MakeState(
    std::string id, std::shared_ptr<engine::AnimationClip> clip,
    bfn::pavilion::PlaybackMode mode = bfn::pavilion::PlaybackMode::Hold, bool reverse = false) {
    auto state = std::make_shared<bfn::pavilion::State>();
    state->id = std::move(id);
    state->animationClip = std::move(clip);
    state->playbackMode = mode;
    state->reversePlayback = reverse;
    return state;
}

inline std::shared_ptr<bfn::pavilion::Group> MakeGroup(std::vector<std::shared_ptr<bfn::pavilion::State>> states,
                                                       bool unlinked = false) {
    auto group = std::make_shared<bfn::pavilion::Group>();
    group->states = std::move(states);
    group->isUnlinked = unlinked;
    return group;
}

// Ticks a visual object by the frame's scaled delta, as its owner would.
class VisualObjectTicker : public engine::Behaviour {
public:
    engine::Ref<bfn::pavilion::VisualObject> visualObject;
    void Update() override {
        if (auto* target = visualObject.Get()) target->Tick(engine::Time::deltaTime);
    }
};

// Runs a tick function every frame by the frame's scaled delta: the owner of
// a component under test.
class Ticker : public engine::Behaviour {
public:
    std::function<void(float)> tick;
    void Update() override {
        if (tick) tick(engine::Time::deltaTime);
    }
};

// A sequence of one cross-fade to a state.
inline bfn::pavilion::Sequence FadeSequence(std::string stateId, float duration = 0.25f) {
    bfn::pavilion::TransitionSettingsCrossFade settings;
    settings.duration = duration;
    bfn::pavilion::Sequence sequence;
    sequence.transitionData.push_back(
        std::make_shared<bfn::pavilion::TransitionDataCrossFade>(std::move(stateId), settings));
    return sequence;
}

// An element with a canvas group and a visual object of the given groups,
// not yet initialised; with `ticked`, a ticker drives it every frame.
struct Element {
    engine::SceneObject* object = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    bfn::pavilion::VisualObject* visualObject = nullptr;
    VisualObjectTicker* ticker = nullptr;
};

inline Element MakeElement(std::string name, std::vector<std::shared_ptr<bfn::pavilion::Group>> groups,
                           bool ticked = true, engine::SceneObject* parent = nullptr) {
    Element element;
    element.object = engine::CreateUIObject(std::move(name), parent);
    element.canvasGroup = element.object->AddComponent<engine::CanvasGroup>();
    element.visualObject = element.object->AddComponent<bfn::pavilion::VisualObject>();
    element.visualObject->groups = std::move(groups);
    if (ticked) {
        element.ticker = element.object->AddComponent<VisualObjectTicker>();
        element.ticker->visualObject = element.visualObject;
    }
    return element;
}

// An element whose visual object has one group per list of state ids (the
// first id of each its resting state, clips left empty), a hit area of
// 300 x 300 at its parent's centre, and a component of type T ticked every
// frame unless `ticked` is false (a container's children), not yet
// initialised.
template <typename T>
struct ComponentElement {
    Element element;
    T* component = nullptr;
    std::shared_ptr<bfn::pavilion::Group> group(std::size_t index) const {
        return element.visualObject->groups.at(index);
    }
    float Weight(const std::string& stateId) const {
        bfn::pavilion::State* state = nullptr;
        bfn::pavilion::Group* owner = nullptr;
        return element.visualObject->TryGetState(stateId, state, owner) ? state->Weight() : -1.0f;
    }
};

template <typename T>
ComponentElement<T> MakeComponentElement(std::string name, const std::vector<std::vector<std::string>>& groups,
                                         engine::SceneObject* parent = nullptr, bool ticked = true) {
    std::vector<std::shared_ptr<bfn::pavilion::Group>> made;
    for (const auto& ids : groups) {
        std::vector<std::shared_ptr<bfn::pavilion::State>> states;
        for (const auto& id : ids) states.push_back(MakeState(id, nullptr));
        made.push_back(MakeGroup(std::move(states)));
    }
    ComponentElement<T> result;
    result.element = MakeElement(std::move(name), std::move(made), false, parent);
    result.element.object->template GetComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 300.0f});
    result.element.object->template AddComponent<engine::Image>();
    result.component = result.element.object->template AddComponent<T>();
    if (ticked) {
        auto* ticker = result.element.object->template AddComponent<Ticker>();
        T* component = result.component;
        ticker->tick = [component](float deltaTime) { component->Tick(deltaTime); };
    }
    return result;
}

}  // namespace pavilion
}  // namespace lexiburst::test
