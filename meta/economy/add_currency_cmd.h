#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "host_bridge/analytics/analytics_context.h"

namespace lexiburst {

// Adds currency the player earned. For coins the context learns the item
// and the amount, as the currency transaction it reports.
struct AddCurrencyCmd {
    static void Execute(const std::string& itemId, int amount, AnalyticsContext analyticsContext = {});

    // Each grant, with where it came from: the economy's analytics report it.
    static inline engine::Event<const std::string&, int, const AnalyticsContext&> CurrencyAdded;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { CurrencyAdded.Clear(); });
};

}  // namespace lexiburst
