#include "leaderboards_shop/shop/open_shop_cmd.h"

#include "engine/core/log.h"

namespace lexiburst {

void OpenShopCmd::Execute(bool /*showCloseButton*/, const std::function<void()>& onShowComplete,
                          const std::function<void()>& /*onHideComplete*/) {
    engine::Log::Error("[OpenShopCmd] No shop panel to show");
    if (onShowComplete) onShowComplete();
}

}  // namespace lexiburst
