/*
 * Builds the base record's field table once, on the first call, tying the JSON key "visualID" to
 * its member.
 */
#include "presentation/visual_data/visual_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<VisualDataModel>& VisualDataModel::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<VisualDataModel>(engine::JsonField("visualID", &VisualDataModel::visualID));
    return table;
}

}  // namespace lexiburst
