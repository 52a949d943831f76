/*
 * Reacts to the static game events: a failed round puts the listed sprites on layer 0, and a
 * revive puts them on the remembered layer. The layerHidden flag ties the two handlers together,
 * so a revive with no failed round before it changes nothing.
 */
#include "foundation/drawing/end_game_layer_handle_ctrl.h"

#include "board/events/game_events.h"
#include "engine/scene/object_copy.h"
#include "engine/ui/renderer.h"

namespace lexiburst {

namespace {
// GameEndReason::Fail of the round flow.
constexpr auto kFailReason = static_cast<GameEndReason>(2);

// A copied panel keeps its layer handling: the copy listens for itself.
[[maybe_unused]] const bool kCopiedWithItsObject = engine::CopiedBehaviours::Declare<EndGameLayerHandleCtrl>();
}  // namespace

void EndGameLayerHandleCtrl::Awake() {
    if (subscribeWhenCreated) Subscribe();
}

void EndGameLayerHandleCtrl::OnEnable() {
    if (!subscribeWhenCreated) Subscribe();
}

void EndGameLayerHandleCtrl::Subscribe() {
    // Old handles are dropped first, so enabling again leaves one handler per event.
    Unsubscribe();
    _ended = GameEvents::GameplayEnded.Add([this](GameEndReason reason) { OnGameplayEnded(reason); });
    _revived = GameEvents::Revived.Add([this] { OnRevived(); });
}

void EndGameLayerHandleCtrl::Unsubscribe() {
    _ended.Reset();
    _revived.Reset();
}

void EndGameLayerHandleCtrl::OnGameplayEnded(GameEndReason reason) {
    if (reason != kFailReason) return;
    layerHidden = true;
    // The layer must be read before SetSpritesLayer(0) overwrites it. With a first sprite on layer
    // 7, the mask becomes 7, the sprites go to 0, and OnRevived writes 7 back.
    if (defaultImageMask == 0 && !sprites.empty())
        if (const engine::SpriteRenderer* first = sprites.front().Get()) defaultImageMask = first->sortingLayerID;
    SetSpritesLayer(0);
}

void EndGameLayerHandleCtrl::OnRevived() {
    if (!layerHidden) return;
    layerHidden = false;
    SetSpritesLayer(defaultImageMask);
}

void EndGameLayerHandleCtrl::SetSpritesLayer(int layer) {
    for (const auto& sprite : sprites)
        if (engine::SpriteRenderer* s = sprite.Get()) s->sortingLayerID = layer;
}

}  // namespace lexiburst
