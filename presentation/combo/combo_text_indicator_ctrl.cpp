/*
 * Turns a combo record into a styled text with particles, plays the spawn sequence and then
 * releases the object. Text, colours and burst count are set before the sequence starts, so it
 * plays with this record's look. The release comes from the sequence's callback, or from Spawn
 * itself when there is nothing to wait for.
 */
#include "presentation/combo/combo_text_indicator_ctrl.h"

#include <memory>

#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"
#include "foundation/drawing/vfx_extensions.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"

namespace lexiburst {

namespace {

// Both prefixes end in an open size tag, which this completes: combo 5 at scale 1.5 ends in
// "<size=1.5em>5". Invariant formatting keeps the decimal point whatever the locale, as the tag
// needs.
std::string Compose(std::string_view prefix, int combo, float numberScale) {
    return std::string(prefix) + engine::FormatInvariant(numberScale) + "em>" + std::to_string(combo);
}

}  // namespace

std::string ComboTextIndicatorCtrl::MainText(int combo, float numberScale) {
    return Compose(MainTextPrefix, combo, numberScale);
}

std::string ComboTextIndicatorCtrl::OtherText(int combo, float numberScale) {
    return Compose(OtherTextPrefix, combo, numberScale);
}

void ComboTextIndicatorCtrl::Awake() {
    if (!spawnSequence) spawnSequence = SequenceResourceLoader::Attach(*sceneObject(), AuthoredSequences::ComboTextSpawn);
}

void ComboTextIndicatorCtrl::Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& record) {
    // The cast also gives null for a null record, so that leaves by the same return.
    const auto* comboRecord = dynamic_cast<const ComboTextIndicatorSpawnDto*>(record.get());
    if (!comboRecord) return;
    const ComboTextIndicatorSpawnDto& spawnData = *comboRecord;
    const ComboVisualData fallback;
    // The look is a reference, so the fallback is a named local that lives as long as Spawn runs.
    const ComboVisualData& look = spawnData.VisualData ? *spawnData.VisualData : fallback;
    const int combo = spawnData.CurrentCombo;

    if (multiLayerTextColorCtrl) {
        multiLayerTextColorCtrl->Apply(MainText(combo, look.comboNumberScale), OtherText(combo, look.comboNumberScale),
                                       look.colors);
    }
    VfxExtensions::SetStartColorMinMaxGradient(motesParticle.Get(), look.particleMotesMinColor,
                                               look.particleMotesMaxColor);
    VfxExtensions::SetBurstCount(motesParticle.Get(), look.particleBurstCount);
    VfxExtensions::SetStartColor(glowParticle.Get(), look.particleGlowColor);
    // A reused object may still carry the offset of its last run.
    transform().localPosition = engine::Vector3{};

    if (!spawnSequence) {
        Release();
        return;
    }
    engine::Ref<ComboTextIndicatorCtrl> self(this);
    // The callback may run inside Play, before the handle is returned, so the flag keeps the check
    // below from releasing a second time. It is shared because the callback can outlive this call.
    auto released = std::make_shared<bool>(false);
    const engine::RoutineHandle playing = spawnSequence->Play([self, released] {
        *released = true;
        if (self) self->Release();
    });
    // An inactive sequencer plays nothing and would never call back.
    if (!*released && !playing.IsRunning()) Release();
}

}  // namespace lexiburst
