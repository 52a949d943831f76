#pragma once

#include <cstdint>

#include "foundation/persistence/progression_data_model.h"

namespace lexiburst {

// When the player first opened the app and when the periods were last
// checked, both in Unix seconds.
class PlayerActivityDataModel : public ProgressionDataModel {
public:
    std::int64_t firstOpenedTimestamp = 0;
    // 0 in a new model: 1 January 1970 is in no current period, so the first
    // check renews everything.
    std::int64_t lastSeenUnixEpochTimestamp = 0;

    // A new model records the moment of its creation.
    void Initialise() override;

    static const engine::JsonFieldTable<PlayerActivityDataModel>& JsonFields();
};

}  // namespace lexiburst
