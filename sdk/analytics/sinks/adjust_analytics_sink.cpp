#include "sdk/analytics/sinks/adjust_analytics_sink.h"

#include <string>
#include <utility>

#include "sdk/analytics/sinks/stat.h"

namespace bfn {

AdjustAnalyticsSink::AdjustAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {}

void AdjustAnalyticsSink::Initialize() {
    if (_isInitialized) return;
    _proxy->InitAdjust();
    _isInitialized = true;
}

void AdjustAnalyticsSink::SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    OrderedDictionary<std::string, std::string> payload;
    for (const char* field : _dataFields) {
        const AnalyticsValue* value = analyticsEvent->Data.Find(field);
        if (!value) continue;
        if (auto text = AnalyticsText(*value)) payload.Set(field, std::move(*text));
    }
    _proxy->SendAdjustEvent(analyticsEvent->Name, payload);
}

}  // namespace bfn
