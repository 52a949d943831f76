#pragma once

#include <memory>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

class Texture2D;

// A whole texture (not a sprite of an atlas) stretched over its rectangle:
// what shows a picture made at run time, such as a video's frames. Without a
// texture it is a plain rectangle of its colour.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    // The part of the texture shown, in texture coordinates ((0, 0) bottom-left).
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    const Texture2D* mainTexture() const override { return texture.get(); }

protected:
    void PopulateMesh(std::vector<UIVertex>& vertices) const override;
};

}  // namespace engine
