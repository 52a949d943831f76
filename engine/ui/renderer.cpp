/*
 * Gives renderers their private material, sorting layer and bounds, and turns a sprite into quads.
 * For sprites, localBounds() fixes the drawn box; both bounds() and BuildQuads() start from it, so
 * the reported box and the drawn shape agree.
 */
#include "engine/ui/renderer.h"

#include <algorithm>

#include "engine/media/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/material.h"
#include "engine/ui/sorting_layer.h"

namespace engine {

// The copy also replaces sharedMaterial, which is how later calls recognise it and return the same
// object. Assigning another shared material makes the next call copy again and drop this
// renderer's hold on the earlier copy, so don't keep the reference across such a change.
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
    // The bits of i pick low or high on each axis: 5 is high x, low y, high z. Corner 0 already
    // seeded the box. All eight are needed because a rotation can make any of them the extreme.
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        world.Encapsulate(t.TransformPoint(corner));
    }
    return world;
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    return WorldBoundsOf(localBounds());
}

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return Bounds(Vector3{}, Vector3{});
    const Bounds own = sprite->bounds();
    if (drawMode == SpriteDrawMode::Simple) return own;
    const Vector3 drawn{size.x > 0.0f ? size.x : own.size().x, size.y > 0.0f ? size.y : own.size().y, 0.0f};
    // Shifts the box so that the pivot lies at the origin: a width of 4 with pivot 0.25 puts the
    // centre at 1 and the box from -1 to 3.
    const Vector3 center{(0.5f - sprite->pivot.x) * drawn.x, (0.5f - sprite->pivot.y) * drawn.y, 0.0f};
    return Bounds(center, drawn);
}

std::vector<ImageQuad> SpriteRenderer::BuildQuads() const {
    std::vector<ImageQuad> quads;
    BuildQuads(quads);
    return quads;
}

void SpriteRenderer::BuildQuads(std::vector<ImageQuad>& into) const {
    into.clear();
    if (!sprite) return;
    const Bounds box = localBounds();
    const Rect rect{box.min().x, box.min().y, box.size().x, box.size().y};
    const Rect uv = sprite->uvRect();
    if (drawMode == SpriteDrawMode::Simple) {
        into.push_back(ImageGeometry::SimpleQuad(rect, uv));
    } else {
        const float ppu = sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : 100.0f;
        // The border is needed both in scene units and in texture coordinates. The tile is what
        // the borders leave: 64 pixels less 8 on each side, at 16 pixels per unit, is 3 units.
        const Vector4 px = sprite->border;
        const Vector2 pixels = sprite->rect.size();
        const Vector4 border{px.x / ppu, px.y / ppu, px.z / ppu, px.w / ppu};
        const Vector4 uvBorder = ImageGeometry::UvBorder(px, pixels, uv);
        if (drawMode == SpriteDrawMode::Sliced)
            into = ImageGeometry::Sliced(rect, uv, border, uvBorder);
        else
            into = ImageGeometry::Tiled(rect, uv, border, uvBorder,
                                        {(pixels.x - px.x - px.z) / ppu, (pixels.y - px.y - px.w) / ppu});
    }
    // Mirrors about the middle of the box, not the pivot: in a box from -1 to 3, x 0 goes to 2.
    // Texture coordinates stay with their corners, so one flip alone reverses the winding.
    if (flipX || flipY)
        for (ImageQuad& q : into)
            for (Vector2& p : q.position) {
                if (flipX) p.x = rect.xMin() + rect.xMax() - p.x;
                if (flipY) p.y = rect.yMin() + rect.yMax() - p.y;
            }
}

}  // namespace engine
