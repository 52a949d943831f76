#include "host_bridge/analytics/send_ftue_event.h"

#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "host_bridge/host/host_builder.h"
#include "sdk/analytics/pipeline/analytics_event.h"

namespace lexiburst {

namespace {

void SendThroughHost(const std::string& name) {
    HostBuilder* builder = HostBuilder::Instance();
    const auto analytics = builder ? builder->Analytics() : nullptr;
    if (!analytics) return;
    auto event = std::make_shared<bfn::AnalyticsEvent>();
    event->Name = name;
    event->Categories = {"Ftue"};
    analytics->SendEvent(event);
}

}  // namespace

void SendFtueEvent::Execute(const std::string& name) {
    try {
        if (Sender)
            Sender(name);
        else
            SendThroughHost(name);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[SendFtueEvent] -> ") + error.what());
    }
}

}  // namespace lexiburst
