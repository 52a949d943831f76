#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "sdk/analytics/pipeline/analytics_context.h"

namespace lexiburst {

// Spends currency. During a level the amount also counts as spent in the
// round. A negative amount, or more than the player holds, spends nothing
// and says so in the log: callers check the balance before they offer a
// purchase.
struct RemoveCurrencyCmd {
    static void Execute(const std::string& itemId, int amount, bfn::AnalyticsContext analyticsContext = {});

    // Each spend, with what it was for: the economy's analytics report it.
    static inline engine::Event<const std::string&, int, const bfn::AnalyticsContext&> CurrencyRemoved;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { CurrencyRemoved.Clear(); });
};

}  // namespace lexiburst
