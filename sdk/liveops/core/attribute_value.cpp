/*
 * Converts attribute values to and from JSON. Reading picks the kind from the JSON node alone, so
 * a kind can change on the way round: a 32-bit 5 is written as 5 and comes back as a 64-bit 5.
 */
#include "sdk/liveops/core/attribute_value.h"

#include <limits>

namespace bfn::liveops {

AttributeValue AttributeFromJson(const engine::Json& json) {
    switch (json.type()) {
        case engine::Json::value_t::null: return std::monostate{};
        case engine::Json::value_t::boolean: return json.get<bool>();
        case engine::Json::value_t::number_integer: return json.get<std::int64_t>();
        case engine::Json::value_t::number_unsigned: {
            const auto number = json.get<std::uint64_t>();
            // 9223372036854775807 still fits and stays an integer; 9223372036854775808 becomes a
            // double, which cannot hold every digit of numbers that large.
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return static_cast<std::int64_t>(number);
            return static_cast<double>(number);
        }
        case engine::Json::value_t::number_float: return json.get<double>();
        case engine::Json::value_t::string: return json.get<std::string>();
        default: return json;
    }
}

engine::Json AttributeToJson(const AttributeValue& value) {
    return std::visit(
        [](const auto& held) -> engine::Json {
            using V = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else
                return engine::Json(held);
        },
        value);
}

}  // namespace bfn::liveops
