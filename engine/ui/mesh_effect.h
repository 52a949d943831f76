#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Graphic;

// Changes the mesh of the graphic on its object each time the mesh is built
// (Graphic::BuildMesh), while the effect is enabled. Effects run in the order
// they were added.
class BaseMeshEffect : public Behaviour {
public:
    // The graphic on the same object, or none.
    Graphic* graphic() const;
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

}  // namespace engine
