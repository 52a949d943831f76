#pragma once

namespace engine {

class RectTransform;

struct LayoutRebuilder {
    // Runs the layout of the rectangle and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    // The canvases' layout pass: lays out the groups under active root
    // canvases, when anything a group reads or places differs from what it
    // read and left the last time, or that time's run still moved
    // something. Otherwise running them again would change nothing, so the
    // pass stops after the check.
    static void RebuildCanvasLayouts();
};

}  // namespace engine
