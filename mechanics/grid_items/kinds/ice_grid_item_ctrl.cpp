/*
 * Shows the one slab that matches the ice thickness and, when the cell's value drops, plays a
 * crack or a shatter.
 */
#include "mechanics/grid_items/kinds/ice_grid_item_ctrl.h"

#include <cstddef>

#include "mechanics/grid_items/kinds/mechanic_effects.h"
#include "presentation/audio/play_sound_cmd.h"

namespace lexiburst {

void IceGridItemCtrl::RefreshDisplay(bool includeCell, bool includeTile) {
    const int value = CombineMechanicValues(GetValuesForMechanic(includeCell, includeTile));
    SetActive(value > 0);
    if (value == 0) return;
    for (std::size_t i = 0; i < iceObjects.size(); ++i) {
        // A value of 2 shows index 1 alone; beyond the list's size no slab shows.
        if (engine::SceneObject* slab = iceObjects[i].Get()) slab->SetActive(value == static_cast<int>(i) + 1);
    }
}

void IceGridItemCtrl::OnCellValueModified(int modifierAmount) {
    if (modifierAmount >= 0 || !iceDamageEffectPrefab || !iceShatterEffectPrefab || !MechanicEffects::HasParent())
        return;
    const auto cellIce = GetValuesForMechanic(true, false).first;
    // The value is read as what remains after the hit: 1 still cracks, 0 or no ice shatters.
    const bool shattered = !cellIce || cellIce->value <= 0;
    PlaySoundCmd::Execute(shattered ? iceShatterAudio : iceCrackAudio);
    MechanicEffects::Play(shattered ? iceShatterEffectPrefab.Get() : iceDamageEffectPrefab.Get(), transform());
}

}  // namespace lexiburst
