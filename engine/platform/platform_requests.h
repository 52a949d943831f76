#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Requests the game makes of the device outside the frame loop. A back-end
// installs how a link is opened (the desktop app, a browser or mail client);
// tests install a fake. Main thread only.
struct PlatformRequests {
    using UrlHandler = std::function<void(const std::string& url)>;

    // Hands the URL to the installed handler; without one (headless runs) the
    // request goes nowhere.
    static void OpenURL(const std::string& url);
    static void SetUrlHandler(UrlHandler handler);

    // This device's identifier, stable across runs: the one set, else the
    // machine's id from "/etc/machine-id", else empty.
    static std::string DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::optional<std::string> identifier);
};

}  // namespace engine
