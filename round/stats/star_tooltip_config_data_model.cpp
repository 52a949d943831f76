/*
 * Ties the star tooltip's timing and level list to their JSON keys.
 */
#include "round/stats/star_tooltip_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<StarTooltipConfigDataModel>& StarTooltipConfigDataModel::JsonFields() {
    using M = StarTooltipConfigDataModel;
    // The inherited config fields come in through the base table, and the finished table is kept
    // for later calls.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("initialShowDelay", &M::initialShowDelay),
        JsonField("autoCloseTimeout", &M::autoCloseTimeout), JsonField("showAtStartOfLevels", &M::showAtStartOfLevels));
    return table;
}

}  // namespace lexiburst
