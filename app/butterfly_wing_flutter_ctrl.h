#pragma once

#include "engine/media/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst::app {

// Draws a body's animator states on its wings: they beat by narrowing and
// widening, fast in flight, slowly at rest, in a quick shiver while the
// tile is about to clear.
class ButterflyWingFlutterCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> wings;

    // Beats per second and the narrowest width for a state's name.
    static float BeatsPerSecond(const engine::AnimatorStateInfo& state);
    static float NarrowestWidth(const engine::AnimatorStateInfo& state);

protected:
    void LateUpdate() override;

private:
    float _phase = 0.0f;
};

}  // namespace lexiburst::app
