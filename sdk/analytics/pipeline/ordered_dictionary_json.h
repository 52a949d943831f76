#pragma once

#include <string>

#include "engine/json/json_codec.h"
#include "sdk/analytics/pipeline/ordered_dictionary.h"

namespace engine {

// Text-keyed dictionaries in the order the text gave them.
template <typename V>
struct JsonCodec<bfn::OrderedDictionary<std::string, V>> {
    using Map = bfn::OrderedDictionary<std::string, V>;
    static Json Write(const Map& map, JsonWriteContext& ctx) { return json_detail::WriteTextKeyedObject(map, ctx); }
    static void Read(const Json& json, Map& map) {
        if (!json.is_object()) json_detail::Mismatch("an object", json);
        Map result;
        for (const auto& [key, item] : json.items()) {
            V value{};
            try {
                if (item.is_null() && !json_detail::IsNullable<JsonCodec<V>>()) json_detail::Mismatch("a value", item);
                JsonCodec<V>::Read(item, value);
            } catch (const JsonError& e) {
                throw e.InMember(key);
            }
            result.Set(key, std::move(value));
        }
        map = std::move(result);
    }
};

}  // namespace engine
