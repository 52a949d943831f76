/*
 * Stamps a new player-activity record with its creation time and maps its two timestamps to JSON.
 */
#include "meta/lives/player_activity_data_model.h"

#include "engine/json/json.h"
#include "foundation/time/time_utils.h"

namespace lexiburst {

void PlayerActivityDataModel::Initialise() { firstOpenedTimestamp = TimeUtils::NowUnixTimestampSeconds(); }

const engine::JsonFieldTable<PlayerActivityDataModel>& PlayerActivityDataModel::JsonFields() {
    using M = PlayerActivityDataModel;
    using engine::JsonField;
    // Built once, on the first call. The key strings are the saved format, so a renamed key no
    // longer matches existing saves.
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("firstOpenedTimestamp", &M::firstOpenedTimestamp),
        JsonField("lastSeenUnixEpochTimestamp", &M::lastSeenUnixEpochTimestamp));
    return table;
}

}  // namespace lexiburst
