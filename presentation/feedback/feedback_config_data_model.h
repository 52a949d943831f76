#pragma once

#include <string>
#include <vector>

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// The praise texts of one word length and the colour style they show in.
struct FeedbackTextData {
    int wordLength = 0;
    std::string color;  // key of a colour style
    std::vector<std::string> textSet;

    static const engine::JsonFieldTable<FeedbackTextData>& JsonFields();
};

// When a played word earns a praise text, and which.
struct FeedbackConfigDataModel : BaseConfigDataModel {
    int minWordLengthForFeedback = 5;
    int maxWordLengthForFeedback = 10;  // authored for reference; the praise reads only the minimum
    std::vector<FeedbackTextData> feedbackTextSets;

    static const engine::JsonFieldTable<FeedbackConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
