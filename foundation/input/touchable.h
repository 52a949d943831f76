#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace lexiburst {

// An invisible touch target: it takes UI ray-casts over its rectangle but
// draws nothing.
class Touchable : public engine::Graphic {
protected:
    void PopulateMesh(std::vector<engine::UIVertex>& /*vertices*/) const override {}
};

}  // namespace lexiburst
