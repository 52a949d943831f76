#pragma once

#include <string_view>

namespace lexiburst {

// Visual ids and database ids match ignoring case under invariant folding
// of ASCII letters only, so "Coins" finds "coins" whatever the locale, and
// no other letters are folded.
inline bool VisualIdsEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

}  // namespace lexiburst
