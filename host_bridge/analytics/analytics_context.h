#pragma once

#include <map>
#include <string>

namespace lexiburst {

// What an analytics-relevant action was about, passed along with it: the
// item, where it came from, how much and the balance after it. A plain value;
// copies share nothing.
struct AnalyticsContext {
    std::string Item;
    std::string Source;
    std::string Detail;
    int Amount = 0;
    int Balance = 0;

    static AnalyticsContext Empty() { return {}; }
    AnalyticsContext Clone() const { return *this; }
};

}  // namespace lexiburst
