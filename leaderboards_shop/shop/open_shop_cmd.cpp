/*
 * Answers a request to open the shop with an error log, then runs the show action if given.
 */
#include "leaderboards_shop/shop/open_shop_cmd.h"

#include "engine/core/log.h"

namespace lexiburst {

void OpenShopCmd::Execute(bool /*showCloseButton*/, std::function<void()> onShowComplete,
                          std::function<void()> /*onHideComplete*/) {
    engine::Log::Error(MissingShopError);
    if (onShowComplete) onShowComplete();
}

}  // namespace lexiburst
