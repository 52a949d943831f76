#pragma once

#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/material_property_block.h"

namespace engine {
class LineRenderer;
}

namespace lexiburst {

// The combo preview's fire outline: a line whose shader burns along it while
// "_FirePacketLife" runs down, visible while "_FireVisibility" is up.
class ComboOutlineMovingPreviewCtrl : public engine::Behaviour {
public:
    static constexpr std::string_view FireVisibilityId = "_FireVisibility";
    static constexpr std::string_view FirePacketLifeId = "_FirePacketLife";

    engine::Ref<engine::LineRenderer> lineRenderer;
    float effectDuration = 1.2f;
    float resetFadeDuration = 0.25f;
    engine::Vector2 previewSize{4.5f, 4.5f};
    // A line of three points or fewer gets a closed rectangle of previewSize.
    bool autoCreateDemoLoopIfEmpty = true;

    // Burns the outline once over effectDuration (scaled time).
    void StartEffect();
    // Fades the outline out over resetFadeDuration.
    void ResetEffect();
    // Puts the current values on the line again.
    void ProgressEffect() { ApplyVisualState(); }

    float visibility() const { return _visibility; }
    float packetLife() const { return _packetLife; }

protected:
    void Awake() override;

private:
    void BuildDemoLoop();
    void ApplyVisualState();
    void StopEffectRoutine();
    engine::Routine BurnRoutine();
    engine::Routine FadeRoutine();

    engine::RoutineHandle _effectRoutine;
    engine::MaterialPropertyBlock _propertyBlock;
    float _visibility = 0.0f;
    float _packetLife = 0.0f;
};

}  // namespace lexiburst
