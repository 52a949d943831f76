#pragma once

#include <memory>

#include "presentation/feedback/feedback_config_data_model.h"

namespace lexiburst {

struct GetFeedbackConfigQry {
    // The word-game settings' feedback record, or nullptr.
    static std::shared_ptr<FeedbackConfigDataModel> Execute();
};

}  // namespace lexiburst
