/*
 * Rewrites the level label on each LevelConfigLoaded event; until the first one arrives the label
 * keeps the text it had.
 */
#include "round/hud_counters/level_number_display_ctrl.h"

#include <string>

#include "board/events/game_events.h"
#include "engine/ui/text.h"
#include "round/level/level_state.h"

namespace lexiburst {

void LevelNumberDisplayCtrl::OnEnable() {
    subscriptions() += GameEvents::LevelConfigLoaded.Add([this] { RefreshLevelNumber(); });
}

void LevelNumberDisplayCtrl::RefreshLevelNumber() {
    // Index 0 reads "LVL 1", and -1, a level outside the chapters, reads "LVL 0".
    if (engine::Text* text = levelText.Get()) text->text = "LVL " + std::to_string(LevelState::ActiveLevelIndex + 1);
}

}  // namespace lexiburst
