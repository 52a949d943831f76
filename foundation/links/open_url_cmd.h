#pragma once

#include <string>

namespace lexiburst {

struct OpenUrlCmd {
    // Opens the URL with the platform; nothing for an empty one.
    static void Execute(const std::string& url);
};

}  // namespace lexiburst
