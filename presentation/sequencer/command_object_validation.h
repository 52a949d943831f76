#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "foundation/widgets/widget_errors.h"
#include "presentation/sequencer/sequencer_target.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Text;
struct Transform;
}  // namespace engine

namespace lexiburst {

class SequencerCtrl;

// The name a missing component is reported by.
template <typename T>
struct CommandComponentKind;
template <> struct CommandComponentKind<engine::RectTransform> { static constexpr std::string_view Name = "RectTransform"; };
template <> struct CommandComponentKind<engine::ParticleSystem> { static constexpr std::string_view Name = "ParticleSystem"; };
template <> struct CommandComponentKind<engine::CanvasGroup> { static constexpr std::string_view Name = "CanvasGroup"; };
template <> struct CommandComponentKind<engine::Text> { static constexpr std::string_view Name = "Text"; };
template <> struct CommandComponentKind<engine::Image> { static constexpr std::string_view Name = "Image"; };
template <> struct CommandComponentKind<engine::SpriteRenderer> { static constexpr std::string_view Name = "SpriteRenderer"; };
template <> struct CommandComponentKind<engine::Animator> { static constexpr std::string_view Name = "Animator"; };
template <> struct CommandComponentKind<SequencerCtrl> { static constexpr std::string_view Name = "SequencerCtrl"; };

// What the sequencer's commands (and widgets that drive the same objects)
// make of the targets they are given. A target that does not fit throws,
// and the sequencer skips the step.
struct CommandObjectValidation {
    static constexpr std::string_view MissingReferenceText = "Missing reference to a target object";
    static constexpr std::string_view NotASceneObjectText = "The target object is not a scene object";

    // The target as a scene object. Throws MissingReferenceError when nothing
    // is set or it was destroyed, InvalidCastError when it is a component or
    // an asset.
    static engine::SceneObject& ValidateTargetObject(const SequencerTarget& target);

    // The component of that kind on the scene object; throws
    // MissingComponentError ("<name> is missing a <kind> component") without one.
    template <typename T>
    static T& GetComponentFromObject(engine::SceneObject& sceneObject) {
        T* component = sceneObject.GetComponent<T>();
        if (!component)
            throw MissingComponentError(sceneObject.name() + " is missing a " +
                                        std::string(CommandComponentKind<T>::Name) + " component");
        return *component;
    }

    static engine::RectTransform& GetRectTransformFromObject(const SequencerTarget& target);
    // Every scene object has a transform: only the object is checked.
    static engine::Transform& GetTransformFromObject(const SequencerTarget& target);
    static engine::ParticleSystem& GetParticleSystemFromObject(const SequencerTarget& target);
    static engine::CanvasGroup& GetCanvasGroupFromObject(const SequencerTarget& target);
    static engine::Text& GetTmpTextFromObject(const SequencerTarget& target);
    static engine::Image& GetImageFromObject(const SequencerTarget& target);
    static engine::SpriteRenderer& GetSpriteFromObject(const SequencerTarget& target);
    static engine::Animator& GetAnimatorFromObject(const SequencerTarget& target);
    static SequencerCtrl& GetSequencerCtrlFromObject(const SequencerTarget& target);

private:
    template <typename T>
    static T& Fetch(const SequencerTarget& target) {
        return GetComponentFromObject<T>(ValidateTargetObject(target));
    }
};

}  // namespace lexiburst
