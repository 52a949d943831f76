#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "presentation/combo/combo_text_indicator_spawn_dto.h"
#include "presentation/indicators/base_indicator_ctrl.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace lexiburst {

class MultiLayerTextColorisationCtrl;
class SequencerCtrl;

// The word Combo and the combo's number, enlarged, with a glow and a burst
// of motes. The front layer colours the number with a named gradient.
class ComboTextIndicatorCtrl : public BaseIndicatorCtrl {
public:
    static constexpr std::string_view MainTextPrefix = "Combo <gradient=\"ColorGradient_ComboNumber\"><size=";
    static constexpr std::string_view OtherTextPrefix = "Combo <size=";

    engine::Ref<engine::RectTransform> rectBounds;
    engine::Ref<MultiLayerTextColorisationCtrl> multiLayerTextColorCtrl;
    engine::Ref<engine::ParticleSystem> glowParticle;
    engine::Ref<engine::ParticleSystem> motesParticle;
    engine::Ref<SequencerCtrl> spawnSequence;
    float screenPadding = 0.0f;

    // Shows the text for the record, plays the spawn sequence and goes back
    // to its pool when the sequence ends (at once without one).
    // Records of other kinds are ignored.
    void Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) override;

    // The front layer's text and the other layers' text.
    static std::string MainText(int combo, float numberScale);
    static std::string OtherText(int combo, float numberScale);

protected:
    // Without a sequence of the scene's own, the authored spawn sequence plays.
    void Awake() override;
};

}  // namespace lexiburst
