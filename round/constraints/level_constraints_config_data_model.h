#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// A level's constraints as configured: one small JSON text per constraint
// id, turned into typed records when the level is configured.
struct LevelConstraintsConfigDataModel : BaseConfigDataModel {
    // When not empty, shown instead of the generated description.
    std::string constraintDescription;
    // Constraint id to that constraint's JSON text; a null text is skipped.
    std::map<std::string, std::optional<std::string>> constraints;

    static const engine::JsonFieldTable<LevelConstraintsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
