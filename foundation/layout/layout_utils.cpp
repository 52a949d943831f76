/*
 * Rebuilds the layout first and updates the canvases second, so the canvases pick up the new
 * sizes.
 */
#include "foundation/layout/layout_utils.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

void LayoutUtils::ForceRebuild(engine::RectTransform* rect) {
    if (!rect || !rect->IsAlive()) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    engine::Canvas::ForceUpdateCanvases();
}

}  // namespace lexiburst
