#pragma once

#include "engine/scene/behaviour.h"

namespace lexiburst {

// For buttons that open the shop: in the menu through its shop tab, or
// over anything with a close button.
class OpenShopMainMenuCtrl : public engine::Behaviour {
public:
    void OpenShopWithMainMenu();
    void OpenShopCmdWithCloseButton();
};

}  // namespace lexiburst
