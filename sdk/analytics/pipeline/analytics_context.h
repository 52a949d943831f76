#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "sdk/analytics/pipeline/analytics_value.h"

namespace bfn {

// A value of a context read as a type it does not hold.
class AnalyticsContextCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The circumstances of an economy change (its source, detail, item, amount,
// the balance after it, the level and the game round), carried from the
// code that makes the change to the command that reports it. A value whose
// dictionary is made on the first set and from then on shared by its
// copies: setting a value through a copy of an empty context leaves the
// original empty, through a copy of a filled one changes both. Clone gives
// an independent copy.
class AnalyticsContext {
public:
    AnalyticsContext() = default;

    // True while nothing was ever set.
    bool Empty() const { return !context; }
    AnalyticsContext Clone() const;

    // The stored value as T; T's default (none for a text, 0 for a number)
    // when the context is empty or lacks the key. Throws
    // AnalyticsContextCastError, naming the key and both types, for a value
    // of another type.
    template <typename T>
    T GetValue(const std::string& key) const;
    void SetValue(const std::string& key, AnalyticsValue value);

    std::optional<std::string> Source() const { return GetValue<std::optional<std::string>>("source"); }
    void SetSource(std::optional<std::string> value) { SetValue("source", std::move(value)); }
    std::optional<std::string> Detail() const { return GetValue<std::optional<std::string>>("detail"); }
    void SetDetail(std::optional<std::string> value) { SetValue("detail", std::move(value)); }
    std::optional<std::string> Item() const { return GetValue<std::optional<std::string>>("item"); }
    void SetItem(std::optional<std::string> value) { SetValue("item", std::move(value)); }
    std::int32_t Amount() const { return GetValue<std::int32_t>("amount"); }
    void SetAmount(std::int32_t value) { SetValue("amount", value); }
    std::int32_t Balance() const { return GetValue<std::int32_t>("balance"); }
    void SetBalance(std::int32_t value) { SetValue("balance", value); }
    std::int32_t Level() const { return GetValue<std::int32_t>("level"); }
    void SetLevel(std::int32_t value) { SetValue("level", value); }
    std::optional<std::string> GameRoundId() const { return GetValue<std::optional<std::string>>("game_round_id"); }
    void SetGameRoundId(std::optional<std::string> value) { SetValue("game_round_id", std::move(value)); }

private:
    [[noreturn]] static void CastError(const std::string& key, const AnalyticsValue& stored, const char* wanted);

    std::shared_ptr<AnalyticsDictionary> context;
};

template <typename T>
T AnalyticsContext::GetValue(const std::string& key) const {
    if (!context) return T{};
    const AnalyticsValue* stored = context->Find(key);
    if (!stored || stored->IsAbsent()) return T{};
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (const auto* text = stored->As<std::string>()) return *text;
        CastError(key, *stored, "string");
    } else {
        if (const auto* value = stored->As<T>()) return *value;
        CastError(key, *stored, AnalyticsTypeName<T>());
    }
}

}  // namespace bfn
