#pragma once

#include <memory>

#include "engine/media/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/renderer.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"
#include "mechanics/visuals/multiplier_mechanic_visual_data.h"

namespace lexiburst {

// A banner on a cell that multiplies what a word through it scores. Its
// look is chosen once, from the value it first shows: x2 for 2, x3 for any
// other; the banner lights up while the cell is marked for clear.
class MultiplierGridItemCtrl : public GridItemMechanicCtrl {
public:
    static constexpr const char* IdleState = "Mechanic_Multiplier_CellBanner_Idle";
    static constexpr const char* SelectState = "Mechanic_Multiplier_CellBanner_Select";
    static constexpr const char* DeselectState = "Mechanic_Multiplier_CellBanner_Deselect";

    engine::Ref<engine::SpriteRenderer> frontSprite;
    engine::Ref<engine::SpriteRenderer> backSprite;
    std::shared_ptr<MultiplierMechanicVisualData> visualDataX2;
    std::shared_ptr<MultiplierMechanicVisualData> visualDataX3;
    engine::Ref<engine::Animator> bannerAnimator;

    MultiplierGridItemCtrl() { type = MechanicType::Multiplier; }
    void RefreshDisplay(bool includeCell, bool includeTile) override;
    void OnCellHighlightedForClear(bool isHighlighted) override;

    const std::shared_ptr<MultiplierMechanicVisualData>& currentVisualData() const { return _currentVisualData; }
    bool isSelected() const { return _isSelected; }

private:
    void PlayBanner(int stateHash);
    void ShowFront(bool activated);

    const int _idleHash = engine::Animator::StringToHash(IdleState);
    const int _selectHash = engine::Animator::StringToHash(SelectState);
    const int _deselectHash = engine::Animator::StringToHash(DeselectState);
    bool _wasInitialized = false;
    bool _isSelected = false;
    std::shared_ptr<MultiplierMechanicVisualData> _currentVisualData;
};

}  // namespace lexiburst
