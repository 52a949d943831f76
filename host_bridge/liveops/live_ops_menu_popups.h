#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "sdk/liveops/core/live_ops.h"

namespace lexiburst {

// The running host's live-ops client; none before the host is up or when
// live-ops is off.
std::shared_ptr<bfn::liveops::LiveOps> HostLiveOps();

// Puts a creative's canvas over the menu at the given order, scaled as the
// menu's own canvases are (a creative's template brings no scaler of its own).
void PlaceOverMenu(engine::SceneObject& shown, int sortingOrder);

}  // namespace lexiburst
