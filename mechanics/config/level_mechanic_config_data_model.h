#pragma once

#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// The configuration of one mechanic kind for levels. Each kind that has
// settings of its own derives from it.
class LevelMechanicConfigDataModel {
public:
    virtual ~LevelMechanicConfigDataModel() = default;

    bool enabled = true;
    virtual MechanicType Type() const = 0;
};

}  // namespace lexiburst
