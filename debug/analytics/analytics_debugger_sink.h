#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/text/date_time.h"
#include "sdk/analytics/pipeline/analytics_handlers.h"

namespace lexiburst {

// One event as the sink received it.
struct AnalyticsEventDebuggerData {
    std::string Name;
    // Local time of arrival.
    engine::DateTime Timestamp;
    // The whole event as indented JSON, without absent members.
    std::string Data;
};

// An analytics sink that keeps every event it is sent, for an event viewer.
// Nothing adds it to the pipeline: a development build that wants the list
// adds it to the sinks and shows LoggedEvents. Events may arrive on any
// thread while a viewer reads.
class AnalyticsDebuggerSink final : public bfn::IAnalyticsSink {
public:
    static AnalyticsDebuggerSink& Instance();

    void Initialize() override {}
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) override;

    // A copy of the events in arrival order; the list is never trimmed.
    std::vector<AnalyticsEventDebuggerData> LoggedEvents() const;

    // Raised after each stored event, on the sending thread.
    engine::ThreadSafeEvent<> SinkUpdated;

    // The proxy's JSON of an event, indented, without absent members.
    static std::string Serialize(const bfn::AnalyticsEvent& analyticsEvent);

private:
    AnalyticsDebuggerSink() = default;

    mutable std::mutex _mutex;
    std::vector<AnalyticsEventDebuggerData> _loggedEvents;
};

}  // namespace lexiburst
