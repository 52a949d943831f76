#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/pipeline/analytics_event.h"

namespace bfn {

// Read access to an event's descriptive entries, for sinks.
struct AnalyticsEventExtensions {
    // The event's Data itself, read-only.
    static const AnalyticsDictionary& GetReadOnlyData(const AnalyticsEvent& analyticsEvent) {
        return analyticsEvent.Data;
    }
    // Data "argument_type" when it holds a text; none otherwise.
    static std::optional<std::string> GetArgumentType(const AnalyticsEvent& analyticsEvent) {
        return TextOf(analyticsEvent, "argument_type");
    }
    // Data "argument_value" when it holds a text; none otherwise.
    static std::optional<std::string> GetArgumentValue(const AnalyticsEvent& analyticsEvent) {
        return TextOf(analyticsEvent, "argument_value");
    }

private:
    static std::optional<std::string> TextOf(const AnalyticsEvent& analyticsEvent, const std::string& key) {
        const AnalyticsValue* value = analyticsEvent.Data.Find(key);
        if (!value) return std::nullopt;
        if (const auto* text = value->As<std::string>()) return *text;
        return std::nullopt;
    }
};

}  // namespace bfn
