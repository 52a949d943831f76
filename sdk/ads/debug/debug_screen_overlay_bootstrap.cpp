#include "sdk/ads/debug/debug_screen_overlay_bootstrap.h"

#include <optional>
#include <string>

#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/ads/debug/debug_screen_overlay_draggable_button.h"
#include "sdk/core/logging/log.h"
#include "sdk/core/platform/command_line.h"

namespace bfn {

void DebugScreenOverlayBootstrap::CreateOverlay() {
    (void)_resetRegistered;
    // A build without the command-line plug-in has no launch arguments; a
    // failing plug-in is logged there and must not stop the ad manager.
    if (!CommandLine::Find(OverlayArgument)) return;
    if (_overlay) return;
    const std::optional<engine::Prefab> prefab = engine::PrefabRegistry::Find(PrefabName);
    if (!prefab) {
        Log::Error(std::string("[BFNSDK][Ads] Missing prefab Resources/") + PrefabName + ".prefab");
        return;
    }
    engine::SceneObject* overlay = engine::Instantiate(*prefab);
    if (!overlay) return;
    engine::SceneManager::DontDestroyOnLoad(overlay);
    auto* button = overlay->GetComponentInChildren<DebugScreenOverlayDraggableButton>(true);
    if (!button) {
        Log::Error(std::string("[BFNSDK][Ads] DebugScreenOverlayDraggableButton not found in ") + PrefabName +
                   " prefab.");
        // An empty canvas kept for the whole run would only be in the way.
        engine::Destroy(overlay);
        return;
    }
    _overlay = overlay;
    button->ApplyInitialLayout(CommandLine::Find(PositionArgument).value_or(std::string()));
}

}  // namespace bfn
