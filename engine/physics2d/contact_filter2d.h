#pragma once

#include "engine/physics2d/layer_mask.h"

namespace engine {

class Collider2D;

// Which colliders an overlap query keeps: by their object's layer, when the
// layer mask is in use, and whether triggers count.
struct ContactFilter2D {
    bool useLayerMask = false;
    int layerMask = LayerMask::kEverything;
    bool useTriggers = false;

    static ContactFilter2D NoFilter() {
        ContactFilter2D filter;
        filter.useTriggers = true;
        return filter;
    }
    void SetLayerMask(int mask) {
        layerMask = mask;
        useLayerMask = true;
    }
    void ClearLayerMask() { useLayerMask = false; }

    bool Accepts(const Collider2D& collider) const;
};

}  // namespace engine
