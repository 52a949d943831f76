#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk/analytics/pipeline/ordered_dictionary.h"

namespace bfn {

class AnalyticsEvent;
class IAnalytics;

// The four kinds of handler the pipeline runs per category. One object may
// be registered under several categories.

// First pass.
class IAnalyticsPreprocessor {
public:
    virtual ~IAnalyticsPreprocessor() = default;
    virtual void ProcessEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) = 0;
};

// Second pass: adds entries.
class IAnalyticsDecorator {
public:
    virtual ~IAnalyticsDecorator() = default;
    virtual void DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) = 0;
};

// Carries events out of the app. Initialize runs once, at the pipeline's Init.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Initialize() = 0;
    virtual void SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) = 0;
};

// After delivery; may send further events through the pipeline it is given.
class IAnalyticsPostprocessor {
public:
    virtual ~IAnalyticsPostprocessor() = default;
    virtual void ProcessEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent, IAnalytics& analytics) = 0;
};

template <typename Handler>
using HandlerList = std::vector<std::shared_ptr<Handler>>;

// Handlers of one kind by category name, categories in the order they were
// first added, handlers in registration order. The lists are shared objects,
// so a copy of a registry may hand out the same lists.
template <typename Handler>
using HandlerRegistry = OrderedDictionary<std::string, std::shared_ptr<HandlerList<Handler>>>;

struct DictionaryExtensions {
    // Gives each category a list (an empty one when new), then appends each
    // item to each list unless the list already holds a handler of exactly
    // the same runtime class: a second object of a class is skipped, while
    // one object may sit under several categories. Throws
    // std::invalid_argument for a null item.
    template <typename Handler>
    static void AddUniqueItems(HandlerRegistry<Handler>& registry, const HandlerList<Handler>& items,
                               const std::vector<std::string>& categories) {
        for (const auto& item : items)
            if (!item) throw std::invalid_argument("An analytics handler is null");
        for (const auto& category : categories) {
            auto& list = registry[category];
            if (!list) list = std::make_shared<HandlerList<Handler>>();
        }
        for (const auto& item : items) {
            for (const auto& category : categories) {
                auto& list = *registry.at(category);
                bool present = false;
                for (const auto& existing : list) present = present || typeid(*existing) == typeid(*item);
                if (!present) list.push_back(item);
            }
        }
    }
};

}  // namespace bfn
