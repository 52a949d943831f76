/*
 * Maps the combo section's JSON keys to the members of the record, after the fields inherited from
 * the base configuration.
 */
#include "board/combo/combo_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<ComboConfigDataModel>& ComboConfigDataModel::JsonFields() {
    using M = ComboConfigDataModel;
    using engine::JsonField;
    // Built on the first call and shared by later ones, so the returned reference stays valid. A
    // key must change together with the configuration data that uses it.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("minWordLengthForCombo", &M::minWordLengthForCombo),
        JsonField("comboBeforeActivation", &M::comboBeforeActivation), JsonField("milestones", &M::milestones),
        JsonField("milestonesComboOutlinesEnabled", &M::milestonesComboOutlinesEnabled),
        JsonField("milestonesComboTextEnabled", &M::milestonesComboTextEnabled),
        JsonField("movesBeforeComboResets", &M::movesBeforeComboResets),
        JsonField("scorePerComboLevel", &M::scorePerComboLevel), JsonField("maxScoreFromCombo", &M::maxScoreFromCombo));
    return table;
}

}  // namespace lexiburst
