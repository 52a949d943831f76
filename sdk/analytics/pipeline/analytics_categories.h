#pragma once

#include <array>
#include <string_view>

namespace bfn {

// The category names the event catalogue routes by, in the order the
// analytics builder offers them (analytics_categories.inc).
struct AnalyticsCategories {
    static constexpr std::array All = {
#define ANALYTICS_CATEGORY(name) std::string_view(#name),
#include "sdk/analytics/pipeline/analytics_categories.inc"
#undef ANALYTICS_CATEGORY
    };
    static_assert(All.size() == 32);
};

}  // namespace bfn
