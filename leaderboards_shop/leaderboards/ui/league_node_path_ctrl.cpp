/*
 * Scales a path node by its focus, and remembers the focus even without content.
 */
#include "leaderboards_shop/leaderboards/ui/league_node_path_ctrl.h"

namespace lexiburst {

void LeagueNodePathCtrl::SetFocused(bool focused) {
    _focused = focused;
    if (auto* shown = content.Get()) shown->transform().localScale = focused ? focusedScale : engine::Vector3::one();
}

}  // namespace lexiburst
