#pragma once

#include <memory>

#include "mechanics/model/mechanic_value_data_model.h"

namespace lexiburst {

// Whether a cleared tile's apple counts for its missions: it must be told
// of the clear and be collected by it.
bool AppleCollectedOnClear(const std::shared_ptr<MechanicValueDataModel>& tileValue);

}  // namespace lexiburst
