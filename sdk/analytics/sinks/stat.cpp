/*
 * Turns an event into a record with its JSON text, and that text into bytes and back. FromEvent
 * copies the event's fields and adds the app version, the reachability and, if needed, the time.
 * Json builds the text once and keeps it; Serialize puts a version byte and a length before it.
 * Deserialize restores the text alone, so such a Stat can give its Json and be serialized again,
 * but its other fields do not hold the event's values.
 */
#include "sdk/analytics/sinks/stat.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "engine/net/network_reachability.h"
#include "engine/text/invariant_text.h"

namespace bfn {

namespace {

// JSON has no NaN or infinity, so these go out as quoted strings.
template <typename F>
void AppendFloat(std::string& out, F value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buffer[64];
    // Gives the shortest text that reads back as the same F, at most 24 characters for a double,
    // so the buffer cannot run out. 5.0 comes out as 5 and gets its .0 below; 1e+20 has an e
    // already and stays as it is.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    out += text;
    // A whole value keeps a point, so that it is read back as a float.
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

// Seven bits per byte, lowest first, with the high bit set while more bytes follow. For 300 the
// first byte is 0x2C with 0x80 added, 0xAC, and the second is 0x02. The test comes last, so that a
// length of 0 still writes one byte.
void PutLengthPrefix(std::string& out, std::size_t length) {
    auto remaining = static_cast<std::uint64_t>(length);
    do {
        auto byte = static_cast<unsigned char>(remaining & 0x7F);
        remaining >>= 7;
        if (remaining != 0) byte |= 0x80;
        out += static_cast<char>(byte);
    } while (remaining != 0);
}

// Starts with a comma, so it cannot write an object's first member. The key is not escaped and
// must need no escaping.
void AppendMember(std::string& out, const char* key, const std::optional<std::string>& text) {
    out += ",\"";
    out += key;
    out += "\":";
    if (text) {
        AppendJsonString(out, *text);
    } else {
        out += "null";
    }
}

// A missing key and a value that holds nothing both give nullopt, which Json writes as null.
std::optional<std::string> DataText(const AnalyticsEvent& analyticsEvent, const std::string& key) {
    const AnalyticsValue* value = analyticsEvent.Data.Find(key);
    return value ? AnalyticsText(*value) : std::nullopt;
}

}  // namespace

void AppendJsonString(std::string& out, const std::string& text) {
    // By default dump throws on invalid UTF-8; with replace, the bad bytes become U+FFFD and the
    // rest of the record survives.
    out += engine::Json(text).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

void AppendAnalyticsJson(std::string& out, const AnalyticsValue& value) {
    std::visit(
        [&out](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, std::string>) {
                AppendJsonString(out, held);
            } else if constexpr (std::is_same_v<T, bool>) {
                out += held ? "true" : "false";
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                AppendFloat(out, held);
            } else if constexpr (std::is_same_v<T, engine::Decimal>) {
                out += held.ToString();
            } else if constexpr (std::is_same_v<T, AnalyticsContentData>) {
                // A nested dictionary is written by the overload below, to whatever depth it goes;
                // contents must not be null.
                AppendAnalyticsJson(out, *held.contents);
            } else {
                // Takes the remaining alternatives, which std::to_string must accept; a new one
                // that it does not accept fails to compile here.
                out += std::to_string(held);
            }
        },
        static_cast<const AnalyticsValueVariant&>(value));
}

void AppendAnalyticsJson(std::string& out, const AnalyticsDictionary& dictionary) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : dictionary) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, key);
        out += ':';
        AppendAnalyticsJson(out, value);
    }
    out += '}';
}

// Plain text, not JSON: strings stay unquoted and booleans are capitalised. Nested content does
// become JSON text, and Json then escapes it again as a string member, so {"a":1} appears there as
// "{\"a\":1}".
std::optional<std::string> AnalyticsText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> std::optional<std::string> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return engine::FormatInvariant(held);
            } else if constexpr (std::is_same_v<T, engine::Decimal>) {
                return held.ToString();
            } else if constexpr (std::is_same_v<T, AnalyticsContentData>) {
                std::string text;
                AppendAnalyticsJson(text, *held.contents);
                return text;
            } else {
                return std::to_string(held);
            }
        },
        static_cast<const AnalyticsValueVariant&>(value));
}

Stat Stat::FromEvent(const AnalyticsEvent& analyticsEvent, std::int32_t id, IAnalyticsProxy& proxy) {
    Stat stat;
    stat.Id = id;
    stat.Name = analyticsEvent.Name;
    stat.GameType = DataText(analyticsEvent, "game_type");
    stat.ScreenName = DataText(analyticsEvent, "screen_name");
    stat.ArgumentType = DataText(analyticsEvent, "argument_type");
    stat.ArgumentValue = DataText(analyticsEvent, "argument_value");
    stat.Subgame = DataText(analyticsEvent, "subgame");
    // An empty payload is left unset, so Json writes null for it and not {}.
    if (!analyticsEvent.Payload.empty()) stat.Payload = analyticsEvent.Payload;
    stat.CreatedAt = DataText(analyticsEvent, "created_at");
    // A time the event brings along wins; the clock is read only when there is none.
    if (!stat.CreatedAt) stat.CreatedAt = proxy.GetDateTimeNowUtc().ToRoundTripString();
    stat.AppVersion = engine::Application::version;
    // The state at this moment, not at the time of a later upload.
    stat.Offline = !engine::PlatformReachability::IsInternetReachable();
    if (const AnalyticsValue* session = analyticsEvent.Data.Find("session_number")) {
        // Only a value held as std::int32_t is taken; a number held as text or in another type
        // leaves the default.
        if (const auto* number = session->As<std::int32_t>()) stat.SessionNumber = *number;
    }
    return stat;
}

const std::string& Stat::Json() {
    // Once built, the text is final: fields changed after the first call no longer show, so they
    // must be set before it.
    if (json) return *json;
    std::string out = "{\"id\":" + std::to_string(Id) + ",\"name\":";
    AppendJsonString(out, Name);
    AppendMember(out, "game_type", GameType);
    AppendMember(out, "screen_name", ScreenName);
    AppendMember(out, "argument_type", ArgumentType);
    AppendMember(out, "argument_value", ArgumentValue);
    AppendMember(out, "subgame", Subgame);
    out += ",\"payload\":";
    if (Payload) {
        AppendAnalyticsJson(out, *Payload);
    } else {
        out += "null";
    }
    AppendMember(out, "created_at", CreatedAt);
    AppendMember(out, "app_version", AppVersion);
    out += ",\"offline\":";
    out += Offline ? "true" : "false";
    // The session number goes out under the key "session_id".
    out += ",\"session_id\":" + std::to_string(SessionNumber) + "}";
    json = std::move(out);
    return *json;
}

std::string Stat::Serialize() {
    const std::string& text = Json();
    std::string bytes;
    // One version byte and up to five length bytes, enough for any text under 2^35 bytes.
    bytes.reserve(text.size() + 6);
    bytes += static_cast<char>(FormatVersion);
    // Counts bytes, not characters. A text of 300 bytes makes a record of 303: one for the
    // version, two for the length, then the text.
    PutLengthPrefix(bytes, text.size());
    bytes += text;
    return bytes;
}

// Reads in the order Serialize writes: the version byte, then the length and text together as one
// string. A change to either method needs the same change in the other.
Stat Stat::Deserialize(engine::BinaryFile& reader) {
    reader.ReadUInt8();  // the format version; every record so far is version 1
    Stat stat;
    stat.json = reader.ReadString();
    return stat;
}

}  // namespace bfn
