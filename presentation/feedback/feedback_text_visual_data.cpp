/*
 * Ties the praise style's JSON names to its members and puts the base model's fields in the same
 * table, so that one table covers the whole record.
 */
#include "presentation/feedback/feedback_text_visual_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<FeedbackTextVisualData>& FeedbackTextVisualData::JsonFields() {
    using D = FeedbackTextVisualData;
    using engine::JsonField;
    // Built on the first call and shared by later ones, which is why a reference to it can be
    // returned.
    static const auto table = engine::MakeJsonFields<D>(
        VisualDataModel::JsonFields(), JsonField("colors", &D::colors),
        JsonField("particleBurstCount", &D::particleBurstCount),
        JsonField("particleGlowColor", &D::particleGlowColor),
        JsonField("particleMotesMinColor", &D::particleMotesMinColor),
        JsonField("particleMotesMaxColor", &D::particleMotesMaxColor));
    return table;
}

}  // namespace lexiburst
