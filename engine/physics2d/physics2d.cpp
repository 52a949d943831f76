#include "engine/physics2d/physics2d.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
struct Registry {
    std::vector<Collider2D*> colliders;  // creation order
    unsigned long long next = 0;
};
Registry& Colliders() {
    static Registry registry;
    return registry;
}
}  // namespace

unsigned long long Physics2D::Register(Collider2D* collider) {
    auto& r = Colliders();
    r.colliders.push_back(collider);
    return r.next++;
}

void Physics2D::Unregister(Collider2D* collider) {
    auto& list = Colliders().colliders;
    list.erase(std::remove(list.begin(), list.end(), collider), list.end());
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<std::pair<float, Collider2D*>> hits;
    for (Collider2D* collider : Colliders().colliders) {
        if (!collider->IsAlive() || !collider->isActiveAndEnabled()) continue;
        const SceneObject* owner = collider->sceneObject();
        if (!LayerMask::Contains(layerMask, owner->layer)) continue;
        if (collider->OverlapPoint(point)) hits.emplace_back(owner->transform().position().z, collider);
    }
    // The registry is in creation order, so a stable sort on z keeps it for ties.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Collider2D*> found;
    found.reserve(hits.size());
    for (auto& hit : hits) found.push_back(hit.second);
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
