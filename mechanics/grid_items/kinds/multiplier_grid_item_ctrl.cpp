/*
 * Shows a multiplier banner whose artwork is fixed by the first non-zero value, and swaps its
 * front sprite and animation as the cell is highlighted for a clear or released.
 */
#include "mechanics/grid_items/kinds/multiplier_grid_item_ctrl.h"

#include <string>
#include <string_view>

#include "engine/media/sprite_atlas.h"

namespace lexiburst {

namespace {

constexpr std::string_view kBannerAtlas = "Sprites/board";

void SetSprite(engine::SpriteRenderer* renderer, const std::string& name) {
    if (!renderer || name.empty()) return;
    const auto atlas = engine::SpriteAtlas::Load(kBannerAtlas);
    // A name the atlas lacks leaves the current sprite in place.
    if (auto sprite = atlas ? atlas->GetSprite(name) : nullptr) renderer->sprite = sprite;
}

}  // namespace

void MultiplierGridItemCtrl::RefreshDisplay(bool includeCell, bool includeTile) {
    // The look stays what the cell first showed, whatever the value becomes.
    if (_wasInitialized) return;
    const int value = CombineMechanicValues(GetValuesForMechanic(includeCell, includeTile));
    SetActive(value > 0);
    // Leaving here before _wasInitialized is set lets a later value still choose the look.
    if (value == 0) return;
    // Values other than 2, such as 4, take the X3 look.
    _currentVisualData = value == 2 ? visualDataX2 : visualDataX3;
    if (_currentVisualData) SetSprite(backSprite.Get(), _currentVisualData->cellBannerBack);
    ShowFront(false);
    PlayBanner(_idleHash);
    _wasInitialized = true;
}

void MultiplierGridItemCtrl::OnCellHighlightedForClear(bool isHighlighted) {
    // A repeated notice would restart the animation from its beginning.
    if (isHighlighted == _isSelected) return;
    ShowFront(isHighlighted);
    PlayBanner(isHighlighted ? _selectHash : _deselectHash);
    _isSelected = isHighlighted;
}

void MultiplierGridItemCtrl::PlayBanner(int stateHash) {
    if (engine::Animator* animator = bannerAnimator.Get()) animator->Play(stateHash, 0, 0.0f);
}

void MultiplierGridItemCtrl::ShowFront(bool activated) {
    // Before a look is chosen the front sprite stays as it is.
    if (!_currentVisualData) return;
    SetSprite(frontSprite.Get(),
              activated ? _currentVisualData->cellBannerFrontActivated : _currentVisualData->cellBannerFront);
}

}  // namespace lexiburst
