#include "debug/analytics/analytics_debugger_sink.h"

#include "engine/json/json_codec.h"
#include "engine/json/json_text.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_value.h"
#include "sdk/core/serialization/json_serializer.h"

namespace lexiburst {

AnalyticsDebuggerSink& AnalyticsDebuggerSink::Instance() {
    // Never destroyed: sinks may still be sent to while the program ends.
    static AnalyticsDebuggerSink* const instance = new AnalyticsDebuggerSink();
    return *instance;
}

std::string AnalyticsDebuggerSink::Serialize(const bfn::AnalyticsEvent& analyticsEvent) {
    const bfn::AnalyticsEventProxy proxy(analyticsEvent);
    // The proxy's members under their own names; an empty list or
    // dictionary is an absent member and is left out, as nulls are.
    engine::Json json = engine::Json::object();
    json["Name"] = proxy.Name;
    if (!proxy.Categories.empty()) json["Categories"] = proxy.Categories;
    if (!proxy.Data.empty()) json["Data"] = bfn::ToJson(proxy.Data);
    if (!proxy.Payload.empty()) json["Payload"] = bfn::ToJson(proxy.Payload);
    return bfn::JsonSerializer().ToText(json, true);
}

void AnalyticsDebuggerSink::SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) {
    if (!analyticsEvent) return;
    AnalyticsEventDebuggerData record{analyticsEvent->Name, engine::DateTime::Now(), Serialize(*analyticsEvent)};
    {
        std::lock_guard lock(_mutex);
        _loggedEvents.push_back(std::move(record));
    }
    SinkUpdated.Raise();
}

std::vector<AnalyticsEventDebuggerData> AnalyticsDebuggerSink::LoggedEvents() const {
    std::lock_guard lock(_mutex);
    return _loggedEvents;
}

}  // namespace lexiburst
