/*
 * Forwards button presses, either raising the main menu's open-shop event or running OpenShopCmd
 * directly with its first argument true.
 */
#include "leaderboards_shop/shop/game/open_shop_main_menu_ctrl.h"

#include "leaderboards_shop/shop/open_shop_cmd.h"
#include "meta/main_menu/main_menu_events.h"

namespace lexiburst {

void OpenShopMainMenuCtrl::OpenShopWithMainMenu() { MainMenuEvents::OpenShop.Raise(); }

void OpenShopMainMenuCtrl::OpenShopCmdWithCloseButton() { OpenShopCmd::Execute(true, {}, {}); }

}  // namespace lexiburst
