/*
 * Bounces a letter apple when its tile is hit and, on a clear or discard, sends it to its mission
 * with its value as progress. The bounce is one sequence kept in _sequence, and StopReaction ends
 * it before another starts or the apple is collected. RefreshDisplay records the scale that
 * StopReaction restores.
 */
#include "mechanics/grid_items/kinds/letter_apple_grid_item_ctrl.h"

#include "mechanics/grid_items/kinds/apple_collection.h"
#include "mechanics/grid_items/kinds/mechanic_effects.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/missions/contribute_mission_progress_cmd.h"

namespace lexiburst {

DynamicGameElementPtr LetterAppleGridItemCtrl::DynamicGameElementData() const {
    return DynamicGameElements::DynamicGridElement_Mechanic_Apples;
}

void LetterAppleGridItemCtrl::RefreshDisplay(bool includeCell, bool includeTile) {
    if (engine::SceneObject* parent = letterTileClearedVisualParent.Get())
        _rememberedScale = parent->transform().localScale;
    SetActive(CombineMechanicValues(GetValuesForMechanic(includeCell, includeTile)) > 0);
}

void LetterAppleGridItemCtrl::StopReaction() {
    if (!reactionPlaying()) return;
    _sequence->Kill(true);
    // Writing the scale back keeps a cut-off bounce from becoming the size the next one starts
    // from.
    if (engine::SceneObject* parent = letterTileClearedVisualParent.Get())
        parent->transform().localScale = _rememberedScale;
}

void LetterAppleGridItemCtrl::OnTryTileClear() {
    StopReaction();
    engine::SceneObject* parent = letterTileClearedVisualParent.Get();
    // Both halves must be configured; with one missing there is no bounce.
    if (!parent || !letterTileClearedIn || !letterTileClearedOut) return;
    _sequence = engine::Tweens::Sequence();
    _sequence->Append(_scaleTweenPlayer.Play(parent, *letterTileClearedIn));
    _sequence->Append(_scaleTweenPlayer.Play(parent, *letterTileClearedOut));
    _sequence->SetLink(*parent);
}

void LetterAppleGridItemCtrl::Collect() {
    StopReaction();
    const auto value = GetValuesForMechanic(false, true).second;
    if (!AppleCollectedOnClear(value)) return;
    MechanicEffects::SendAppleIndicator(MechanicType::LetterApple,
                                        appleSprite ? &appleSprite->transform() : nullptr);
    // A value of 3 sends one apple but adds 3 to the mission.
    ContributeMissionProgressCmd::Execute(MechanicType::LetterApple, value->value, false);
}

}  // namespace lexiburst
