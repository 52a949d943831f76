/*
 * Shows a box as a stack of layer objects and, when the tile's own value drops, plays the break
 * sound and effect.
 */
#include "mechanics/grid_items/kinds/box_grid_item_ctrl.h"

#include <cstddef>

#include "mechanics/grid_items/kinds/mechanic_effects.h"
#include "presentation/audio/play_sound_cmd.h"

namespace lexiburst {

void BoxGridItemCtrl::RefreshDisplay(bool includeCell, bool includeTile) {
    const int value = CombineMechanicValues(GetValuesForMechanic(includeCell, includeTile));
    SetActive(value > 0);
    if (value == 0) return;
    // A value of 2 leaves layers 0 and 1 on and the others off.
    for (std::size_t i = 0; i < boxObjects.size(); ++i) {
        if (engine::SceneObject* layer = boxObjects[i].Get()) layer->SetActive(static_cast<int>(i) < value);
    }
}

void BoxGridItemCtrl::OnTileValueModified(int modifier) {
    // A missing prefab or effect layer silences the sound too, as both are played together.
    if (modifier >= 0 || !breakEffectPrefab || !MechanicEffects::HasParent()) return;
    // A box held by the cell breaks through its own controller.
    if (const auto cellBox = GetValuesForMechanic(true, false).first; cellBox && cellBox->value > 0) return;
    PlaySoundCmd::Execute(boxBreakAudio);
    MechanicEffects::Play(breakEffectPrefab.Get(), transform());
}

}  // namespace lexiburst
