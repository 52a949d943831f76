/*
 * Builds, on the first call, the table that ties each JSON field name to a member of the snapping
 * settings; later calls return the same table.
 */
#include "foundation/records/snapping_scroll_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<SnappingScrollDataModel>& SnappingScrollDataModel::JsonFields() {
    using M = SnappingScrollDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        engine::JsonField("enabled", &M::enabled), engine::JsonField("scrollDelay", &M::scrollDelay),
        engine::JsonField("maxMagnitudeForSnap", &M::maxMagnitudeForSnap),
        engine::JsonField("snapSpeed", &M::snapSpeed));
    return table;
}

}  // namespace lexiburst
