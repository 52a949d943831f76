/*
 * Connects a clip's animated properties to the live values of a scene object. Reading and writing
 * share one lookup, which turns a property into the address of its float; the active flag has no
 * such float, so both handle it before the lookup. Clips gather their curves here too, one for
 * each pair of path and property.
 */
#include "engine/animation/animation_clip.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

// Gives null for a property that is not a colour channel.
float* ColorChannel(Color& color, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::GraphicColorR: return &color.r;
        case AnimatedProperty::GraphicColorG: return &color.g;
        case AnimatedProperty::GraphicColorB: return &color.b;
        case AnimatedProperty::GraphicColorA: return &color.a;
        default: return nullptr;
    }
}

// The float the property lives in, for the properties that are plain floats.
float* Slot(SceneObject& object, AnimatedProperty property) {
    Transform& transform = object.transform();
    switch (property) {
        case AnimatedProperty::LocalScaleX: return &transform.localScale.x;
        case AnimatedProperty::LocalScaleY: return &transform.localScale.y;
        case AnimatedProperty::LocalScaleZ: return &transform.localScale.z;
        case AnimatedProperty::LocalPositionX: return &transform.localPosition.x;
        case AnimatedProperty::LocalPositionY: return &transform.localPosition.y;
        case AnimatedProperty::LocalPositionZ: return &transform.localPosition.z;
        case AnimatedProperty::CanvasGroupAlpha: {
            auto* group = object.GetComponent<CanvasGroup>();
            // An object without the component yields null, which the reader reports as false and
            // the writer skips.
            return group ? &group->alpha : nullptr;
        }
        case AnimatedProperty::GraphicColorR:
        case AnimatedProperty::GraphicColorG:
        case AnimatedProperty::GraphicColorB:
        case AnimatedProperty::GraphicColorA: {
            auto* graphic = object.GetComponent<Graphic>();
            return graphic ? ColorChannel(graphic->color, property) : nullptr;
        }
        case AnimatedProperty::IsActive: return nullptr;
    }
    // Each enumerator returns above, so only a value outside the enumeration gets here.
    return nullptr;
}

}  // namespace

bool ReadAnimatedProperty(const SceneObject& object, AnimatedProperty property, float& value) {
    if (property == AnimatedProperty::IsActive) {
        value = object.activeSelf() ? 1.0f : 0.0f;
        return true;
    }
    // Reading goes through the same slots as writing; nothing is changed.
    const float* slot = Slot(const_cast<SceneObject&>(object), property);
    // On failure the caller's value keeps what it held.
    if (!slot) return false;
    value = *slot;
    return true;
}

void WriteAnimatedProperty(SceneObject& object, AnimatedProperty property, float value) {
    if (property == AnimatedProperty::IsActive) {
        // A curve gliding from 0 to 1 switches the object on at 0.5; at 0.49 it is still off.
        const bool active = value >= 0.5f;
        // SetActive runs only on a change, not at each sample of a steady curve.
        if (object.activeSelf() != active) object.SetActive(active);
        return;
    }
    if (float* slot = Slot(object, property)) *slot = value;
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    // A replaced curve keeps its place in the list. The clip's length stays as it is, however long
    // the new curve runs.
    for (auto& existing : curves) {
        if (existing.path == path && existing.property == property) {
            existing.curve = std::move(curve);
            return;
        }
    }
    curves.push_back({std::move(path), property, std::move(curve)});
}

}  // namespace engine
