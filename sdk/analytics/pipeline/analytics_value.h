#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/json/json_fwd.h"
#include "engine/math/decimal.h"
#include "sdk/analytics/pipeline/ordered_dictionary.h"

namespace bfn {

class AnalyticsValue;

// The entries of an event's Data and Payload, and of content data: text keys
// in the order the sender added them.
using AnalyticsDictionary = OrderedDictionary<std::string, AnalyticsValue>;

// Extra values that the word game's events carry as one payload entry, under
// Key, until the game's content-data preprocessor spreads them into the
// payload. Copies share the one dictionary, as the events that carry them do.
struct AnalyticsContentData {
    static constexpr const char* Key = "AnalyticsContentData";

    // No extra values.
    AnalyticsContentData();
    explicit AnalyticsContentData(AnalyticsDictionary contents);
    explicit AnalyticsContentData(std::shared_ptr<AnalyticsDictionary> contents);

    // Never null.
    std::shared_ptr<AnalyticsDictionary> contents;

    // Equal when the entries are.
    friend bool operator==(const AnalyticsContentData& a, const AnalyticsContentData& b);
};

using AnalyticsValueVariant =
    std::variant<std::monostate, std::string, bool, std::int16_t, std::int32_t, std::int64_t, std::uint16_t,
                 std::uint32_t, std::uint64_t, float, double, engine::Decimal, AnalyticsContentData>;

// One value of an analytics dictionary: absent (std::monostate), a text, a
// boolean, a number of its own width and kind, an exact decimal, or content
// data. Numbers and booleans stay values of their own type, never text.
class AnalyticsValue : public AnalyticsValueVariant {
public:
    using AnalyticsValueVariant::AnalyticsValueVariant;
    AnalyticsValue() = default;
    AnalyticsValue(const char* text) : AnalyticsValueVariant(std::string(text)) {}  // NOLINT: values convert
    // An absent text is an absent value.
    AnalyticsValue(const std::optional<std::string>& text)  // NOLINT
        : AnalyticsValueVariant(text ? AnalyticsValueVariant(*text) : AnalyticsValueVariant()) {}
    AnalyticsValue(std::nullopt_t) {}  // NOLINT

    bool IsAbsent() const { return std::holds_alternative<std::monostate>(*this); }
    template <typename T>
    bool Is() const {
        return std::holds_alternative<T>(*this);
    }
    // The value as T, or nullptr when it holds another type.
    template <typename T>
    const T* As() const {
        return std::get_if<T>(this);
    }
    // "absent", "string", "bool", "int16", "int32", "int64", "uint16",
    // "uint32", "uint64", "float", "double", "decimal" or
    // "AnalyticsContentData".
    const char* TypeName() const;

    friend bool operator==(const AnalyticsValue& a, const AnalyticsValue& b) {
        return static_cast<const AnalyticsValueVariant&>(a) == static_cast<const AnalyticsValueVariant&>(b);
    }
};

// The type names of AnalyticsValue for a C++ type that it holds.
template <typename T>
const char* AnalyticsTypeName() {
    return AnalyticsValue(T{}).TypeName();
}

// As JSON, for logs, tests and sinks that send JSON: absent is null, a
// decimal a number of its digits, content data an object of its entries.
engine::Json ToJson(const AnalyticsValue& value);
engine::Json ToJson(const AnalyticsDictionary& dictionary);

}  // namespace bfn
