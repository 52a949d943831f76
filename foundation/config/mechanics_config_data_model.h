#pragma once

#include "engine/json/json.h"
#include "foundation/config/base_config_data_model.h"
#include "sdk/core/remote_config/remote_config_definition.h"

namespace lexiburst {

// The board mechanics' settings. The mechanics module takes this record over
// with its typed list of mechanic configurations; until then the list stays
// the JSON that came.
struct MechanicsConfigDataModel : BaseConfigDataModel {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"configs.mechanic_config"};

    engine::Json mechanicConfigs;

    static const engine::JsonFieldTable<MechanicsConfigDataModel>& JsonFields() {
        using M = MechanicsConfigDataModel;
        static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                            engine::JsonField("mechanicConfigs", &M::mechanicConfigs));
        return table;
    }
};

}  // namespace lexiburst
