#pragma once

#include <string_view>

namespace lexiburst {

// The steps a level start waits for before the level counts as initialised.
struct LevelInitialisationSteps {
    static constexpr std::string_view LevelConfigLoaded = "LevelConfigLoaded";
    static constexpr std::string_view InvisibleHandDictionaryLoaded = "InvisibleHandDictionaryLoaded";
};

}  // namespace lexiburst
