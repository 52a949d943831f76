#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/mesh_effect.h"

namespace lexiburst {

// A four-corner colour gradient over any UI graphic, applied to its mesh each
// time the mesh is built. Up to the mid point a side keeps its left (or
// bottom) colour and blends over the rest; a mid point of (0, 0) gives a
// plain four-corner blend. Each vertex's own colour tints the result.
class Gradient4 : public engine::BaseMeshEffect {
public:
    engine::Color topLeft = engine::Color::white();
    engine::Color topRight = engine::Color::white();
    engine::Color bottomLeft = engine::Color::white();
    engine::Color bottomRight = engine::Color::white();
    engine::Vector2 midPoint{0.5f, 0.5f};

    engine::Color TopLeft() const { return topLeft; }
    void SetTopLeft(engine::Color value) { topLeft = value; }
    engine::Color TopRight() const { return topRight; }
    void SetTopRight(engine::Color value) { topRight = value; }
    engine::Color BottomLeft() const { return bottomLeft; }
    void SetBottomLeft(engine::Color value) { bottomLeft = value; }
    engine::Color BottomRight() const { return bottomRight; }
    void SetBottomRight(engine::Color value) { bottomRight = value; }
    engine::Graphic* Graphic() const { return graphic(); }

    void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;
};

}  // namespace lexiburst
