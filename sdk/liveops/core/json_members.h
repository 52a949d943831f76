#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/json/json.h"
#include "engine/json/json_error.h"

namespace bfn::liveops::json_members {

// How the server's records are read member by member: an absent or null
// member gives the kind's default, one of the wrong kind or out of range is a
// reading error naming the member.

inline const engine::Json* Member(const engine::Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return nullptr;
    return &*it;
}

inline std::string ReadText(const engine::Json& json, const char* key) {
    const engine::Json* value = Member(json, key);
    if (!value) return {};
    if (!value->is_string()) throw engine::JsonError(std::string("expected a string for \"") + key + "\"");
    return value->get<std::string>();
}

template <typename T>
T ReadInteger(const engine::Json& json, const char* key) {
    const engine::Json* value = Member(json, key);
    if (!value) return T{};
    if (!value->is_number_integer()) throw engine::JsonError(std::string("expected an integer for \"") + key + "\"");
    if (value->is_number_unsigned()) {
        const auto raw = value->get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            throw engine::JsonError(std::string("\"") + key + "\" is out of range");
        return static_cast<T>(raw);
    }
    const auto raw = value->get<std::int64_t>();
    if (raw < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (raw > 0 && static_cast<std::uint64_t>(raw) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
        throw engine::JsonError(std::string("\"") + key + "\" is out of range");
    return static_cast<T>(raw);
}

}  // namespace bfn::liveops::json_members
