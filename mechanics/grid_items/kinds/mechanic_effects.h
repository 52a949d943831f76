#pragma once

#include "mechanics/model/mechanic_type.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace lexiburst {

// What the mechanic kinds share when they show a change: an effect copied
// under the HUD's effect layer, and an apple flying to its mission.
struct MechanicEffects {
    // A copy of the template under the "GameVfxParent" element, placed at the
    // point with local z 0 and playing; null (nothing made) without the
    // template or the element.
    static engine::ParticleSystem* Play(const engine::ParticleSystem* effectTemplate, const engine::Transform& at);
    // Whether the effect layer is there to play an effect in.
    static bool HasParent();

    // Sends an apple (Apple) or a letter apple (LetterApple) from `from` to
    // the HUD element of the first open mission of the kind; nothing without
    // a start, an open mission or its registered element.
    static void SendAppleIndicator(MechanicType kind, const engine::Transform* from);
};

}  // namespace lexiburst
