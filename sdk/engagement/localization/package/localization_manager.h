#pragma once

#include <string>
#include <string_view>

namespace bfn {

// The app's term lookup. The app ships no translated terms yet, so every key
// reads as itself, which is what a lookup without a translation shows.
struct LocalizationManager {
    static std::string GetTranslation(std::string_view key) { return std::string(key); }
};

}  // namespace bfn
