/*
 * Builds the project paths from the shared folder names, each method extending the result of a
 * shorter one.
 */
#include "sdk/engagement/flow/reskin/reskinner_constants.h"

#include <filesystem>

namespace bfn::flow {

std::string ReskinnerConstants::RootPath() { return (std::filesystem::path("Assets") / RootFolder).string(); }

std::string ReskinnerConstants::ConfigPathFolder() { return (std::filesystem::path(RootPath()) / Resources).string(); }

// With "/" as the separator this gives "Assets/Reskinner/Resources/ReskinnerConfig.asset".
std::string ReskinnerConstants::ReskinnerConfigPath() {
    return (std::filesystem::path(ConfigPathFolder()) / ReskinnerConfigFileName).string();
}

std::string ReskinnerConstants::GetSkinConfigPath(const std::string& skinId) { return RootPath() + "/" + skinId; }

}  // namespace bfn::flow
