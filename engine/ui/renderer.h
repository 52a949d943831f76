#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Material;
class Sprite;
struct ImageQuad;

// Something drawn in the scene outside the UI: what it is drawn with, and
// where it sorts. Plain data for a renderer back-end.
class Renderer : public Behaviour {
public:
    // The material shared with everything else that uses it.
    std::shared_ptr<Material> sharedMaterial;
    // This renderer's own material: on first use, a copy of the shared one
    // (or a new one) that no other renderer sees, so changing it changes
    // this renderer only.
    Material& material();

    int sortingLayerID = 0;
    int sortingOrder = 0;
    std::string sortingLayerName() const;
    // False for an unknown layer name, which changes nothing.
    bool SetSortingLayerName(std::string_view name);

    // World-space box; empty at the object's position by default.
    virtual Bounds bounds() const;

protected:
    Bounds WorldBoundsOf(const Bounds& local) const;

private:
    std::shared_ptr<Material> _ownMaterial;
};

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// A sprite drawn in the world. Simple draws it at its own size (its pixels
// over its pixels per unit); sliced and tiled draw it at `size`, in scene
// units around the sprite's pivot, keeping its borders unstretched and
// stretching or repeating the rest. Flips mirror the picture within its box.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // The draw size of sliced and tiled drawing; zero on an axis takes the
    // sprite's own size there.
    Vector2 size;

    Bounds bounds() const override;
    // The box drawn in, in the object's own space.
    Bounds localBounds() const;
    // What is drawn, in the object's own space, with texture coordinates.
    std::vector<ImageQuad> BuildQuads() const;
    // The same into a buffer the caller keeps, so drawing every frame does
    // not allocate: `into` is cleared first.
    void BuildQuads(std::vector<ImageQuad>& into) const;
};

// A mesh drawn in the world; the mesh itself is the back-end's, its box is
// given here.
class MeshRenderer : public Renderer {
public:
    Bounds localBounds;
    Bounds bounds() const override { return WorldBoundsOf(localBounds); }
};

}  // namespace engine
