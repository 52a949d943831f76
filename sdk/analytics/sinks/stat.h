#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/binary_file.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"

namespace bfn {

// One record of the own backend's upload, as queued. Its JSON holds the
// members below in this order under "id", "name", "game_type",
// "screen_name", "argument_type", "argument_value", "subgame", "payload",
// "created_at", "app_version", "offline" and "session_id", every one written,
// nulls included. The JSON is made once and kept; a record read back from
// the queue file holds only that text.
class Stat {
public:
    static constexpr std::uint8_t FormatVersion = 1;

    std::int32_t Id = 0;
    std::string Name;
    std::optional<std::string> GameType;
    std::optional<std::string> ScreenName;
    std::optional<std::string> ArgumentType;
    std::optional<std::string> ArgumentValue;
    std::optional<std::string> Subgame;
    // None for an event without parameters.
    std::optional<AnalyticsDictionary> Payload;
    std::optional<std::string> CreatedAt;
    std::string AppVersion;
    bool Offline = false;
    std::int32_t SessionNumber = 0;

    // The event's record: the five descriptive entries of its Data as text,
    // "created_at" from Data or else the proxy's current UTC time in the
    // round-trip form, "session_number" when it is a 32-bit integer, the
    // running app version and whether the network is unreachable.
    static Stat FromEvent(const AnalyticsEvent& analyticsEvent, std::int32_t id, IAnalyticsProxy& proxy);

    // Written on the first call and kept.
    const std::string& Json();

    // The version byte, then the JSON as UTF-8 after its 7-bit-group length.
    std::string Serialize();
    // Reads that form; the record holds only its JSON.
    static Stat Deserialize(engine::BinaryFile& reader);

private:
    std::optional<std::string> json;
};

// The JSON of one analytics value: numbers by their own type (integers
// without a point; floats in the shortest text that reads back the same
// value, whole ones with ".0"; decimals with their own digits), booleans,
// texts, null for an absent value and an object for content data.
void AppendAnalyticsJson(std::string& out, const AnalyticsValue& value);
void AppendAnalyticsJson(std::string& out, const AnalyticsDictionary& dictionary);
// A JSON string literal of the text.
void AppendJsonString(std::string& out, const std::string& text);
// A value's text form: texts as they are, numbers as invariant text
// ("60", "1.5"), booleans "True" or "False"; none for an absent value.
std::optional<std::string> AnalyticsText(const AnalyticsValue& value);

}  // namespace bfn
