#include "sdk/analytics/sinks/analytics_builder.h"

#include <stdexcept>

#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/analytics/sinks/adjust_analytics_sink.h"
#include "sdk/analytics/sinks/analytics_tracker_decorator.h"
#include "sdk/analytics/sinks/appsflyer_analytics_sink.h"
#include "sdk/analytics/sinks/brightfen_analytics_sink.h"
#include "sdk/analytics/sinks/firebase_analytics_sink.h"
#include "sdk/analytics/sinks/game_round_id_decorator.h"
#include "sdk/analytics/sinks/memory_info_decorator.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

AnalyticsBuilder::AnalyticsBuilder(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {
    if (!_proxy) throw std::invalid_argument("AnalyticsBuilder needs a proxy");
}

AnalyticsBuilder& AnalyticsBuilder::WithDecorators(const HandlerList<IAnalyticsDecorator>& decorators,
                                                   const std::vector<std::string>& eventCategories) {
    DictionaryExtensions::AddUniqueItems(_decorators, decorators, eventCategories);
    return *this;
}

AnalyticsBuilder& AnalyticsBuilder::WithSinks(const HandlerList<IAnalyticsSink>& sinks,
                                              const std::vector<std::string>& eventCategories) {
    DictionaryExtensions::AddUniqueItems(_sinks, sinks, eventCategories);
    return *this;
}

AnalyticsBuilder& AnalyticsBuilder::WithPreprocessors(const HandlerList<IAnalyticsPreprocessor>& preprocessors,
                                                      const std::vector<std::string>& eventCategories) {
    DictionaryExtensions::AddUniqueItems(_preprocessors, preprocessors, eventCategories);
    return *this;
}

AnalyticsBuilder& AnalyticsBuilder::WithPostprocessors(const HandlerList<IAnalyticsPostprocessor>& postprocessors,
                                                       const std::vector<std::string>& eventCategories) {
    DictionaryExtensions::AddUniqueItems(_postprocessors, postprocessors, eventCategories);
    return *this;
}

AnalyticsBuilder& AnalyticsBuilder::WithDefaults() {
    ILoggerFactory& loggerFactory = *LoggerFactory::Default();
    const auto logger = AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger(loggerFactory);
    const auto firebaseLogger = AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger<FirebaseAnalyticsSink>(loggerFactory);
    WithGlobalDecorators({std::make_shared<AnalyticsTrackerDecorator>(_proxy), std::make_shared<GameRoundIdDecorator>(_proxy)});
    WithGlobalSinks({std::make_shared<BrightfenAnalyticsSink>(logger, _proxy), std::make_shared<AppsFlyerAnalyticsSink>(_proxy),
                     std::make_shared<FirebaseAnalyticsSink>(firebaseLogger, _proxy),
                     std::make_shared<AdjustAnalyticsSink>(_proxy)});
    WithMemoryInfoDecorators({std::make_shared<MemoryInfoDecorator>(_proxy)});
    return *this;
}

namespace {

// The same categories over the same lists: a handler added to a list later
// is seen by both, a category added later by only one.
template <typename Handler>
std::shared_ptr<HandlerRegistry<Handler>> CopyRegistry(const HandlerRegistry<Handler>& registry) {
    return std::make_shared<HandlerRegistry<Handler>>(registry);
}

}  // namespace

std::shared_ptr<IAnalytics> AnalyticsBuilder::Build() const {
    auto decorators = CopyRegistry(_decorators);
    auto postprocessors = CopyRegistry(_postprocessors);
    auto preprocessors = CopyRegistry(_preprocessors);
    auto sinks = CopyRegistry(_sinks);
    return std::make_shared<Analytics>(_proxy, std::move(decorators), std::move(postprocessors), std::move(preprocessors),
                                       std::move(sinks));
}

}  // namespace bfn
