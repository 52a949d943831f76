#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/pipeline/analytics_interface.h"

namespace lexiburst {

// Puts the game's own steps on the host's analytics before the host starts
// it: the content-data preprocessor on every event ("Global") and the
// round-description decorator on "GameEnd". Without analytics (no host yet)
// there is nothing to add to, and nothing is added.
struct AddAnalyticsDecoratorsCmd {
    static void Execute(const std::shared_ptr<bfn::IAnalytics>& analytics);

    static void AddPreProcessors(bfn::IAnalytics& analytics);
    static void AddDecorators(bfn::IAnalytics& analytics);

    // One step under one category.
    static void AddPreProcessor(bfn::IAnalytics& analytics,
                                const std::shared_ptr<bfn::IAnalyticsPreprocessor>& preprocessor,
                                const std::string& category);
    static void AddDecorator(bfn::IAnalytics& analytics, const std::shared_ptr<bfn::IAnalyticsDecorator>& decorator,
                             const std::string& category);
};

}  // namespace lexiburst
