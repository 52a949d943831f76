#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

    // Whose apps share a device identifier.
    static constexpr std::string_view VendorIdentifier = "com.brightfen";

    // This device's identifier for our vendor, stable across runs: the one
    // set, else one derived from "/etc/machine-id" (see AppSpecificId), else
    // empty. The machine id itself is confidential (machine-id(5)) and never
    // leaves the device; the derived one cannot be traced back to it.
    static std::string DeviceUniqueIdentifier();
    // As systemd derives app-specific ids: HMAC-SHA256 keyed by the machine
    // id (its 16 bytes when written as 32 hex digits, else its text) over
    // the app's identifier, the first 16 bytes marked as a version 4 UUID,
    // in 32 lower-case hex digits. Empty for an empty machine id.
    static std::string AppSpecificId(std::string_view machineId, std::string_view appIdentifier);
    static void SetDeviceUniqueIdentifier(std::optional<std::string> identifier);

    // Where the desktop reads its model: the firmware's product name.
    static constexpr const char* DesktopProductNamePath = "/sys/class/dmi/id/product_name";
    // The device's model: the one set, else the first line of the product
    // name file without surrounding blanks, else "Linux" (no file, an empty
    // one, or one that cannot be read).
    static std::string DeviceModel();
    static std::string ReadDeviceModel(const std::filesystem::path& productNameFile);
    static void SetDeviceModel(std::optional<std::string> model);

    // The package of the store that installed the app: the one set, else
    // none, since nothing installs the desktop build.
    static std::optional<std::string> InstallerName();
    static void SetInstallerName(std::optional<std::string> installer);
};

}  // namespace engine
