/*
 * Maps the two grid dimensions to JSON, the column count under the key "cols", through a table
 * built on the first call and shared afterwards.
 */
#include "board/model/grid_size_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<GridSizeDataModel>& GridSizeDataModel::JsonFields() {
    using M = GridSizeDataModel;
    static const auto table =
        engine::MakeJsonFields<M>(engine::JsonField("rows", &M::rows), engine::JsonField("cols", &M::cols));
    return table;
}

}  // namespace lexiburst
