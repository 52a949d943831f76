/*
 * Once a frame, LateUpdate takes the animator's state on layer 0, advances a phase at that state's
 * beat rate and sets the wings' horizontal scale between the state's narrowest width and 1.
 */
#include "app/butterfly_wing_flutter_ctrl.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/core/time.h"

namespace lexiburst::app {

float ButterflyWingFlutterCtrl::BeatsPerSecond(const engine::AnimatorStateInfo& state) {
    const std::string_view name = state.name;
    if (name == "Butterfly_FlapLoop") return 7.0f;
    if (name == "Butterfly_Launching" || name == "Butterfly_Landing") return 4.0f;
    if (name.starts_with("Butterfly_SelectedFlutter")) return 11.0f;
    if (name == "Butterfly_Idle") return 0.6f;
    return 1.5f;  // the random idles: a stretch of the wings
}

float ButterflyWingFlutterCtrl::NarrowestWidth(const engine::AnimatorStateInfo& state) {
    const std::string_view name = state.name;
    if (name == "Butterfly_FlapLoop") return 0.15f;
    if (name.starts_with("Butterfly_SelectedFlutter")) return 0.75f;
    if (name == "Butterfly_Idle") return 0.85f;
    return 0.45f;
}

void ButterflyWingFlutterCtrl::LateUpdate() {
    engine::SceneObject* beating = wings.Get();
    const engine::Animator* playing = animator.Get();
    if (!beating || !playing) return;
    const engine::AnimatorStateInfo state = playing->GetCurrentAnimatorStateInfo(0);
    // Adding to a kept phase, rather than deriving it from total time, avoids a jump when the
    // state changes the rate; fmod keeps it below 1.
    _phase = std::fmod(_phase + engine::Time::deltaTime * BeatsPerSecond(state), 1.0f);
    // Phase 0 is fully open and 0.5 narrowest: Butterfly_FlapLoop goes from 1 to 0.15, passing
    // 0.575 at phase 0.25.
    const float open = 0.5f + 0.5f * std::cos(_phase * 2.0f * std::numbers::pi_v<float>);
    const float narrowest = NarrowestWidth(state);
    beating->transform().localScale.x = narrowest + (1.0f - narrowest) * open;
}

}  // namespace lexiburst::app
