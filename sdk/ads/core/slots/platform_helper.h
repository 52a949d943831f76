#pragma once

#include <string>

namespace bfn {

// Picks the id of the platform the app runs as. This build runs as Android
// (also on the desktop), so it is always the Android id.
struct PlatformHelper {
    static const std::string& GetId(const std::string& /*ios*/, const std::string& android) { return android; }
};

}  // namespace bfn
