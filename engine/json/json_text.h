#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_codec.h"
#include "engine/json/json_fields.h"
#include "engine/json/json_type_registry.h"

namespace engine {

// Text in and out. Numbers always use "." as the decimal separator, whatever
// the process locale. Thread-safe: nothing here keeps state.

// Indented with `indent` blanks per level (one member per line, a blank after
// each colon), or one compact line for -1. Invalid UTF-8 in strings is
// written as U+FFFD rather than failing the whole write.
std::string DumpJson(const Json& json, int indent = -1);

// Deeper nesting than any record of ours comes near. Copying, comparing and
// writing a JSON value recurse once per level, so a value nested deeper
// would let outside text overflow the stack; the parser refuses it.
inline constexpr std::size_t kMaxJsonDepth = 256;

// Parses JSON text (a leading byte-order mark and comments are accepted).
// Throws JsonError for malformed text, including blank text, and for text
// whose arrays and objects nest deeper than kMaxJsonDepth.
Json ParseJson(std::string_view text);

// How deep arrays and objects nest in the text, at their deepest: brackets
// in strings and comments are skipped. Linear, without recursion, whatever
// the text holds.
std::size_t JsonNestingDepth(std::string_view text);

// True when the text holds no JSON value at all: empty or only blanks.
bool IsBlankJsonText(std::string_view text);

template <typename T>
Json ToJson(const T& value, const JsonWriterProfile& profile = JsonWriterProfile::Game()) {
    JsonWriteContext ctx(profile);
    return JsonCodec<T>::Write(value, ctx);
}

template <typename T>
std::string ToJsonText(const T& value, const JsonWriterProfile& profile = JsonWriterProfile::Game()) {
    return DumpJson(ToJson(value, profile), profile.indent);
}

// Fills `target` from the JSON; members the JSON lacks keep their values.
template <typename T>
void FromJson(const Json& json, T& target) {
    JsonCodec<T>::Read(json, target);
}

template <typename T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

// Nothing for text with no JSON content or for JSON null; otherwise a new T
// filled from the text. Throws JsonError.
template <typename T>
std::optional<T> FromJsonText(std::string_view text) {
    if (IsBlankJsonText(text)) return std::nullopt;
    const Json json = ParseJson(text);
    if (json.is_null()) return std::nullopt;
    std::optional<T> value(std::in_place);
    FromJson(json, *value);
    return value;
}

// Fills an existing record from text; false (target untouched) for text with
// no JSON content or for JSON null. Throws JsonError.
template <typename T>
bool FromJsonText(std::string_view text, T& target) {
    if (IsBlankJsonText(text)) return false;
    const Json json = ParseJson(text);
    if (json.is_null()) return false;
    FromJson(json, target);
    return true;
}

}  // namespace engine
