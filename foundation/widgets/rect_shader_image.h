#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace lexiburst {

// An image that also tells its shader where each vertex lies in its
// rectangle: the z and w of every vertex's first texture coordinate carry the
// position normalised to the rectangle (0 along an axis of no size), while x
// and y keep the sprite coordinates.
class RectShaderImage : public engine::Image {
protected:
    void PopulateMesh(std::vector<engine::UIVertex>& vertices) const override;
};

}  // namespace lexiburst
