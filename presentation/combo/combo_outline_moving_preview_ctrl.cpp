/*
 * Burns or fades a single line with per-frame routines that change two shader values and write
 * them to the line after each step. StartEffect and ResetEffect both stop the running routine
 * before starting their own, so two never write the values at once. Both routines finish with the
 * two values at 0.
 */
#include "presentation/combo/combo_outline_moving_preview_ctrl.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "engine/media/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

void ComboOutlineMovingPreviewCtrl::Awake() {
    if (!lineRenderer) lineRenderer = sceneObject()->GetComponent<engine::LineRenderer>();
    _propertyBlock = engine::MaterialPropertyBlock{};
    if (autoCreateDemoLoopIfEmpty && lineRenderer && lineRenderer->positionCount() <= 3) BuildDemoLoop();
    ApplyVisualState();
}

// Needs lineRenderer to be set, which Awake checks. The corners are centred on the object's own
// origin: the default size of 4.5 puts them at 2.25 either side, and loop closes the fourth edge.
void ComboOutlineMovingPreviewCtrl::BuildDemoLoop() {
    const float w = previewSize.x * 0.5f;
    const float h = previewSize.y * 0.5f;
    const std::array<engine::Vector3, 4> corners{engine::Vector3{-w, h, 0}, engine::Vector3{w, h, 0},
                                                 engine::Vector3{w, -h, 0}, engine::Vector3{-w, -h, 0}};
    lineRenderer->useWorldSpace = false;
    lineRenderer->loop = true;
    lineRenderer->SetPositions(corners);
}

void ComboOutlineMovingPreviewCtrl::ApplyVisualState() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    _propertyBlock.Clear();
    _propertyBlock.SetFloat(FireVisibilityId, _visibility);
    _propertyBlock.SetFloat(FirePacketLifeId, _packetLife);
    line->SetPropertyBlock(_propertyBlock);
}

void ComboOutlineMovingPreviewCtrl::StopEffectRoutine() {
    if (_effectRoutine.IsRunning()) StopRoutine(_effectRoutine);
    _effectRoutine = {};
}

void ComboOutlineMovingPreviewCtrl::StartEffect() {
    StopEffectRoutine();
    _visibility = 1.0f;
    _packetLife = 1.0f;
    // With no time to burn, the line goes straight to the end state and no routine starts.
    if (effectDuration <= 0.0f) {
        _visibility = 0.0f;
        _packetLife = 0.0f;
        ApplyVisualState();
        return;
    }
    ApplyVisualState();
    _effectRoutine = StartRoutine(BurnRoutine());
}

engine::Routine ComboOutlineMovingPreviewCtrl::BurnRoutine() {
    float elapsed = 0.0f;
    while (elapsed < effectDuration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime;
        _visibility = 1.0f;
        // At 0.3 s of a 1.2 s burn this gives 0.75. The clamp keeps a long last frame from going
        // below 0.
        _packetLife = std::clamp(1.0f - elapsed / effectDuration, 0.0f, 1.0f);
        ApplyVisualState();
    }
    _visibility = 0.0f;
    _packetLife = 0.0f;
    ApplyVisualState();
}

void ComboOutlineMovingPreviewCtrl::ResetEffect() {
    StopEffectRoutine();
    _effectRoutine = StartRoutine(FadeRoutine());
}

engine::Routine ComboOutlineMovingPreviewCtrl::FadeRoutine() {
    // Keeps the divisor above zero, so a zero duration fades out on the next frame.
    const float duration = std::max(resetFadeDuration, 0.0001f);
    const float from = _visibility;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime;
        // From 1 over 0.25 s, 0.1 s in gives 0.6.
        _visibility = from + (0.0f - from) * std::clamp(elapsed / duration, 0.0f, 1.0f);
        ApplyVisualState();
    }
    _visibility = 0.0f;
    // The fade leaves packet life alone until here, so the burn holds its place while it
    // disappears.
    _packetLife = 0.0f;
    ApplyVisualState();
}

}  // namespace lexiburst
