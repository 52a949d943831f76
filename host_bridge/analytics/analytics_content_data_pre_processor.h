#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_handlers.h"

namespace lexiburst {

// Spreads the extra values a word-game event carries under
// "AnalyticsContentData" into its payload, so sinks see plain entries. The
// event's own parameters win over content of the same key; anything under
// that key that is not content data is dropped.
class AnalyticsContentDataPreProcessor final : public bfn::IAnalyticsPreprocessor {
public:
    void ProcessEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) override;
};

}  // namespace lexiburst
