/*
 * Closes an open leaderboards panel by raising a menu event once a config update finds the feature
 * off.
 */
#include "leaderboards_shop/leaderboards/leaderboards_main_menu_config_updated_ctrl.h"

#include "foundation/flow/flow_state.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "meta/main_menu/main_menu_events.h"

namespace lexiburst {

void LeaderboardsMainMenuConfigUpdatedCtrl::OnEnable() {
    subscriptions() += LeaderboardEvents::ConfigUpdated.Add([this] { OnConfigUpdated(); });
}

void LeaderboardsMainMenuConfigUpdatedCtrl::OnConfigUpdated() {
    if (!FlowState::ActiveFlow.empty()) return;
    const MainMenuContentCtrl* menu = content.Get();
    if (!menu || !menu->leaderboardsParent.active) return;
    // A config that is absent leaves the panel open; IsEnabled() would be false for that case too,
    // so the record itself is tested.
    const auto& config = LeaderboardsConfigState::Config();
    if (!config || config->enabled) return;
    MainMenuEvents::OpenChapters.Raise();
}

}  // namespace lexiburst
