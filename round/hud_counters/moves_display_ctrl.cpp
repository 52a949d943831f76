/*
 * Keeps the moves counter's place, visibility and number in step with game events. A loaded level
 * configuration picks the layout and visibility, a moves event writes the number, and the
 * tutorial's start checks visibility again. Visibility is worked out afresh from the game mode and
 * the active level each time, so no flag has to be kept in step.
 */
#include "round/hud_counters/moves_display_ctrl.h"

#include <string>

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/tutorial/tutorial_events.h"
#include "round/constraints/level_constraints_state.h"
#include "round/level/level_state.h"

namespace lexiburst {

void MovesDisplayCtrl::Awake() { ApplyLayoutForConstraints(); }

bool MovesDisplayCtrl::CountsALevel() {
    // Outside the tutorial this holds even with no active level; inside it, only once a level is
    // active.
    return GameState::GetGameMode() != GameMode::Tutorial || LevelState::ActiveLevel() != nullptr;
}

void MovesDisplayCtrl::OnEnable() {
    RefreshVisibility();
    // The constraints are configured before this event is raised, so the layout picked in Awake is
    // picked again here for the new level.
    subscriptions() += GameEvents::LevelConfigLoaded.Add([this] {
        ApplyLayoutForConstraints();
        RefreshVisibility();
    });
    subscriptions() += GameEvents::MovesModified.Add([this] { RefreshMoves(); });
    subscriptions() += TutorialEvents::TutorialStarted.Add([this] { RefreshVisibility(); });
}

void MovesDisplayCtrl::RefreshVisibility() {
    if (engine::CanvasGroup* group = countGroup.Get()) group->alpha = CountsALevel() ? 1.0f : 0.0f;
}

void MovesDisplayCtrl::ApplyLayoutForConstraints() {
    engine::RectTransform* rect = parentRect.Get();
    if (!rect) return;
    (LevelConstraintsState::Enabled ? levelConstraintActiveProfile : defaultProfile).Apply(*rect);
}

void MovesDisplayCtrl::RefreshMoves() {
    if (engine::Text* text = movesText.Get()) text->text = std::to_string(LevelMovesState::MovesRemaining());
    RefreshVisibility();
}

}  // namespace lexiburst
