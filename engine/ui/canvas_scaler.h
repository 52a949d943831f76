#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sizes the root canvas on its own object: in ConstantPixelSize a canvas
// unit is scaleFactor pixels; in ScaleWithScreenSize the canvas is laid out
// for referenceResolution and scaled to the screen, matching the width
// (matchWidthOrHeight 0), the height (1) or a blend of both, so every panel
// and text keeps its proportion whatever the window's size and aspect.
class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // Pixels per canvas unit on a screen of that size.
    float ScaleFactorFor(Vector2 screen) const;
};

// The game's UI is authored for a 1080 x 1920 portrait phone, matching width
// and height half and half. Scripted positions speak in the same units, so a
// script written once lands on the same widgets at any window size.
struct ReferenceResolution {
    static constexpr Vector2 Size{1080.0f, 1920.0f};
    static constexpr float Match = 0.5f;

    // Pixels per reference unit on a screen of that size.
    static float ScaleFor(Vector2 screen);
    // A point in reference units, from the top-left corner of the screen, as
    // screen pixels from the bottom-left corner (on the current Screen).
    static Vector2 ToScreen(Vector2 reference);
    // Sets the scaler up for the reference resolution.
    static void Apply(CanvasScaler& scaler);
};

}  // namespace engine
