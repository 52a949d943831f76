/*
 * Gives the menu's live-ops controllers their shared way to the client and to canvas placement;
 * any missing link from builder to host yields null.
 */
#include "host_bridge/liveops/live_ops_menu_popups.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "host_bridge/host/host.h"
#include "host_bridge/host/host_builder.h"

namespace lexiburst {

std::shared_ptr<bfn::liveops::LiveOps> HostLiveOps() {
    HostBuilder* builder = HostBuilder::Instance();
    const auto host = builder ? builder->Host() : nullptr;
    return host ? host->LiveOps() : nullptr;
}

void PlaceOverMenu(engine::SceneObject& shown, int sortingOrder) {
    // An object without a canvas of its own is left unchanged; an existing scaler keeps its
    // settings.
    if (auto* canvas = shown.GetComponent<engine::Canvas>()) {
        canvas->sortingOrder = sortingOrder;
        if (!shown.GetComponent<engine::CanvasScaler>())
            engine::ReferenceResolution::Apply(*shown.AddComponent<engine::CanvasScaler>());
    }
}

}  // namespace lexiburst
