#pragma once

#include <functional>

namespace lexiburst {

// Opens the shop over whatever is showing. Without a UI manager or a shop
// panel in the scene it logs the error and runs onShowComplete at once, so
// a caller waiting on the shop goes on.
struct OpenShopCmd {
    static void Execute(bool showCloseButton, std::function<void()> onShowComplete = {},
                        std::function<void()> onHideComplete = {});
};

}  // namespace lexiburst
