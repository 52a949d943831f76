#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/physics2d/layer_mask.h"

namespace engine {

class Collider2D;

// Point queries over the live 2D colliders: enabled, on active objects.
struct Physics2D {
    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    // Every collider containing the point whose object's layer is in the
    // mask, sorted by the object's world z, nearest the camera (lowest z)
    // first, then by creation order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);
    // The first of OverlapPointAll, or none.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);

    // Colliders add and remove themselves.
    static unsigned long long Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
};

}  // namespace engine
