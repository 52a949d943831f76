#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/json_error.h"
#include "engine/json/json_fwd.h"
#include "engine/text/date_time.h"
#include "engine/text/invariant_text.h"

namespace engine {

// How values are written: the SDK's profile leaves out members whose value
// is none and writes no type names; the game's profile writes nulls and puts
// "$type" first in members whose runtime type differs from the declared one.
struct JsonWriterProfile {
    bool writeNulls = true;
    bool writeTypeNames = true;
    int indent = -1;  // blanks per level, or -1 for one compact line

    static JsonWriterProfile Sdk(bool formatted = true) { return {false, false, formatted ? 2 : -1}; }
    static JsonWriterProfile Game() { return {true, true, -1}; }
};

// The state of one write: its profile and the shared objects being written,
// so that a record that refers back to itself fails instead of recursing.
struct JsonWriteContext {
    explicit JsonWriteContext(const JsonWriterProfile& p) : profile(p) {}
    const JsonWriterProfile& profile;
    std::vector<const void*> active;
};

// How one C++ type maps to JSON. Each specialisation has
//   static Json Write(const T&, JsonWriteContext&);
//   static void Read(const Json&, T&);   // throws JsonError
// and may declare `static constexpr bool nullable = true` when JSON null is a
// value of the type; a null read into any other type keeps what it held.
// Specialise it for types of your own (declared in engine/json/json_fwd.h).

// Json::object() and Json::array(), made once in json_codec.cpp: the list
// constructor behind them is long, and inline it is compiled again in every
// file that writes a record, a list or a dictionary.
Json EmptyJsonObject();
Json EmptyJsonArray();

namespace json_detail {

// The bodies that do not depend on a template argument are compiled once, in
// json_codec.cpp, rather than in every file that reads or writes JSON.

std::string KindName(const Json& json);

[[noreturn]] void Mismatch(const char* expected, const Json& json);

// The integer a JSON value holds (a whole number written with a fraction
// part, "3.0", included), checked against the range of the target type.
std::int64_t ReadSignedInteger(const Json& json, std::int64_t low, std::int64_t high);
std::uint64_t ReadUnsignedInteger(const Json& json, std::uint64_t high);

// The number a JSON value holds, checked against the largest magnitude of
// the target type.
double ReadFloatingPoint(const Json& json, double largest);

// Written through its own shortest text, 0.1f is "0.1", not 0.10000000149011612.
Json WriteSinglePrecision(float value);

template <typename Codec>
constexpr bool IsNullable() {
    if constexpr (requires { Codec::nullable; }) {
        return Codec::nullable;
    } else {
        return false;
    }
}

// A map keyed by text, written as an object in the map's own order.
template <typename Map>
Json WriteTextKeyedObject(const Map& map, JsonWriteContext& ctx) {
    Json out = EmptyJsonObject();
    for (const auto& [key, value] : map) {
        try {
            out[key] = JsonCodec<std::remove_cvref_t<decltype(value)>>::Write(value, ctx);
        } catch (const JsonError& e) {
            throw e.InMember(key);
        }
    }
    return out;
}

}  // namespace json_detail

template <>
struct JsonCodec<bool> {
    static Json Write(const bool& value, JsonWriteContext&);
    static void Read(const Json& json, bool& value);
};

template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct JsonCodec<T> {
    static Json Write(const T& value, JsonWriteContext&) { return value; }
    static void Read(const Json& json, T& value) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_signed_v<T>) {
            value = static_cast<T>(json_detail::ReadSignedInteger(json, Limits::min(), Limits::max()));
        } else {
            value = static_cast<T>(json_detail::ReadUnsignedInteger(json, Limits::max()));
        }
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static Json Write(const T& value, JsonWriteContext&) {
        if constexpr (std::is_same_v<T, float>) {
            return json_detail::WriteSinglePrecision(value);
        } else {
            return static_cast<double>(value);
        }
    }
    static void Read(const Json& json, T& value) {
        value = static_cast<T>(json_detail::ReadFloatingPoint(json, static_cast<double>(std::numeric_limits<T>::max())));
    }
};

template <typename T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static Json Write(const T& value, JsonWriteContext& ctx) {
        return JsonCodec<Underlying>::Write(static_cast<Underlying>(value), ctx);
    }
    static void Read(const Json& json, T& value) {
        Underlying raw{};
        JsonCodec<Underlying>::Read(json, raw);
        value = static_cast<T>(raw);
    }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value, JsonWriteContext&);
    static void Read(const Json& json, std::string& value);
};

// A member that holds raw JSON keeps whatever the text had, null included.
template <>
struct JsonCodec<Json> {
    static constexpr bool nullable = true;
    static Json Write(const Json& value, JsonWriteContext&);
    static void Read(const Json& json, Json& value);
};

