#pragma once

#include <functional>

namespace lexiburst {

// Opens the shop. There is no shop panel to push yet, so every request logs
// that and runs the show action at once, leaving the caller's flow going;
// the hide action never runs since nothing was shown.
struct OpenShopCmd {
    static constexpr const char* MissingShopError = "[OpenShopCmd] The shop panel is missing";

    static void Execute(bool showCloseButton = true, std::function<void()> onShowComplete = {},
                        std::function<void()> onHideComplete = {});
};

}  // namespace lexiburst
