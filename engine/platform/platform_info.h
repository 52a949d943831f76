#pragma once

#include <filesystem>

namespace engine {

// Facts of the installation the engine runs from.
struct PlatformInfo {
    // The Android API level of the device; 0 off Android. Tests set it.
    static inline int androidApiLevel = 0;

    // The folder the app is installed in: the executable's folder, unless
    // set (tests). Empty when the platform does not say.
    static std::filesystem::path InstallFolder();
    static void SetInstallFolder(std::filesystem::path folder);

    static void Reset();
};

}  // namespace engine
