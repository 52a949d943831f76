#pragma once

#include <memory>
#include <string>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class Texture2D;

// A region of a texture drawn as a flat picture. Pixel sizes become scene
// units through pixelsPerUnit; the pivot is normalised within the rect.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                          // in texture pixels
    Vector2 pivot{0.5f, 0.5f};          // normalised
    float pixelsPerUnit = 100.0f;

    // The sprite's box in its own space, in scene units, around the pivot.
    Bounds bounds() const;
};

}  // namespace engine
