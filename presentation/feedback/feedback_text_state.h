#pragma once

#include <memory>

#include "presentation/feedback/feedback_config_data_model.h"

namespace lexiburst {

// The praise text's state, as far as the board reads it to decide whether a
// played word earns one. The praise module adds its texts and colours.
struct FeedbackTextState {
    // The word-game settings' feedback record in force, or nullptr.
    static std::shared_ptr<FeedbackConfigDataModel> CurrentConfig();
};

}  // namespace lexiburst
