#pragma once

#include <optional>

#include "engine/json/json.h"

namespace bfn {

// A configuration section whose own reader the ads module does not have
// yet: its JSON object is kept as given, so that logging the record shows
// it and nothing of it is lost.
struct KeptJsonObject {
    engine::Json Object = engine::EmptyJsonObject();
};

// Reads and writes a std::optional<T> of a KeptJsonObject record. A value
// that is not an object is refused as a mismatch.
template <typename T>
struct KeptJsonObjectCodec {
    static engine::Json Write(const std::optional<T>& value, engine::JsonWriteContext&) {
        return value ? value->Object : engine::Json();
    }
    static void Read(const engine::Json& json, std::optional<T>& value) {
        if (!json.is_object()) engine::json_detail::Mismatch("an object", json);
        value.emplace();
        value->Object = json;
    }
};

// The same for a section that is always present.
template <typename T>
struct KeptJsonObjectValueCodec {
    static engine::Json Write(const T& value, engine::JsonWriteContext&) { return value.Object; }
    static void Read(const engine::Json& json, T& value) {
        if (!json.is_object()) engine::json_detail::Mismatch("an object", json);
        value.Object = json;
    }
};

}  // namespace bfn
