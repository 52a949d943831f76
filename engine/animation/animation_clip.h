#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/animation_curve.h"

namespace engine {

class SceneObject;

// What a curve of a clip drives on a UI element. Colours and vectors are
// driven one component at a time, so a clip may animate only the alpha of a
// colour or only the y of a scale.
enum class AnimatedProperty {
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    CanvasGroupAlpha,  // of the object's CanvasGroup
    GraphicColorR,     // of the object's first Graphic
    GraphicColorG,
    GraphicColorB,
    GraphicColorA,
    IsActive,          // the object's own active flag: on from 0.5 up
};

// The property's value on the object, when the object has what it names.
bool ReadAnimatedProperty(const SceneObject& object, AnimatedProperty property, float& value);
// Writes the value; an object without what the property names is left alone.
void WriteAnimatedProperty(SceneObject& object, AnimatedProperty property, float value);

// One curve of a clip and what it drives: the property of the object at
// `path` below the animated element ("" for the element itself, "Child/Icon"
// for a descendant), keyed over the clip's seconds.
struct AnimationClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalScaleX;
    AnimationCurve curve;
};

// A keyframed look or motion of a UI element, shared by everything that plays
// it. A legacy clip belongs to an older animation system; the mixing graph
// still plays it, but tools that need the current kind may refuse it.
struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds
    bool legacy = false;
    std::vector<AnimationClipCurve> curves;

    // Adds a curve, or replaces the one already bound to the same path and
    // property.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
};

}  // namespace engine
