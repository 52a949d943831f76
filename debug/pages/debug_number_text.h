#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/invariant_text.h"

namespace lexiburst {

// How the debug pages read and show the numbers a tester types: "." is the
// decimal separator whatever the locale, blanks around the text are ignored,
// and anything else (a fraction for a whole number, a trailing letter, a
// value out of range) is no number at all, so the caller keeps its value.
struct DebugNumberText {
    static std::optional<int> ParseWholeNumber(std::string_view text) {
        text = Trim(text);
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }

    static std::optional<float> ParseDecimalNumber(std::string_view text) {
        text = Trim(text);
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    static std::string Show(int value) { return std::to_string(value); }
    static std::string Show(float value) { return engine::FormatInvariant(value); }

private:
    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
        return text;
    }
};

}  // namespace lexiburst
