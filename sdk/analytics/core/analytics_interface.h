#pragma once

#include <string>

#include "engine/json/json_codec.h"

namespace bfn {

// The analytics pipeline as the game reaches it through the built host. It
// grows with each event the game sends; every send returns nothing and never
// fails towards the caller.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // "Screen_Interaction" with the data keys "screen_name", "argument_type"
    // and "argument_value"; contentData adds the game's own context (an empty
    // object for none).
    virtual void SendWordGame_ScreenInteractionEvent(const engine::Json& contentData, const std::string& screen_name,
                                                     const std::string& argument_type,
                                                     const std::string& argument_value) = 0;
};

}  // namespace bfn
