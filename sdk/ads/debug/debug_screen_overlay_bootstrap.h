#pragma once

#include "engine/core/reset_registry.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace bfn {

// Puts the testers' floating debug button over every scene when the app was
// started with "adoverlay" (any value, the empty one of a bare flag
// included); "adoverlay_position" chooses its edge. The ad manager calls it
// as its initialisation begins, in debug mode or not: the screen the button
// opens checks debug mode itself.
struct DebugScreenOverlayBootstrap {
    static constexpr const char* PrefabName = "BrightfenAdsDebugScreenOverlay";
    static constexpr const char* OverlayArgument = "adoverlay";
    static constexpr const char* PositionArgument = "adoverlay_position";

    // Makes the overlay once per run: while the one made earlier stands, a
    // later call makes nothing. A missing template, or one without the
    // button, is logged and leaves the app without an overlay.
    static void CreateOverlay();

private:
    static inline engine::Ref<engine::SceneObject> _overlay;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _overlay = nullptr; });
};

}  // namespace bfn
