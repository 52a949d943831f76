#pragma once

#include <memory>

#include "board/tiles/tile_component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "foundation/records/text_color_profile_asset.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/tweens/scale_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// The tile's part in the level-complete celebration: a firework lands on it
// (it lights up, lifts towards the camera and plays its landing sequence),
// and when a star spawns from it, it scales out and leaves its cell empty.
class TileLevelCelebrationCtrl : public TileComponent {
public:
    engine::Ref<engine::SceneObject> tileVisualRoot;
    std::shared_ptr<TextColorProfileAsset> textProfile;
    engine::Ref<engine::SceneObject> celebrationObject;
    engine::Ref<SequencerCtrl> fireworkLandedSequencer;
    engine::Ref<SequencerCtrl> starSpawnSequencer;  // played by the level's completion, not here
    ScaleTweenData tileScaleOutTweenData;
    float zPromotionAmount = 2.0f;

    virtual void OnCelebrationLanded();
    virtual void OnStarSpawned();
    // Moves the visual root by amount along the world z.
    void PromoteZ(float amount);

private:
    ScaleTweenPlayer _scaleTweenPlayer;
    engine::TweenPtr _scaleTween;
};

}  // namespace lexiburst
