/*
 * Keeps the registry of colliders and answers overlap queries by scanning it in full. The public
 * queries pass their layer or filter test and the shape test as a callable to one shared template,
 * which skips inactive colliders, runs the callable and sorts the hits. Colliders enter and leave
 * through Register and Unregister, called from their constructors and destructor. The pointers
 * returned don't own the colliders.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>

#include "engine/core/reset_registry.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
struct Registry {
    std::vector<Collider2D*> colliders;  // creation order
    // Counts up only and isn't lowered when a collider leaves, so an index isn't handed out twice.
    unsigned long long next = 0;
};
Registry& Colliders() {
    static Registry registry;
    return registry;
}

const bool kGravityReset = ResetRegistry::Register([] { Physics2D::gravity = {0.0f, -9.81f}; });

// Nearest the camera (lowest z) first; the registry is in creation order, so
// a stable sort keeps it for ties.
template <typename Touches>
std::vector<Collider2D*> Overlapping(const Touches& touches) {
    (void)kGravityReset;
    std::vector<std::pair<float, Collider2D*>> hits;
    // The callable must not create or destroy colliders, since that would change the list during
    // this loop.
    for (Collider2D* collider : Colliders().colliders) {
        // The callables of the layer-mask queries use sceneObject() without a null check, as does
        // the z lookup below, so this test has to come first.
        if (!collider->IsAlive() || !collider->isActiveAndEnabled()) continue;
        if (touches(*collider)) hits.emplace_back(collider->sceneObject()->transform().position().z, collider);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Collider2D*> found;
    found.reserve(hits.size());
    for (auto& hit : hits) found.push_back(hit.second);
    return found;
}
}  // namespace

bool ContactFilter2D::Accepts(const Collider2D& collider) const {
    if (!useTriggers && collider.isTrigger) return false;
    // The mask is ignored until useLayerMask is set. Once it is, a collider without an object has
    // no layer to match and is refused.
    if (useLayerMask && (!collider.sceneObject() || !LayerMask::Contains(layerMask, collider.sceneObject()->layer)))
        return false;
    return true;
}

unsigned long long Physics2D::Register(Collider2D* collider) {
    auto& r = Colliders();
    // Runs inside the collider's constructor, before the derived shape exists, so the pointer is
    // only stored and no virtual method is called on it.
    r.colliders.push_back(collider);
    return r.next++;
}

void Physics2D::Unregister(Collider2D* collider) {
    auto& list = Colliders().colliders;
    // Erasing this way keeps the others in creation order, which the stable sort relies on for
    // ties.
    list.erase(std::remove(list.begin(), list.end(), collider), list.end());
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return Overlapping([&](const Collider2D& collider) {
        return LayerMask::Contains(layerMask, collider.sceneObject()->layer) && collider.OverlapPoint(point);
    });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    return Overlapping([&](const Collider2D& collider) {
        return LayerMask::Contains(layerMask, collider.sceneObject()->layer) && collider.OverlapCircle(center, radius);
    });
}

int Physics2D::OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::span<Collider2D*> results) {
    const auto all = Overlapping([&](const Collider2D& collider) {
        return filter.Accepts(collider) && collider.OverlapCircle(center, radius);
    });
    // The cut comes after sorting, so a short span gets the nearest hits: with three hits and room
    // for two, the two with the lowest z are written and 2 is returned. Later entries are left as
    // they were.
    const std::size_t count = std::min(all.size(), results.size());
    std::copy_n(all.begin(), count, results.begin());
    return static_cast<int>(count);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
