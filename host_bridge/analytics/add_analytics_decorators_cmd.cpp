/*
 * Registers one preprocessor and one decorator on the analytics object it is given. Execute passes
 * the object down through AddPreProcessors and AddDecorators, which create a new handler on each
 * call and name its category; this code keeps no pointer to the handlers afterwards.
 */
#include "host_bridge/analytics/add_analytics_decorators_cmd.h"

#include "host_bridge/analytics/analytics_content_data_pre_processor.h"
#include "host_bridge/analytics/game_end_decorator.h"

namespace lexiburst {

void AddAnalyticsDecoratorsCmd::Execute(const std::shared_ptr<bfn::IAnalytics>& analytics) {
    if (!analytics) return;
    AddPreProcessors(*analytics);
    AddDecorators(*analytics);
}

void AddAnalyticsDecoratorsCmd::AddPreProcessors(bfn::IAnalytics& analytics) {
    AddPreProcessor(analytics, std::make_shared<AnalyticsContentDataPreProcessor>(), "Global");
}

void AddAnalyticsDecoratorsCmd::AddDecorators(bfn::IAnalytics& analytics) {
    AddDecorator(analytics, std::make_shared<GameEndDecorator>(), "GameEnd");
}

void AddAnalyticsDecoratorsCmd::AddPreProcessor(bfn::IAnalytics& analytics,
                                                const std::shared_ptr<bfn::IAnalyticsPreprocessor>& preprocessor,
                                                const std::string& category) {
    // The interface takes lists, so the single step and its category are each wrapped in a list of
    // one.
    analytics.AddPreprocessors(bfn::HandlerList<bfn::IAnalyticsPreprocessor>{preprocessor}, {category});
}

void AddAnalyticsDecoratorsCmd::AddDecorator(bfn::IAnalytics& analytics,
                                             const std::shared_ptr<bfn::IAnalyticsDecorator>& decorator,
                                             const std::string& category) {
    analytics.AddDecorators(bfn::HandlerList<bfn::IAnalyticsDecorator>{decorator}, {category});
}

}  // namespace lexiburst
