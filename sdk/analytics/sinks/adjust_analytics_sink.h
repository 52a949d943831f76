#pragma once

#include <array>
#include <memory>

#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"

namespace bfn {

// Hands every event to the host proxy's Adjust hook, with the text of those
// of its descriptive entries that Adjust reports on.
class AdjustAnalyticsSink final : public IAnalyticsSink {
public:
    explicit AdjustAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy);

    // Starts Adjust once for this instance.
    void Initialize() override;
    void SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

private:
    bool _isInitialized = false;
    std::shared_ptr<IAnalyticsProxy> _proxy;
    static constexpr std::array<const char*, 5> _dataFields = {"screen_name", "argument_type", "argument_value",
                                                               "game_type", "subgame"};
};

}  // namespace bfn
