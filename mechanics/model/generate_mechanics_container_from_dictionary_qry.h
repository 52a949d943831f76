#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "mechanics/model/mechanics_container.h"

namespace lexiburst {

struct GenerateMechanicsContainerFromDictionaryQry {
    // A container holding, in map order, each named mechanic with its value.
    // A name that is no mechanic kind (or names None) is skipped, so a typo
    // in a level file never becomes a mechanic.
    static MechanicsContainer Execute(const nlohmann::ordered_map<std::string, int>& mechanics);
};

}  // namespace lexiburst
