/*
 * Resolves localisation terms and writes time spans for the shop's views. The functions keep no
 * state of their own, and TranslateOrKey builds on Translate.
 */
#include "leaderboards_shop/shop/views/shop_view_texts.h"

#include <cstdio>

#include "sdk/engagement/localization/package/localization_params.h"

namespace lexiburst {

std::string ShopViewTexts::Translate(const std::string& term) { return bfn::TranslateTerm(term); }

// A translation that is itself empty counts as none, so the card shows the raw term rather than a
// blank.
std::string ShopViewTexts::TranslateOrKey(const std::string& term) {
    std::string translation = Translate(term);
    if (!translation.empty()) return translation;
    return term.empty() ? std::string(MissingKey) : term;
}

std::string ShopViewTexts::FormatTimeSpan(std::int64_t seconds) {
    const bool negative = seconds < 0;
    // Unsigned, so the most negative count has a magnitude too.
    const std::uint64_t total = negative ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    // Each unit is the remainder within the next larger one; days alone are unbounded. 90061 gives
    // 1, 1, 1 and 1, written "1.1:01:01", while -61 has no days and becomes "-0:01:01".
    const std::uint64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, secs = total % 60;
    char buffer[64];
    if (days > 0)
        std::snprintf(buffer, sizeof buffer, "%s%llu.%llu:%02llu:%02llu", negative ? "-" : "", static_cast<unsigned long long>(days),
                      static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
                      static_cast<unsigned long long>(secs));
    else
        std::snprintf(buffer, sizeof buffer, "%s%llu:%02llu:%02llu", negative ? "-" : "", static_cast<unsigned long long>(hours),
                      static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(secs));
    return buffer;
}

}  // namespace lexiburst
