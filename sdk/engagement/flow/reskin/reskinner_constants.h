#pragma once

#include <string>

namespace bfn::flow {

// Names shared with the tools that make skins and their configurations.
struct ReskinnerConstants {
    static constexpr const char* ReskinnerName = "Reskinner";
    static constexpr const char* DefaultSkinName = "Classic";
    static constexpr const char* SkinSeparator = "_Skin_";
    static constexpr const char* SkinIdPath = "{SkinId}";
    static constexpr const char* Resources = "Resources";
    static constexpr const char* RootFolder = "Reskinner";
    static constexpr const char* ReskinnerConfigFileName = "ReskinnerConfig.asset";
    static constexpr const char* ModifyConfigsWindowName = "Modify Configs";

    // Project paths, joined with the platform's path separator.
    static std::string RootPath();
    static std::string ConfigPathFolder();
    static std::string ReskinnerConfigPath();
    static std::string GetSkinConfigPath(const std::string& skinId);
};

}  // namespace bfn::flow
