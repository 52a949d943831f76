#pragma once

#include <string>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// What every config record carries. Readers ignore a record whose `enabled`
// is false.
struct BaseConfigDataModel {
    bool enabled = false;
    std::string version;
    std::string name;
    std::string description;

    static const engine::JsonFieldTable<BaseConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
