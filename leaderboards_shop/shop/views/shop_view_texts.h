#pragma once

#include <cstdint>
#include <string>

namespace lexiburst {

// Texts the shop's views write, in one place so that every card speaks alike.
struct ShopViewTexts {
    static constexpr const char* MissingKey = "#MISSING KEY#";

    // The term's translation; empty when it has none.
    static std::string Translate(const std::string& term);
    // The translation, else the term itself, else "#MISSING KEY#".
    static std::string TranslateOrKey(const std::string& term);

    // A count of seconds as a general short time span: [-][d.]h:mm:ss, the
    // hours without a leading zero (61 is "0:01:01").
    static std::string FormatTimeSpan(std::int64_t seconds);
};

}  // namespace lexiburst
