#pragma once

#include <cstdint>

#include "engine/json/json_fwd.h"
#include "engine/text/date_time.h"

namespace lexiburst {

// A date and time stored as its parts, to whole seconds. A record whose year,
// month or day is 0 has no date and reads as the minimum date.
struct SerializableDateTimeDataModel {
    SerializableDateTimeDataModel() = default;
    explicit SerializableDateTimeDataModel(const engine::DateTime& dateTime) { SetDateTime(dateTime); }

    // Throws std::out_of_range for parts that name no date and time (for
    // example month 13) and std::invalid_argument for a kind other than 0, 1
    // or 2.
    engine::DateTime DateTime() const;
    // Fractions of a second are dropped.
    void SetDateTime(const engine::DateTime& dateTime);

    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t kind = 0;  // 0 unspecified, 1 UTC, 2 local

    static const engine::JsonFieldTable<SerializableDateTimeDataModel>& JsonFields();
};

}  // namespace lexiburst
