#include "sdk/analytics/pipeline/analytics.h"

#include <exception>
#include <unordered_set>

#include "engine/core/log.h"
#include "sdk/analytics/pipeline/analytics_exceptions.h"

namespace bfn {

namespace {

// Runs each handler of each of the event's categories, categories in the
// event's order, handlers in registration order.
template <typename Handler, typename Call>
void EachHandler(const HandlerRegistry<Handler>& registry, const std::vector<std::string>& categories, Call call) {
    for (const auto& category : categories) {
        const auto* list = registry.Find(category);
        if (!list || !*list) continue;
        // A snapshot: a handler may not change what this pass walks.
        const HandlerList<Handler> handlers = **list;
        for (const auto& handler : handlers) call(*handler);
    }
}

}  // namespace

Analytics::Analytics(std::shared_ptr<IAnalyticsProxy> proxy,
                     std::shared_ptr<HandlerRegistry<IAnalyticsDecorator>> decorators,
                     std::shared_ptr<HandlerRegistry<IAnalyticsPostprocessor>> postprocessors,
                     std::shared_ptr<HandlerRegistry<IAnalyticsPreprocessor>> preprocessors,
                     std::shared_ptr<HandlerRegistry<IAnalyticsSink>> sinks)
    : _proxy(std::move(proxy)),
      _decorators(decorators ? std::move(decorators) : std::make_shared<HandlerRegistry<IAnalyticsDecorator>>()),
      _postprocessors(postprocessors ? std::move(postprocessors)
                                     : std::make_shared<HandlerRegistry<IAnalyticsPostprocessor>>()),
      _preprocessors(preprocessors ? std::move(preprocessors)
                                   : std::make_shared<HandlerRegistry<IAnalyticsPreprocessor>>()),
      _sinks(sinks ? std::move(sinks) : std::make_shared<HandlerRegistry<IAnalyticsSink>>()),
      _milestoneHelper(*this, _proxy) {
    // The catalogue is the one source of these tables.
    for (const auto& row : EventCatalogueMilestones()) {
        AttributeMilestones.Set(row.EventName, *row.Counts);
        if (row.Format) MilestoneFormats.Set(row.EventName, row.Format);
        if (row.SendMilestonesOnly) SendMilestonesOnly.insert(row.EventName);
    }
}

Analytics::~Analytics() = default;

std::shared_ptr<IEventCounter> Analytics::EventCounter() {
    if (!_eventCounter) _eventCounter = std::make_shared<bfn::EventCounter>(!(_proxy && _proxy->UpdatingUser()));
    return _eventCounter;
}

void Analytics::Init() {
    if (_initialized) return;
    std::unordered_set<const IAnalyticsSink*> initialized;
    for (const auto& [category, list] : *_sinks) {
        if (!list) continue;
        for (const auto& sink : HandlerList<IAnalyticsSink>(*list)) {
            if (!sink || !initialized.insert(sink.get()).second) continue;
            try {
                sink->Initialize();
            } catch (const std::exception& e) {
                engine::Log::Exception(e);
            } catch (...) {
                engine::Log::Exception(std::current_exception());
            }
        }
    }
    _initialized = true;
}

void Analytics::SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    try {
        RunPipeline(analyticsEvent);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

void Analytics::RunPipeline(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    if (!_initialized) throw NotInitializedException();
    if (!analyticsEvent) throw std::invalid_argument("An analytics event is null");
    AnalyticsEvent& event = *analyticsEvent;

    event.Sinks.Clear();
    for (const auto& [category, list] : *_sinks)
        event.Sinks.Set(category, std::make_shared<HandlerList<IAnalyticsSink>>(list ? *list : HandlerList<IAnalyticsSink>{}));

    EventCounter()->IncrementCount(event.Name);

    // The categories as they stood when the event arrived: a handler that
    // changes them changes what later passes see, as the passes walk them
    // afresh.
    EachHandler(*_preprocessors, std::vector<std::string>(event.Categories),
                [&](IAnalyticsPreprocessor& handler) { handler.ProcessEvent(analyticsEvent); });
    EachHandler(*_decorators, std::vector<std::string>(event.Categories),
                [&](IAnalyticsDecorator& handler) { handler.DecorateEvent(analyticsEvent); });
    if (!SendMilestonesOnly.contains(event.Name)) SendToSinks(analyticsEvent);
    EachHandler(*_postprocessors, std::vector<std::string>(event.Categories),
                [&](IAnalyticsPostprocessor& handler) { handler.ProcessEvent(analyticsEvent, *this); });
    _milestoneHelper.SendMilestoneEvent(analyticsEvent);
}

void Analytics::SendToSinks(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    const std::vector<std::string> categories = analyticsEvent->Categories;
    for (const auto& category : categories) {
        const auto* list = analyticsEvent->Sinks.Find(category);
        if (!list || !*list) continue;
        const HandlerList<IAnalyticsSink> sinks = **list;
        for (const auto& sink : sinks) {
            if (!sink) continue;
            try {
                sink->SendEvent(analyticsEvent);
            } catch (const std::exception& e) {
                engine::Log::Exception(e);
            } catch (...) {
                engine::Log::Exception(std::current_exception());
            }
        }
    }
}

void Analytics::RequireNotInitialized() const {
    if (_initialized) throw AlreadyInitializedException();
}

void Analytics::AddDecorators(const HandlerList<IAnalyticsDecorator>& decorators,
                              const std::vector<std::string>& eventCategories) {
    RequireNotInitialized();
    DictionaryExtensions::AddUniqueItems(*_decorators, decorators, eventCategories);
}

void Analytics::AddSinks(const HandlerList<IAnalyticsSink>& sinks, const std::vector<std::string>& eventCategories) {
    RequireNotInitialized();
    DictionaryExtensions::AddUniqueItems(*_sinks, sinks, eventCategories);
}

void Analytics::AddPreprocessors(const HandlerList<IAnalyticsPreprocessor>& preprocessors,
                                 const std::vector<std::string>& eventCategories) {
    RequireNotInitialized();
    DictionaryExtensions::AddUniqueItems(*_preprocessors, preprocessors, eventCategories);
}

void Analytics::AddPostprocessors(const HandlerList<IAnalyticsPostprocessor>& postprocessors,
                                  const std::vector<std::string>& eventCategories) {
    RequireNotInitialized();
    DictionaryExtensions::AddUniqueItems(*_postprocessors, postprocessors, eventCategories);
}

}  // namespace bfn
