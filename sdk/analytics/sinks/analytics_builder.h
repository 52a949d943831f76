#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"

namespace bfn {

// Assembles the analytics pipeline: handlers are collected per category in
// four registries, then Build hands copies of them to a new pipeline. Each
// With... keeps one handler per class and category (as the pipeline's own
// Add... do) and returns the builder, so calls chain.
class AnalyticsBuilder {
public:
    // Throws std::invalid_argument without a proxy.
    explicit AnalyticsBuilder(std::shared_ptr<IAnalyticsProxy> proxy);

    AnalyticsBuilder& WithDecorators(const HandlerList<IAnalyticsDecorator>& decorators,
                                     const std::vector<std::string>& eventCategories);
    AnalyticsBuilder& WithSinks(const HandlerList<IAnalyticsSink>& sinks, const std::vector<std::string>& eventCategories);
    AnalyticsBuilder& WithPreprocessors(const HandlerList<IAnalyticsPreprocessor>& preprocessors,
                                        const std::vector<std::string>& eventCategories);
    AnalyticsBuilder& WithPostprocessors(const HandlerList<IAnalyticsPostprocessor>& postprocessors,
                                         const std::vector<std::string>& eventCategories);

    // One shortcut per category and kind, named after the category as it is
    // spelled (WithGlobalSinks, Withclient_ad_revenueDecorators): the general
    // operation with that one category.
#define ANALYTICS_CATEGORY(name)                                                                       \
    AnalyticsBuilder& With##name##Preprocessors(const HandlerList<IAnalyticsPreprocessor>& preprocessors) { \
        return WithPreprocessors(preprocessors, {#name});                                              \
    }                                                                                                  \
    AnalyticsBuilder& With##name##Postprocessors(const HandlerList<IAnalyticsPostprocessor>& postprocessors) { \
        return WithPostprocessors(postprocessors, {#name});                                            \
    }                                                                                                  \
    AnalyticsBuilder& With##name##Decorators(const HandlerList<IAnalyticsDecorator>& decorators) {     \
        return WithDecorators(decorators, {#name});                                                    \
    }                                                                                                  \
    AnalyticsBuilder& With##name##Sinks(const HandlerList<IAnalyticsSink>& sinks) { return WithSinks(sinks, {#name}); }
#include "sdk/analytics/pipeline/analytics_categories.inc"
#undef ANALYTICS_CATEGORY

    // The standard wiring: under "Global" the tracker and round-id
    // decorators and the own-backend, AppsFlyer, Firebase and Adjust sinks;
    // under "MemoryInfo" the memory decorator.
    AnalyticsBuilder& WithDefaults();

    // A new pipeline over copies of the registries (the same lists), not yet
    // initialised.
    std::shared_ptr<IAnalytics> Build() const;

    const HandlerRegistry<IAnalyticsDecorator>& Decorators() const { return _decorators; }
    const HandlerRegistry<IAnalyticsPostprocessor>& Postprocessors() const { return _postprocessors; }
    const HandlerRegistry<IAnalyticsPreprocessor>& Preprocessors() const { return _preprocessors; }
    const HandlerRegistry<IAnalyticsSink>& Sinks() const { return _sinks; }

private:
    HandlerRegistry<IAnalyticsDecorator> _decorators;
    HandlerRegistry<IAnalyticsPostprocessor> _postprocessors;
    HandlerRegistry<IAnalyticsPreprocessor> _preprocessors;
    HandlerRegistry<IAnalyticsSink> _sinks;
    std::shared_ptr<IAnalyticsProxy> _proxy;
};

}  // namespace bfn
