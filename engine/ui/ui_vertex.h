#pragma once

#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "engine/ui/vector4.h"

namespace engine {

// One vertex of the mesh a UI graphic is drawn with, in the graphic's local
// space. uv0 carries the texture coordinates in x and y ((0, 0) the texture's
// bottom-left, or the rectangle's own without a sprite); z and w are free for
// effects that pass more to a shader.
struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector4 uv0;
};

}  // namespace engine
