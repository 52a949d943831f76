/*
 * Turns an engine date-time into a flat record of small integers and back, with a table that ties
 * each part to its JSON name.
 */
#include "foundation/records/serializable_date_time_data_model.h"

#include <stdexcept>
#include <string>

#include "engine/json/json_fields.h"

namespace lexiburst {

engine::DateTime SerializableDateTimeDataModel::DateTime() const {
    // Tested before the kind, so a dateless record never throws: year 2024, month 0, day 5 reads
    // as the minimum date whatever its time and kind hold.
    if (year == 0 || month == 0 || day == 0) return engine::DateTime::MinValue();
    // The cast below would accept a number that names no kind, such as 3.
    if (kind > 2) throw std::invalid_argument("Invalid date-time kind " + std::to_string(kind));
    return engine::DateTime(year, month, day, hour, minute, second, 0, static_cast<engine::DateTimeKind>(kind));
}

void SerializableDateTimeDataModel::SetDateTime(const engine::DateTime& dateTime) {
    year = static_cast<std::uint16_t>(dateTime.Year());
    month = static_cast<std::uint16_t>(dateTime.Month());
    day = static_cast<std::uint16_t>(dateTime.Day());
    hour = static_cast<std::uint16_t>(dateTime.Hour());
    minute = static_cast<std::uint16_t>(dateTime.Minute());
    second = static_cast<std::uint16_t>(dateTime.Second());
    kind = static_cast<std::uint16_t>(dateTime.Kind());
}

const engine::JsonFieldTable<SerializableDateTimeDataModel>& SerializableDateTimeDataModel::JsonFields() {
    using M = SerializableDateTimeDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("year", &M::year), JsonField("month", &M::month), JsonField("day", &M::day),
        JsonField("hour", &M::hour), JsonField("minute", &M::minute), JsonField("second", &M::second),
        JsonField("kind", &M::kind));
    return table;
}

}  // namespace lexiburst
