#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "meta/main_menu/main_menu_content_ctrl.h"

namespace lexiburst {

// Leaves the leaderboards when a new config switches them off while they
// are showing: the menu goes back to the chapters, unless a flow step owns
// the screen.
class LeaderboardsMainMenuConfigUpdatedCtrl : public engine::Behaviour {
public:
    // The menu whose leaderboards tab stands for the leaderboards panel.
    engine::Ref<MainMenuContentCtrl> content;

protected:
    void OnEnable() override;

private:
    void OnConfigUpdated();
};

}  // namespace lexiburst
