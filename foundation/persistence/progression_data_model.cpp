#include "foundation/persistence/progression_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<ProgressionDataModel>& ProgressionDataModel::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<ProgressionDataModel>(engine::JsonField("version", &ProgressionDataModel::version));
    return table;
}

}  // namespace lexiburst
