#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "presentation/feedback/feedback_text_visual_data.h"
#include "presentation/indicators/base_indicator_ctrl.h"

namespace engine {
class Camera;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace lexiburst {

class MultiLayerTextColorisationCtrl;
class SequencerCtrl;

// The praise text over the board after a long word: its text and colour
// style follow the word's length.
class FeedbackTextIndicatorCtrl : public BaseIndicatorCtrl {
public:
    // Its bounds are what must stay on screen.
    engine::Ref<engine::RectTransform> rectBounds;
    engine::Ref<engine::Text> text;
    engine::Ref<MultiLayerTextColorisationCtrl> multiLayerTextColorCtrl;
    std::vector<std::shared_ptr<FeedbackTextVisualData>> visualDataLevels;
    engine::Ref<engine::ParticleSystem> glowParticle;
    engine::Ref<engine::ParticleSystem> motesParticle;
    engine::Ref<SequencerCtrl> spawnSequence;
    // World units kept free at the edges of the camera's view.
    float screenPadding = 0.0f;
    // A band of a screen-overlay canvas another text shows in (the combo
    // text): the praise is placed above or below it, never over it.
    engine::Ref<engine::RectTransform> keepClearOf;
    std::string feedbackVisualDataPrefix = "FeedbackTextVisualData_";

    // Records of other kinds are ignored.
    void Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) override;

    // The style whose id is the prefix and the key, else the first; none
    // without styles.
    const FeedbackTextVisualData* VisualDataFor(const std::optional<std::string>& colorKey) const;

    // Whether the praise is on screen, its sequence playing.
    bool IsShowing() const { return _showing && !*_showing; }

protected:
    void OnEnable() override;

private:
    // The praise of the last word gives way to the next one traced: it would
    // otherwise stand over the tiles the player is reading.
    void LeaveForNextTrace();
    void FitToView();
    void PlaceAt(engine::Vector3 spawnPosition);
    float OutOfKeptClearBand(float y, float halfHeight, const engine::Camera& camera) const;

    std::optional<engine::Vector2> _authoredBoundsSize;
    // Set once the shown praise has been released, by its sequence or by the
    // next trace, so that it is released once.
    std::shared_ptr<bool> _showing;
};

}  // namespace lexiburst
