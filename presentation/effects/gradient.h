#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/ui/mesh_effect.h"

namespace lexiburst {

// A two-colour gradient over a UI graphic. Its colours are what the colour
// containers set; how they are laid over the mesh belongs to the effect's
// own module, so for now the mesh is left as it is. Meshes are built anew
// on every draw, so a colour change shows on the next frame.
class Gradient : public engine::BaseMeshEffect {
public:
    engine::Color Color1 = engine::Color::white();
    engine::Color Color2 = engine::Color::white();

    engine::Graphic* Graphic() const { return graphic(); }

    void ModifyMesh(std::vector<engine::UIVertex>&) override {}
};

}  // namespace lexiburst
