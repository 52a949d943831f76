#pragma once

#include <string>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// How the letter factory may use one letter.
struct CharacterConfig {
    std::string character;
    bool enabled = false;
    int maxCountOnBoard = 0;

    static const engine::JsonFieldTable<CharacterConfig>& JsonFields();
};

}  // namespace lexiburst
