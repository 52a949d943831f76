#pragma once

#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"
#include "presentation/tweens/scale_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// An apple that carries its tile's letter. A hit on the tile bounces it (in,
// then out); cleared or discarded, it flies to its mission and counts its
// value. While it falls the board counts it as moving.
class LetterAppleGridItemCtrl : public GridItemMechanicCtrl {
public:
    // Where the flying apple starts.
    engine::Ref<engine::SceneObject> appleSprite;
    engine::Ref<engine::SceneObject> letterTileClearedVisualParent;
    std::optional<ScaleTweenData> letterTileClearedIn;
    std::optional<ScaleTweenData> letterTileClearedOut;

    LetterAppleGridItemCtrl() { type = MechanicType::LetterApple; }
    DynamicGameElementPtr DynamicGameElementData() const override;
    void RefreshDisplay(bool includeCell, bool includeTile) override;
    void OnTryTileClear() override;
    void OnTileCleared() override { Collect(); }
    void OnTileDiscarded() override { Collect(); }
    void OnTileMovementStarted() override { RegisterDynamicElement(true); }
    void OnTileMovementPositionReached() override { RegisterDynamicElement(false); }

    bool reactionPlaying() const { return _sequence && _sequence->IsActive() && _sequence->IsPlaying(); }

private:
    void StopReaction();
    void Collect();

    ScaleTweenPlayer _scaleTweenPlayer;
    std::shared_ptr<engine::TweenSequence> _sequence;
    engine::Vector3 _rememberedScale = engine::Vector3::one();
};

}  // namespace lexiburst
