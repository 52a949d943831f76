#pragma once

#include "mechanics/config/level_mechanic_config_data_model.h"

namespace lexiburst {

// How the multiplier mechanic acts on scores and on other mechanics.
class MultiplierConfigDataModel : public LevelMechanicConfigDataModel {
public:
    bool multipliesScore = false;
    bool scoreUsesTotalMultiplier = false;
    // A hit on a mechanic that allows it counts the word's multiplier times.
    bool multipliesMechanics = false;
    // The multiplier of the whole clear instead of the path's alone.
    bool mechanicsUsesTotalMultiplier = false;

    MechanicType Type() const override { return MechanicType::Multiplier; }
};

}  // namespace lexiburst
