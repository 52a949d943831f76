#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/json_fwd.h"
#include "engine/math/color.h"
#include "engine/math/color32.h"

namespace lexiburst {

// A colour as 8-bit channels: the engine's, as pixels and vertices store it.
using Color32 = engine::Color32;

// A colour authored as HTML colour text ("#FFFFFF", "#FF000080", "red").
// The text is parsed on first read and the result kept; a text that is empty
// or does not parse reads as white.
class SerializableColor {
public:
    SerializableColor() = default;
    explicit SerializableColor(std::string color_) : color(std::move(color_)) {}

    engine::Color Color() const;
    Color32 ToColor32() const;
    operator engine::Color() const { return Color(); }  // NOLINT: reads like the colour it stands for

    // Setting `color` after the first read does not refresh the kept colour.
    std::string color;

    bool operator==(const SerializableColor& other) const { return color == other.color; }

    // What loading from saved data does once the text is in: an empty text
    // becomes "#FFFFFF" (white); another text waits for the first read.
    void OnAfterDeserialize();

private:
    mutable std::optional<engine::Color> _cachedColor;
};

}  // namespace lexiburst

namespace engine {

// Written as {"color": "<text>"}.
template <>
struct JsonCodec<lexiburst::SerializableColor> {
    static Json Write(const lexiburst::SerializableColor& value, JsonWriteContext& ctx);
    static void Read(const Json& json, lexiburst::SerializableColor& value);
};

}  // namespace engine
