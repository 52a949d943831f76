#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {
struct Transform;
}

namespace lexiburst {

// Opens the definition tooltip for a played word, from the player's
// dictionary, and reports the tap to analytics.
struct ShowWordDefinitionPopupCmd {
    static constexpr const char* NoDefinitionText = "No definition found";
    static constexpr const char* AnalyticsArgumentType = "screen_element";
    static constexpr const char* AnalyticsArgumentValue = "dictionary";

    // Nothing while the tooltip shows, for a word the dictionary does not
    // know, or without a UI manager.
    static void Execute(const std::string& word, engine::Vector2 screenPoint, const std::string& screenName);
    // Points at the transform's world position as the gameplay camera sees
    // it; nothing for a missing transform.
    static void Execute(const std::string& word, const engine::Transform* triggeredFrom, const std::string& screenName);
    // Nothing until the host's analytics is built.
    static void SendAnalytics(const std::string& screenName);
};

}  // namespace lexiburst
