#pragma once

#include "engine/json/json_fwd.h"
#include "engine/math/color.h"

namespace engine {

// A colour as HTML colour text: "#RRGGBB", or "#RRGGBBAA" when not opaque;
// any form ParseHtmlColor reads is accepted.
template <>
struct JsonCodec<Color> {
    static Json Write(const Color& value, JsonWriteContext&);
    static void Read(const Json& json, Color& value);
};

}  // namespace engine
