/*
 * Keeps a date and time in JSON as fixed-width text. Saving formats a copy and writes its text;
 * loading takes the text and parses it back, with the minimum date standing for text that does not
 * parse. Formatting and parsing share one 19-character layout, so a change to one must be made in
 * the other.
 */
#include "foundation/records/serializable_date_time.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/json/json_codec.h"

namespace lexiburst {

namespace {

// Reads exactly `count` ASCII digits.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The length is tested first, which keeps the separator indexes in bounds and rejects extra
// characters at either end.
std::optional<engine::DateTime> ParseGeneral(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
    // Well-formed digits can still name no date, such as month 13; an out_of_range from the
    // constructor counts as unparsed text.
    try {
        return engine::DateTime(*year, *month, *day, *hour, *minute, *second);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

void SerializableDateTime::OnBeforeSerialize() {
    char text[32];
    // Zero padding gives the fields the widths the parser expects: 5 March 2024, 07:08:09 becomes
    // "03/05/2024 07:08:09".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", dateTime.Month(), dateTime.Day(),
                  dateTime.Year(), dateTime.Hour(), dateTime.Minute(), dateTime.Second());
    _dateTime = text;
}

void SerializableDateTime::OnAfterDeserialize() {
    dateTime = ParseGeneral(_dateTime).value_or(engine::DateTime::MinValue());
}

}  // namespace lexiburst

namespace engine {

Json JsonCodec<lexiburst::SerializableDateTime>::Write(const lexiburst::SerializableDateTime& value,
                                                       JsonWriteContext& ctx) {
    // OnBeforeSerialize() changes its object and value is const, so a copy is formatted and the
    // caller's _dateTime keeps its old text.
    lexiburst::SerializableDateTime written = value;
    written.OnBeforeSerialize();
    Json object = Json::object();
    object["_dateTime"] = JsonCodec<std::string>::Write(written._dateTime, ctx);
    return object;
}

void JsonCodec<lexiburst::SerializableDateTime>::Read(const Json& json, lexiburst::SerializableDateTime& value) {
    if (!json.is_object()) json_detail::Mismatch("an object", json);
    if (auto it = json.find("_dateTime"); it != json.end() && !it->is_null()) {
        try {
            JsonCodec<std::string>::Read(*it, value._dateTime);
        } catch (const JsonError& e) {
            throw e.InMember("_dateTime");
        }
    }
    // Runs even when the member is absent, so dateTime is then parsed from the text value already
    // held.
    value.OnAfterDeserialize();
}

}  // namespace engine
