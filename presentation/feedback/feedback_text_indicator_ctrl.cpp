#include "presentation/feedback/feedback_text_indicator_ctrl.h"

#include "engine/camera/camera.h"
#include "engine/math/bounds.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/drawing/vfx_extensions.h"
#include "foundation/math/bound_utils.h"
#include "presentation/feedback/feedback_text_state.h"
#include "presentation/indicators/feedback_text_indicator_spawn_dto.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"

namespace lexiburst {

const FeedbackTextVisualData* FeedbackTextIndicatorCtrl::VisualDataFor(
    const std::optional<std::string>& colorKey) const {
    if (visualDataLevels.empty()) return nullptr;
    if (colorKey) {
        const std::string id = feedbackVisualDataPrefix + *colorKey;
        for (const auto& look : visualDataLevels)
            if (look && look->VisualID() == id) return look.get();
    }
    return visualDataLevels.front().get();
}

void FeedbackTextIndicatorCtrl::PlaceAt(engine::Vector3 spawnPosition) {
    engine::Vector2 point{spawnPosition.x, spawnPosition.y};
    const engine::Camera* camera = engine::Camera::main();
    if (camera) {
        // The rectangle at its full size: the spawn sequence may still hold
        // it small, and it grows where it stands.
        engine::Vector3 size{};
        if (const engine::RectTransform* bounds = rectBounds.Get()) {
            const engine::Vector2 rect = bounds->size();
            size = {rect.x, rect.y, 0.0f};
        }
        const engine::Bounds measured(engine::Vector3{point.x, point.y, 0.0f}, size);
        point = BoundUtils::ClampBoundsWithinBounds(point, measured, camera->viewportBounds(), screenPadding);
    }
    transform().SetPosition({point.x, point.y, 0.0f});
}

void FeedbackTextIndicatorCtrl::Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) {
    const auto* record = dynamic_cast<const FeedbackTextIndicatorSpawnDto*>(spawnData.get());
    if (!record) return;
    const std::string praise = FeedbackTextState::GetFeedbackTextForWordLength(record->WordLength);
    const FeedbackTextVisualData* look =
        VisualDataFor(FeedbackTextState::GetFeedbackTextColorKeyForWordLength(record->WordLength));

    if (multiLayerTextColorCtrl) {
        if (look) {
            multiLayerTextColorCtrl->Apply(praise, look->colors);
        } else {
            // Without styles the authored colours stay.
            multiLayerTextColorCtrl->ApplyText(praise, praise);
        }
    }
    if (look) {
        VfxExtensions::SetStartColorMinMaxGradient(motesParticle.Get(), look->particleMotesMinColor,
                                                   look->particleMotesMaxColor);
        VfxExtensions::SetBurstCount(motesParticle.Get(), look->particleBurstCount);
        VfxExtensions::SetStartColor(glowParticle.Get(), look->particleGlowColor);
    }
    PlaceAt(record->SpawnPosition);

    if (!spawnSequence) {
        Release();
        return;
    }
    engine::Ref<FeedbackTextIndicatorCtrl> self(this);
    auto released = std::make_shared<bool>(false);
    const engine::RoutineHandle playing = spawnSequence->Play([self, released] {
        *released = true;
        if (self) self->Release();
    });
    // An inactive sequencer plays nothing and would never call back.
    if (!*released && !playing.IsRunning()) Release();
}

}  // namespace lexiburst
