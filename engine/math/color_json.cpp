/*
 * Writes a colour as hexadecimal text and reads it back through ParseHtmlColor, raising JsonError
 * for text that is no colour.
 */
#include "engine/math/color_json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/json/json_codec.h"
#include "engine/text/html_color.h"

namespace engine {

namespace {
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Json JsonCodec<Color>::Write(const Color& value, JsonWriteContext&) {
    // Room for the longest form: "#", eight hex digits and the terminating null.
    char text[10];
    // Opacity is judged after rounding, so alpha 0.999 (254.745, rounded to 255) takes the short
    // form.
    if (Byte(value.a) == 255)
        std::snprintf(text, sizeof text, "#%02X%02X%02X", Byte(value.r), Byte(value.g), Byte(value.b));
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Byte(value.r), Byte(value.g), Byte(value.b), Byte(value.a));
    return text;
}

void JsonCodec<Color>::Read(const Json& json, Color& value) {
    if (!json.is_string()) json_detail::Mismatch("an HTML colour text", json);
    const std::string text = json.get<std::string>();
    const auto parsed = ParseHtmlColor(text);
    if (!parsed) throw JsonError("not a colour: \"" + text + "\"");
    value = *parsed;
}

}  // namespace engine
