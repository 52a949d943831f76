#pragma once

#include "engine/scene/behaviour.h"

namespace lexiburst {

// Keeps its object across scene loads: on waking it leaves any parent and
// is marked to survive them.
class PersistAcrossScenesCtrl : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace lexiburst
