#pragma once

#include <memory>

#include "mechanics/invisible_hand/invisible_hand_config_data_model.h"

namespace lexiburst {

// The rules used where no level gives its own: one word rule, id "words",
// of words of 3 to 8 letters, then the weighted random rule.
std::shared_ptr<InvisibleHandConfigDataModel> DefaultInvisibleHandConfig();

}  // namespace lexiburst
