#pragma once

#include <string>

#include "engine/json/json_fwd.h"
#include "engine/text/date_time.h"

namespace lexiburst {

// A date and time kept in authored data as text. The text is written from
// `dateTime` when the record is saved and read back into it when the record
// is loaded.
struct SerializableDateTime {
    SerializableDateTime() = default;
    SerializableDateTime(const engine::DateTime& value) : dateTime(value) {}  // NOLINT: stands in for a date and time
    operator engine::DateTime() const { return dateTime; }                    // NOLINT

    // What saving does first: `_dateTime` becomes the general date and time
    // form, "MM/dd/yyyy HH:mm:ss", with the same digits on every device.
    void OnBeforeSerialize();
    // What loading does last: `dateTime` is read from `_dateTime`; a text
    // that does not parse gives the minimum date.
    void OnAfterDeserialize();

    engine::DateTime dateTime;
    std::string _dateTime;
};

}  // namespace lexiburst

namespace engine {

// Written as {"_dateTime": "<text>"}.
template <>
struct JsonCodec<lexiburst::SerializableDateTime> {
    static Json Write(const lexiburst::SerializableDateTime& value, JsonWriteContext& ctx);
    static void Read(const Json& json, lexiburst::SerializableDateTime& value);
};

}  // namespace engine
