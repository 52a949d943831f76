/*
 * Maps the four settings shared by config records to their JSON keys, in one table built on first
 * use and handed out by reference.
 */
#include "foundation/config/base_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<BaseConfigDataModel>& BaseConfigDataModel::JsonFields() {
    using M = BaseConfigDataModel;
    // Built once, on the first call; C++ makes that initialisation thread-safe, and the returned
    // reference stays valid until program exit.
    static const auto table = engine::MakeJsonFields<M>(
        engine::JsonField("enabled", &M::enabled), engine::JsonField("version", &M::version),
        engine::JsonField("name", &M::name), engine::JsonField("description", &M::description));
    return table;
}

}  // namespace lexiburst
