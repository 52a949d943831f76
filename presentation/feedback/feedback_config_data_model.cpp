/*
 * Maps the praise settings to their JSON keys, one table per type, each built on the first call
 * and shared by later ones.
 */
#include "presentation/feedback/feedback_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<FeedbackTextData>& FeedbackTextData::JsonFields() {
    using M = FeedbackTextData;
    // The quoted keys are the data's format: a renamed member must keep its old key, or existing
    // files lose the value.
    static const auto table = engine::MakeJsonFields<M>(JsonField("wordLength", &M::wordLength),
                                                        JsonField("color", &M::color), JsonField("textSet", &M::textSet));
    return table;
}

const engine::JsonFieldTable<FeedbackConfigDataModel>& FeedbackConfigDataModel::JsonFields() {
    using M = FeedbackConfigDataModel;
    // The base type's fields are joined in.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("minWordLengthForFeedback", &M::minWordLengthForFeedback),
        JsonField("maxWordLengthForFeedback", &M::maxWordLengthForFeedback),
        JsonField("feedbackTextSets", &M::feedbackTextSets));
    return table;
}

}  // namespace lexiburst
