#pragma once

#include <functional>

namespace lexiburst {

// Opens the shop. There is no shop panel yet: it says so and reports the
// show as complete, so a caller waiting for it goes on.
struct OpenShopCmd {
    static void Execute(bool showCloseButton, const std::function<void()>& onShowComplete,
                        const std::function<void()>& onHideComplete);
};

}  // namespace lexiburst
