#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/reset_registry.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"
#include "sdk/analytics/pipeline/milestone_helper.h"

namespace bfn {

// The analytics pipeline. Each event is counted, then passed per category
// (in the order of its categories) through the preprocessors, the
// decorators, the sinks and the postprocessors, and finally delivered again
// under a milestone name when its count hits a milestone. A throwing
// preprocessor, decorator or postprocessor ends that event's pipeline; a
// throwing sink only misses that event. Nothing reaches the sender: every
// failure is logged. Main thread only.
class Analytics final : public IAnalytics {
public:
    // Keeps the registries it is given: they are not copied.
    Analytics(std::shared_ptr<IAnalyticsProxy> proxy, std::shared_ptr<HandlerRegistry<IAnalyticsDecorator>> decorators,
              std::shared_ptr<HandlerRegistry<IAnalyticsPostprocessor>> postprocessors,
              std::shared_ptr<HandlerRegistry<IAnalyticsPreprocessor>> preprocessors,
              std::shared_ptr<HandlerRegistry<IAnalyticsSink>> sinks);
    ~Analytics() override;

    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // Made on the first read, for the whole process: counting adds names
    // unless this run updates the app.
    std::shared_ptr<IEventCounter> EventCounter() override;
    // Initialises each sink once; a second call does nothing.
    void Init() override;
    void SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;
    void AddDecorators(const HandlerList<IAnalyticsDecorator>& decorators,
                       const std::vector<std::string>& eventCategories) override;
    void AddSinks(const HandlerList<IAnalyticsSink>& sinks, const std::vector<std::string>& eventCategories) override;
    void AddPreprocessors(const HandlerList<IAnalyticsPreprocessor>& preprocessors,
                          const std::vector<std::string>& eventCategories) override;
    void AddPostprocessors(const HandlerList<IAnalyticsPostprocessor>& postprocessors,
                           const std::vector<std::string>& eventCategories) override;

    // Delivers the event to the sinks of its own copy, category by category:
    // a sink under two of its categories receives it twice.
    void SendToSinks(const std::shared_ptr<AnalyticsEvent>& analyticsEvent);

    bool IsInitialized() const { return _initialized; }
    // The registries as they stand, for the builder's checks and the debug tools.
    const HandlerRegistry<IAnalyticsDecorator>& Decorators() const { return *_decorators; }
    const HandlerRegistry<IAnalyticsPostprocessor>& Postprocessors() const { return *_postprocessors; }
    const HandlerRegistry<IAnalyticsPreprocessor>& Preprocessors() const { return *_preprocessors; }
    const HandlerRegistry<IAnalyticsSink>& Sinks() const { return *_sinks; }

    // The built-in milestone tables.
    OrderedDictionary<std::string, std::vector<std::int32_t>> AttributeMilestones;
    OrderedDictionary<std::string, std::string> MilestoneFormats;
    std::set<std::string> SendMilestonesOnly;

private:
    void RunPipeline(const std::shared_ptr<AnalyticsEvent>& analyticsEvent);
    void RequireNotInitialized() const;

    std::shared_ptr<IAnalyticsProxy> _proxy;
    std::shared_ptr<HandlerRegistry<IAnalyticsDecorator>> _decorators;
    std::shared_ptr<HandlerRegistry<IAnalyticsPostprocessor>> _postprocessors;
    std::shared_ptr<HandlerRegistry<IAnalyticsPreprocessor>> _preprocessors;
    std::shared_ptr<HandlerRegistry<IAnalyticsSink>> _sinks;
    MilestoneHelper _milestoneHelper;
    bool _initialized = false;

    static inline std::shared_ptr<bfn::EventCounter> _eventCounter;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _eventCounter.reset(); });
};

}  // namespace bfn
