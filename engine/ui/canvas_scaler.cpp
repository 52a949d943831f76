#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"

namespace engine {

namespace {

float ScaleWithScreenSize(Vector2 screen, Vector2 reference, float matchWidthOrHeight) {
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    // Blending in log space keeps a window twice as wide and half as tall at
    // the reference scale when matching half and half.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float widthLog = std::log2(screen.x / reference.x);
    const float heightLog = std::log2(screen.y / reference.y);
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

}  // namespace

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    return ScaleWithScreenSize(screen, referenceResolution, matchWidthOrHeight);
}

float ReferenceResolution::ScaleFor(Vector2 screen) { return ScaleWithScreenSize(screen, Size, Match); }

Vector2 ReferenceResolution::ToScreen(Vector2 reference) {
    const Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    const float scale = ScaleFor(screen);
    return {reference.x * scale, screen.y - reference.y * scale};
}

void ReferenceResolution::Apply(CanvasScaler& scaler) {
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = Size;
    scaler.matchWidthOrHeight = Match;
}

}  // namespace engine
