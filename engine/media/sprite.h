#pragma once

#include <memory>
#include <string>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/vector4.h"

namespace engine {

class Texture2D;

// A region of a texture drawn as a flat picture. Pixel sizes become scene
// units through pixelsPerUnit; the pivot is normalised within the rect.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {});

    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                          // in texture pixels, from the texture's bottom-left
    Vector2 pivot{0.5f, 0.5f};          // normalised
    float pixelsPerUnit = 100.0f;
    // The 9-slice borders in pixels: x left, y bottom, z right, w top. Sliced
    // drawing keeps them unstretched.
    Vector4 border;

    // The sprite's box in its own space, in scene units, around the pivot.
    Bounds bounds() const;
    // The rect as texture coordinates, (0, 0) the texture's bottom-left and
    // (1, 1) its top-right; the whole range without a sized texture.
    Rect uvRect() const;
};

}  // namespace engine
