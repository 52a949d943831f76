#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Material;
}

namespace lexiburst {

// Keeps materials referenced by the scene, so they stay loaded while it is.
class ReferenceMaterialsCtrl : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> materials;
};

}  // namespace lexiburst
