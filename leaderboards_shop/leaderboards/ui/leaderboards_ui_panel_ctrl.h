/*
 * Declares the leaderboards tab and the heading groups it switches. OnInitialise connects the
 * heading buttons and must run before they respond, ConfigureFromData fills the content and picks
 * the starting view, and ShowComplete opens the info panel during the introduction. The Select
 * methods change only what is shown, not the data behind it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_display_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_panel_debug_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_panel_ftue_info_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_scroll_rect_parent_ctrl.h"

namespace lexiburst {

// A heading: its button, and what shows while it is (un)selected.
struct LeaderboardHeadingButtonGroup {
    // Not interactable while its heading is selected.
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::SceneObject>> selectedObjects;
    std::vector<engine::Ref<engine::SceneObject>> unselectedObjects;

    void SetSelected(bool selected);
};

// The menu's leaderboards tab: the monthly boards and the league, or the
// lock while the leaderboards are not open yet.
class LeaderboardsUiPanelCtrl : public UIPanelCtrl {
public:
    LeaderboardHeadingButtonGroup leaderboardsHeading, leaguesHeading, globalHeading, localHeading;
    std::vector<engine::Ref<engine::SceneObject>> lockedObjects;
    // Receives the unlock level as a plain number, or 0 when there is no config.
    engine::Ref<engine::Text> lockedText;
    std::vector<engine::Ref<engine::SceneObject>> leaderboardObjects;
    std::vector<engine::Ref<engine::SceneObject>> leagueObjects;
    // globalList and localList are only switched on and off; their rows are built through lists.
    engine::Ref<engine::SceneObject> globalList;
    engine::Ref<engine::SceneObject> localList;
    engine::Ref<LeaderboardRecyclableScrollRectParentCtrl> lists;
    engine::Ref<LeaderboardLeagueDisplayCtrl> leagueDisplay;
    engine::Ref<LeaderboardPanelDebugCtrl> debugReadOut;
    engine::Ref<LeaderboardPanelFtueInfoCtrl> ftueInfo;

    void SelectLeaderboards();
    void SelectLeagues();
    void SelectGlobal();
    void SelectLocal();

    void ShowComplete(Callback onShowComplete) override;

protected:
    void OnInitialise() override;
    void ConfigureFromData() override;

private:
    // Each handler calls back into this panel, so the subscriptions are kept with it.
    std::vector<engine::Subscription> _clicks;
};

}  // namespace lexiburst
