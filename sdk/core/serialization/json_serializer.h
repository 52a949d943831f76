#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "sdk/core/serialization/data_value.h"

namespace bfn {

// The SDK's one way of writing and reading stored records as JSON. Members
// whose value is none are left out; members with default values (0, false)
// are written; members the record does not declare are ignored on reading,
// and members missing from the text keep the constructor's value; no type
// information is written or read. A record that refers back to itself fails.
// Holds only settings fixed at construction, so one object may serve any
// number of threads.
class JsonSerializer {
public:
    JsonSerializer() : _serializerSettings(engine::JsonWriterProfile::Sdk()) {}

    // Indented (two blanks per level, one member per line, a blank after each
    // colon) unless `formatted` is false, then one line. Throws
    // engine::JsonError, for example for a self-referring record.
    template <typename T>
    std::string ToText(const T& data, bool formatted = true) const {
        engine::JsonWriterProfile profile = _serializerSettings;
        profile.indent = formatted ? 2 : -1;
        return engine::ToJsonText(data, profile);
    }

    // A new value read from the text; none for text with no JSON content or
    // for JSON null. Throws engine::JsonError for malformed text or a value
    // of the wrong kind.
    template <typename T>
    DataValue<T> FromText(std::string_view text) const {
        if (engine::IsBlankJsonText(text)) return DataValue<T>{};
        return FromJsonValue<T>(engine::ParseJson(text));
    }

    // The same for JSON already parsed; JSON null gives none.
    template <typename T>
    DataValue<T> FromJsonValue(const engine::Json& json) const {
        if (json.is_null()) return DataValue<T>{};
        const engine::JsonTypeNamesIgnored noTypeNames;
        using Value = DataValue<T>;
        if constexpr (IsSharedDataValue<Value>) {
            auto value = std::make_shared<typename Value::element_type>();
            engine::FromJson(json, *value);
            return value;
        } else {
            Value value{};
            engine::FromJson(json, value);
            return value;
        }
    }

private:
    engine::JsonWriterProfile _serializerSettings;
};

}  // namespace bfn
