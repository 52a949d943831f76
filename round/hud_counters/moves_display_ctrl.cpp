#include "round/hud_counters/moves_display_ctrl.h"

#include <string>

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "round/constraints/level_constraints_state.h"

namespace lexiburst {

void MovesDisplayCtrl::Awake() { ApplyLayoutForConstraints(); }

void MovesDisplayCtrl::OnEnable() {
    subscriptions() += GameEvents::LevelConfigLoaded.Add([this] { ApplyLayoutForConstraints(); });
    subscriptions() += GameEvents::MovesModified.Add([this] { RefreshMoves(); });
}

void MovesDisplayCtrl::ApplyLayoutForConstraints() {
    engine::RectTransform* rect = parentRect.Get();
    if (!rect) return;
    (LevelConstraintsState::Enabled ? levelConstraintActiveProfile : defaultProfile).Apply(*rect);
}

void MovesDisplayCtrl::RefreshMoves() {
    if (engine::Text* text = movesText.Get()) text->text = std::to_string(LevelMovesState::MovesRemaining());
}

}  // namespace lexiburst
