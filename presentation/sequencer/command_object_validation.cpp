/*
 * Turns a sequencer target into the scene object or component a command needs, or throws an error
 * that says what is wrong. The typed getters share one path: the target is checked first, then the
 * component is looked up on it. They are defined here because the header only forward-declares the
 * component types, while the lookup needs the full ones.
 */
#include "presentation/sequencer/command_object_validation.h"

#include "engine/media/animator.h"
#include "engine/media/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

engine::SceneObject& CommandObjectValidation::ValidateTargetObject(const SequencerTarget& target) {
    // Checked before the cast: a null pointer would also fail the cast, and an empty target would
    // then be reported as being of the wrong kind.
    if (!target.IsSet()) throw MissingReferenceError(std::string(MissingReferenceText));
    auto* sceneObject = dynamic_cast<engine::SceneObject*>(target.Get());
    if (!sceneObject) throw InvalidCastError(std::string(NotASceneObjectText));
    return *sceneObject;
}

engine::RectTransform& CommandObjectValidation::GetRectTransformFromObject(const SequencerTarget& target) {
    return Fetch<engine::RectTransform>(target);
}

// Skips the component lookup, so the errors thrown here are only those about the target itself.
engine::Transform& CommandObjectValidation::GetTransformFromObject(const SequencerTarget& target) {
    return ValidateTargetObject(target).transform();
}

engine::ParticleSystem& CommandObjectValidation::GetParticleSystemFromObject(const SequencerTarget& target) {
    return Fetch<engine::ParticleSystem>(target);
}

engine::CanvasGroup& CommandObjectValidation::GetCanvasGroupFromObject(const SequencerTarget& target) {
    return Fetch<engine::CanvasGroup>(target);
}

engine::Text& CommandObjectValidation::GetTmpTextFromObject(const SequencerTarget& target) {
    return Fetch<engine::Text>(target);
}

engine::Image& CommandObjectValidation::GetImageFromObject(const SequencerTarget& target) {
    return Fetch<engine::Image>(target);
}

engine::SpriteRenderer& CommandObjectValidation::GetSpriteFromObject(const SequencerTarget& target) {
    return Fetch<engine::SpriteRenderer>(target);
}

engine::Animator& CommandObjectValidation::GetAnimatorFromObject(const SequencerTarget& target) {
    return Fetch<engine::Animator>(target);
}

SequencerCtrl& CommandObjectValidation::GetSequencerCtrlFromObject(const SequencerTarget& target) {
    return Fetch<SequencerCtrl>(target);
}

}  // namespace lexiburst