template <>
struct JsonCodec<DateTime> {
    static Json Write(const DateTime& value, JsonWriteContext&);
    static void Read(const Json& json, DateTime& value);
};

template <typename T>
struct JsonCodec<std::optional<T>> {
    static constexpr bool nullable = true;
    static Json Write(const std::optional<T>& value, JsonWriteContext& ctx) {
        return value ? JsonCodec<T>::Write(*value, ctx) : Json(nullptr);
    }
    static void Read(const Json& json, std::optional<T>& value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (!value) value.emplace();
        JsonCodec<T>::Read(json, *value);
    }
};

// A list read from JSON replaces the whole list: elements never pile up on
// top of those a constructor put there.
template <typename T, typename Alloc>
struct JsonCodec<std::vector<T, Alloc>> {
    static Json Write(const std::vector<T, Alloc>& list, JsonWriteContext& ctx) {
        Json out = EmptyJsonArray();
        std::size_t index = 0;
        for (const T& element : list) {
            try {
                out.push_back(JsonCodec<T>::Write(element, ctx));
            } catch (const JsonError& e) {
                throw e.InElement(index);
            }
            ++index;
        }
        return out;
    }
    static void Read(const Json& json, std::vector<T, Alloc>& list) {
        if (!json.is_array()) json_detail::Mismatch("an array", json);
        std::vector<T, Alloc> result;
        result.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            T element{};
            try {
                if (json[i].is_null() && !json_detail::IsNullable<JsonCodec<T>>())
                    json_detail::Mismatch("a value", json[i]);
                JsonCodec<T>::Read(json[i], element);
            } catch (const JsonError& e) {
                throw e.InElement(i);
            }
            result.push_back(std::move(element));
        }
        list = std::move(result);
    }
};

// Dictionaries keyed by text that keep the order the text gave them.
template <typename V>
struct JsonCodec<nlohmann::ordered_map<std::string, V>> {
    using Map = nlohmann::ordered_map<std::string, V>;
    static Json Write(const Map& map, JsonWriteContext& ctx) { return json_detail::WriteTextKeyedObject(map, ctx); }
    static void Read(const Json& json, Map& map) {
        if (!json.is_object()) json_detail::Mismatch("an object", json);
        Map result;
        for (const auto& [key, item] : json.items()) {
            V value{};
            try {
                JsonCodec<V>::Read(item, value);
            } catch (const JsonError& e) {
                throw e.InMember(key);
            }
            result[key] = std::move(value);
        }
        map = std::move(result);
    }
};

// Dictionaries keyed by text or by integers (written as decimal text), in
// key order; keys are written unchanged.
template <typename K, typename V, typename Compare, typename Alloc>
    requires(std::same_as<K, std::string> || (std::integral<K> && !std::same_as<K, bool>))
struct JsonCodec<std::map<K, V, Compare, Alloc>> {
    using Map = std::map<K, V, Compare, Alloc>;
    static std::string KeyText(const K& key) {
        if constexpr (std::same_as<K, std::string>) {
            return key;
        } else {
            return std::to_string(key);
        }
    }
    static Json Write(const Map& map, JsonWriteContext& ctx) {
        Json out = EmptyJsonObject();
        for (const auto& [key, value] : map) {
            const std::string text = KeyText(key);
            try {
                out[text] = JsonCodec<V>::Write(value, ctx);
            } catch (const JsonError& e) {
                throw e.InMember(text);
            }
        }
        return out;
    }
    static void Read(const Json& json, Map& map) {
        if (!json.is_object()) json_detail::Mismatch("an object", json);
        Map result;
        for (const auto& [text, item] : json.items()) {
            K key{};
            if constexpr (std::same_as<K, std::string>) {
                key = text;
            } else {
                const auto parsed = ParseInt64Invariant(text);
                if (!parsed || *parsed < static_cast<std::int64_t>(std::numeric_limits<K>::min()) ||
                    (*parsed > 0 && static_cast<std::uint64_t>(*parsed) > static_cast<std::uint64_t>(std::numeric_limits<K>::max())))
                    throw JsonError("dictionary key is not an integer: \"" + text + "\"");
                key = static_cast<K>(*parsed);
            }
            V value{};
            try {
                if (item.is_null() && !json_detail::IsNullable<JsonCodec<V>>()) json_detail::Mismatch("a value", item);
                JsonCodec<V>::Read(item, value);
            } catch (const JsonError& e) {
                throw e.InMember(text);
            }
            result.insert_or_assign(std::move(key), std::move(value));
        }
        map = std::move(result);
    }
};

}  // namespace engine
