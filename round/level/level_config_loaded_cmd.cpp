#include "round/level/level_config_loaded_cmd.h"

#include "board/combo/combo_state.h"
#include "board/moves/level_moves_state.h"
#include "round/constraints/level_constraints_state.h"

namespace lexiburst {

void LevelConfigLoadedCmd::ConfigureForLevel() {
    LevelMovesState::ConfigureForLevel();
    LevelConstraintsState::ConfigureForLevel();
    ComboState::ConfigureForLevel();
}

}  // namespace lexiburst
