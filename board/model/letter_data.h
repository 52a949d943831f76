#pragma once

#include <string>

namespace lexiburst {

// The letter on a tile. A plain value: a cloned tile gets its own copy.
struct LetterData {
    std::string letter;  // normally one letter; "*" is the wildcard
    int score = 0;
    std::string source;  // where the letter came from, e.g. "starting" or a rule id

    bool operator==(const LetterData&) const = default;
};

}  // namespace lexiburst
