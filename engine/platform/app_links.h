#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace engine {

// The links that open the app: the one it was launched with, and those that
// arrive while it runs. The platform back-end reports them (the desktop app
// from its command line and its own URL handler; tests directly). Main
// thread only.
struct AppLinks {
    using OpenedHandler = std::function<void(const std::string& url)>;

    // The absolute URL the app was launched with; empty when there was none.
    static const std::string& LaunchUrl();
    static void SetLaunchUrl(std::string url);

    // Reports a link that opened the running app to every handler, in
    // subscription order.
    static void Open(const std::string& url);
    static NewSubscription AddOpenedHandler(OpenedHandler handler);
    static void RemoveOpenedHandler(EventToken token);
};

}  // namespace engine
