#pragma once

#include <string_view>

#include "engine/json/json.h"

namespace lexiburst::test {

// Writes a value the way the game's save files do, as one compact line.
template <typename T>
std::string WriteJson(const T& value) {
    const engine::JsonWriterProfile profile = engine::JsonWriterProfile::Game();
    engine::JsonWriteContext context(profile);
    return engine::JsonCodec<T>::Write(value, context).dump();
}

// Reads a value from text over a default-constructed one.
template <typename T>
T ReadJson(std::string_view text) {
    T value{};
    engine::JsonCodec<T>::Read(engine::Json::parse(text), value);
    return value;
}

}  // namespace lexiburst::test
