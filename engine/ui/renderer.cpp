#include "engine/ui/renderer.h"

#include <algorithm>

#include "engine/media/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/material.h"
#include "engine/ui/sorting_layer.h"

namespace engine {

Material& Renderer::material() {
    // A shared material assigned after the copy was made gets a copy of its own.
    if (!_ownMaterial || sharedMaterial != _ownMaterial) {
        _ownMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        if (sharedMaterial) _ownMaterial->name = sharedMaterial->name + " (Instance)";
        sharedMaterial = _ownMaterial;
    }
    return *_ownMaterial;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }

bool Renderer::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayer::NameToID(name);
    if (id < 0) return false;
    sortingLayerID = id;
    return true;
}

Bounds Renderer::bounds() const {
    const Vector3 at = sceneObject() ? sceneObject()->transform().position() : Vector3{};
    return Bounds(at, Vector3{});
}

Bounds Renderer::WorldBoundsOf(const Bounds& local) const {
    if (!sceneObject()) return local;
    const Transform& t = sceneObject()->transform();
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    Bounds world(t.TransformPoint(lo), Vector3{});
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        world.Encapsulate(t.TransformPoint(corner));
    }
    return world;
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    return WorldBoundsOf(sprite->bounds());
}

}  // namespace engine
