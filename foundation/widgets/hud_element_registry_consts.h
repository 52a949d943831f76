#pragma once

#include <string_view>

namespace lexiburst {

// Ids of the HUD anchor points that effects fly to. Mission counters register
// under their mission ids.
struct HudElementRegistryConsts {
    static constexpr std::string_view GameVfxContainerId = "GameVfxParent";
    static constexpr std::string_view GameplayCanvasForegroundId = "GameplayCanvasForeground";
    static constexpr std::string_view LobbyLevelPlayButton = "LobbyLevelPlayButton";
};

}  // namespace lexiburst
