#pragma once

#include <string>

#include <nlohmann/ordered_map.hpp>

#include "mechanics/model/mechanics_container.h"

namespace lexiburst {

struct GenerateMechanicsContainerFromDictionaryQry {
    // The container of one cell or tile of a level's starting board: each
    // named mechanic in map order, its value clamped by
    // ValidateMechanicsValueQry. A name that is no kind, ignoring case,
    // becomes None, which has no settings and so validates to 0 with an
    // error.
    static MechanicsContainer Execute(const nlohmann::ordered_map<std::string, int>& mechanics);
};

}  // namespace lexiburst
