#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"

namespace lexiburst {

class ButterflyCtrl;

// A butterfly's data on a tile. Its body flies free (see ButterflyCtrl):
// this reports where the butterfly sits, counts down the played words until
// it must move on, and sends the body to the mission when the tile is hit.
class ButterflyGridItemCtrl : public GridItemMechanicCtrl {
public:
    // Where on the tile the body lands.
    engine::Ref<engine::SceneObject> butterflyTarget;
    bool showDebug = false;
    engine::Ref<engine::SpriteRenderer> debugCover;
    engine::Color debugCoverTintColor = engine::Color::white();
    engine::Ref<engine::Text> debugText;

    ButterflyGridItemCtrl() { type = MechanicType::Butterfly; }
    void RefreshDisplay(bool includeCell, bool includeTile) override;
    void RefreshButterflyDisplay(const std::string& guid);
    void OnTryTileClear() override;
    void OnTileHighlightedForClear(bool isHighlighted) override;
    void OnCellHighlightedForClear(bool /*isHighlighted*/) override {}
    void OnTileDiscarded() override;
    void OnPlayedWordStarted();

    // The butterfly on this tile, or nullptr.
    std::shared_ptr<MechanicValueDataModel> Butterfly() const;
    // Its guid; empty without one.
    std::string ButterflyGuid() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButterflyCtrl* ActiveBody() const;

    engine::Color _startColor = engine::Color::white();
};

}  // namespace lexiburst
