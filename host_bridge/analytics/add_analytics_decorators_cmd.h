#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"

namespace lexiburst {

// Puts the game's preprocessor and decorators on the host's analytics before
// the host initialises it. The game's analytics decorators fill it; until
// then there is nothing to add.
struct AddAnalyticsDecoratorsCmd {
    static void Execute(const std::shared_ptr<bfn::IAnalytics>& /*analytics*/) {}
};

}  // namespace lexiburst
