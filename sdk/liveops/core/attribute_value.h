#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/json/json.h"

namespace bfn::liveops {

// One user attribute as the app set it. The kind is kept with the value:
// an attribute is cleared after a request only when the value sent and the
// value held are the same kind and the same value, so 5 as a 32-bit and 5
// as a 64-bit integer are two values.
using AttributeValue = std::variant<std::monostate, std::int32_t, std::int64_t, double, std::string, bool, engine::Json>;

// JSON text read back without a target type: whole numbers as 64-bit
// integers, other numbers as double, objects and arrays as JSON trees.
AttributeValue AttributeFromJson(const engine::Json& json);
engine::Json AttributeToJson(const AttributeValue& value);

template <typename T>
AttributeValue MakeAttributeValue(T&& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::same_as<V, AttributeValue>) {
        return std::forward<T>(value);
    } else if constexpr (std::same_as<V, bool>) {
        return value;
    } else if constexpr (std::same_as<V, std::nullptr_t> || std::same_as<V, std::monostate>) {
        return std::monostate{};
    } else if constexpr (std::integral<V>) {
        if constexpr (std::is_signed_v<V> && sizeof(V) <= sizeof(std::int32_t))
            return static_cast<std::int32_t>(value);
        else
            return static_cast<std::int64_t>(value);
    } else if constexpr (std::floating_point<V>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return engine::Json(std::forward<T>(value));
    }
}

}  // namespace bfn::liveops

template <>
struct engine::JsonCodec<bfn::liveops::AttributeValue> {
    static constexpr bool nullable = true;
    static Json Write(const bfn::liveops::AttributeValue& value, JsonWriteContext&) {
        return bfn::liveops::AttributeToJson(value);
    }
    static void Read(const Json& json, bfn::liveops::AttributeValue& value) { value = bfn::liveops::AttributeFromJson(json); }
};
