#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_handlers.h"

namespace lexiburst {

// Drops payload entries that say nothing: absent values and empty texts.
// Values of any other type are kept, whatever they hold.
class RemoveEmptyFieldsDecorator final : public bfn::IAnalyticsDecorator {
public:
    void DecorateEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) override;
};

}  // namespace lexiburst
