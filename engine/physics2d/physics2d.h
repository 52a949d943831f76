#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics2d/contact_filter2d.h"
#include "engine/physics2d/layer_mask.h"

namespace engine {

class Collider2D;

// Overlap queries over the live 2D colliders: enabled, on active objects.
struct Physics2D {
    // The world's pull, in units per second squared; particles and falling
    // effects scale it by their own modifiers.
    static inline Vector2 gravity{0.0f, -9.81f};

    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    // Every collider containing the point whose object's layer is in the
    // mask, sorted by the object's world z, nearest the camera (lowest z)
    // first, then by creation order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);
    // The first of OverlapPointAll, or none.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);

    // The colliders touching the circle (edges count) that the filter
    // accepts, in the order of OverlapPointAll, written into results: at
    // most its size. Returns how many were written.
    static int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::span<Collider2D*> results);
    // Every collider touching the circle whose object's layer is in the mask.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = kDefaultRaycastLayers);

    // Colliders add and remove themselves.
    static unsigned long long Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
};

}  // namespace engine
