#include "engine/platform/platform_info.h"

#include <mutex>
#include <system_error>

#include "engine/core/reset_registry.h"

namespace engine {

namespace {

std::mutex folderMutex;
std::filesystem::path installFolder;

const bool resetRegistered = ResetRegistry::Register([] { PlatformInfo::Reset(); });

}  // namespace

std::filesystem::path PlatformInfo::InstallFolder() {
    (void)resetRegistered;
    {
        std::lock_guard lock(folderMutex);
        if (!installFolder.empty()) return installFolder;
    }
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return executable.parent_path();
}

void PlatformInfo::SetInstallFolder(std::filesystem::path folder) {
    std::lock_guard lock(folderMutex);
    installFolder = std::move(folder);
}

void PlatformInfo::Reset() {
    androidApiLevel = 0;
    std::lock_guard lock(folderMutex);
    installFolder.clear();
}

}  // namespace engine
