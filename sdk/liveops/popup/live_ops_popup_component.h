#pragma once

#include "engine/scene/behaviour.h"

namespace bfn::liveops {

// The root component of a creative popup's template: what a live-ops file
// hands over once the template is loaded.
class LiveOpsPopupComponent : public engine::Behaviour {
public:
    // Makes the type known to bundle templates under its name; repeating it
    // does nothing.
    static void RegisterBundleType();
};

}  // namespace bfn::liveops
