/*
 * Shows the praise for a played word and releases itself when the showing ends. Spawn picks the
 * text and look by word length, applies them, fits and places the text, then plays the spawn
 * sequence. A showing can end through the sequence's callback, through a sequencer that does not
 * run, or through the next traced word. All three go through one shared flag, so each showing is
 * released once.
 */
#include "presentation/feedback/feedback_text_indicator_ctrl.h"

#include <algorithm>

#include "board/events/game_events.h"
#include "board/model/played_word_data_model.h"
#include "engine/camera/camera.h"
#include "engine/math/bounds.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "foundation/drawing/vfx_extensions.h"
#include "foundation/math/bound_utils.h"
#include "presentation/feedback/feedback_text_state.h"
#include "presentation/indicators/feedback_text_indicator_spawn_dto.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"

namespace lexiburst {

// A missing key or one that matches no look falls back to the first look. The result can be null,
// so callers have to check it.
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

void FeedbackTextIndicatorCtrl::FitToView() {
    engine::SceneObject* visual = visualParent.Get();
    const engine::Text* measured = text.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!visual || !measured || !camera) return;
    // The longest praise is wider than a narrow portrait view: it shrinks to
    // the view less its padding, and its bounds follow, so that placing it
    // keeps all of it on screen.
    const engine::Vector2 natural = measured->GetPreferredValues();
    // For a view 5 wide with a padding of 0.25, 4.5 is available: a text 6 wide gets a fit of
    // 0.75, while one 4 wide keeps 1, as text is never enlarged.
    const float available = camera->viewportBounds().size().x - 2.0f * screenPadding;
    const float fit = natural.x > available && natural.x > 0.0f && available > 0.0f ? available / natural.x : 1.0f;
    visual->transform().localScale = {fit, fit, 1.0f};
    if (engine::RectTransform* bounds = rectBounds.Get()) {
        // The authored size is remembered before the first overwrite. Scaling the current size
        // instead would shrink the bounds further with each showing.
        if (!_authoredBoundsSize) _authoredBoundsSize = bounds->sizeDelta();
        bounds->SetSizeDelta({std::max(_authoredBoundsSize->x * fit, natural.x * fit), _authoredBoundsSize->y * fit});
    }
}

void FeedbackTextIndicatorCtrl::PlaceAt(engine::Vector3 spawnPosition) {
    engine::Vector2 point{spawnPosition.x, spawnPosition.y};
    const engine::Camera* camera = engine::Camera::main();
    if (camera) {
        // The rectangle at its full size: the spawn sequence may still hold
        // it small, and it grows where it stands.
        engine::Vector3 size{};
        // Without bounds the size stays zero, and only the centre point is kept inside the view.
        if (const engine::RectTransform* bounds = rectBounds.Get()) {
            const engine::Vector2 rect = bounds->size();
            size = {rect.x, rect.y, 0.0f};
        }
        const engine::Bounds view = camera->viewportBounds();
        const engine::Bounds measured(engine::Vector3{point.x, point.y, 0.0f}, size);
        point = BoundUtils::ClampBoundsWithinBounds(point, measured, view, screenPadding);
        point.y = OutOfKeptClearBand(point.y, size.y / 2.0f, *camera);
        // Clamped a second time because the step out of the band has changed y since the first
        // clamp.
        point = BoundUtils::ClampBoundsWithinBounds(
            point, engine::Bounds(engine::Vector3{point.x, point.y, 0.0f}, size), view, screenPadding);
    }
    transform().SetPosition({point.x, point.y, 0.0f});
}

// Returns the centre height at which the text misses the band. It is y itself when there is no
// active band, when the two do not overlap, or when neither side has room.
float FeedbackTextIndicatorCtrl::OutOfKeptClearBand(float y, float halfHeight, const engine::Camera& camera) const {
    const engine::RectTransform* band = keepClearOf.Get();
    if (!band || !band->sceneObject() || !band->sceneObject()->activeInHierarchy()) return y;
    const auto corners = band->GetWorldCorners();
    // The band's corners go through screen space into the camera's world, where they can be
    // compared with y.
    const float bottom = engine::RectTransformUtility::ScreenPointToCameraWorld(
                             engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]), camera)
                             .y;
    const float top = engine::RectTransformUtility::ScreenPointToCameraWorld(
                          engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[1]), camera)
                          .y;
    const float lo = std::min(bottom, top);
    const float hi = std::max(bottom, top);
    // Edges that merely touch count as clear.
    if (y + halfHeight <= lo || y - halfHeight >= hi) return y;
    // To the nearer side of the band, the one below when that has no room.
    const engine::Bounds view = camera.viewportBounds();
    // Centre heights, not edges: for a band from 2 to 3 and a half height of 0.5 they are 1.5 and
    // 3.5. With room on both sides, a y of 2.4 is 0.9 from the lower and 1.1 from the upper, so it
    // goes to 1.5; a tie also goes below.
    const float below = lo - halfHeight;
    const float above = hi + halfHeight;
    const bool roomBelow = below - halfHeight >= view.min().y + screenPadding;
    const bool roomAbove = above + halfHeight <= view.max().y - screenPadding;
    if (roomBelow && (!roomAbove || y - below <= above - y)) return below;
    if (roomAbove) return above;
    return y;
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
    // With no look the particles keep the colours and burst count they already have.
    if (look) {
        VfxExtensions::SetStartColorMinMaxGradient(motesParticle.Get(), look->particleMotesMinColor,
                                                   look->particleMotesMaxColor);
        VfxExtensions::SetBurstCount(motesParticle.Get(), look->particleBurstCount);
        VfxExtensions::SetStartColor(glowParticle.Get(), look->particleGlowColor);
    }
    // The order matters: fitting measures the text set above, and placing reads the bounds that
    // fitting has resized.
    FitToView();
    PlaceAt(record->SpawnPosition);

    // Without a sequence nothing would report the end of the showing, so it ends here.
    if (!spawnSequence) {
        Release();
        return;
    }
    engine::Ref<FeedbackTextIndicatorCtrl> self(this);
    // Each showing gets a flag of its own. A late callback from an earlier showing finds its old
    // flag set and cannot release the instance during a newer one.
    auto released = std::make_shared<bool>(false);
    _showing = released;
    // The callback may already run inside Play, which is why the flag is tested again afterwards.
    // It holds the indicator by handle, as the object may be destroyed before the sequence ends.
    const engine::RoutineHandle playing = spawnSequence->Play([self, released] {
        if (*released) return;
        *released = true;
        if (self) self->Release();
    });
    // An inactive sequencer plays nothing and would never call back.
    if (!*released && !playing.IsRunning()) {
        *released = true;
        Release();
    }
}

void FeedbackTextIndicatorCtrl::OnEnable() {
    // An empty word is ignored, so clearing the current word leaves the praise on screen.
    subscriptions() += GameEvents::SetCurrentPlayedWordText.Add([this](const std::shared_ptr<PlayedWordDataModel>& word) {
        if (word && !word->word.empty()) LeaveForNextTrace();
    });
}

// The flag is set before the sequence is stopped, so if stopping sets off the callback, that
// returns early and the release below is the only one.
void FeedbackTextIndicatorCtrl::LeaveForNextTrace() {
    if (!IsShowing()) return;
    *_showing = true;
    if (SequencerCtrl* sequence = spawnSequence.Get()) sequence->Stop();
    Release();
}

}  // namespace lexiburst
