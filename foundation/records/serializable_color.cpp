/*
 * Turns authored colour text into an engine colour on demand and moves the text to and from JSON.
 * Color() parses once and keeps the result, which ToColor32() builds on. Loading ends in
 * OnAfterDeserialize(), which drops the kept colour so that the next read follows the new text.
 */
#include "foundation/records/serializable_color.h"

#include <algorithm>
#include <cmath>

#include "engine/json/json_codec.h"
#include "engine/text/html_color.h"

namespace lexiburst {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the result within 0 to 255; 0.5 gives 127.5, which lround takes to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

engine::Color SerializableColor::Color() const {
    if (!_cachedColor) {
        engine::Color parsed = engine::Color::white();
        if (!color.empty()) {
            if (auto html = engine::ParseHtmlColor(color)) parsed = *html;
        }
        // The white fallback is kept too, so unparsable text is not parsed again on later reads.
        _cachedColor = parsed;
    }
    return *_cachedColor;
}

Color32 SerializableColor::ToColor32() const {
    const engine::Color c = Color();
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

void SerializableColor::OnAfterDeserialize() {
    _cachedColor.reset();
    if (color.empty()) {
        color = "#FFFFFF";
        _cachedColor = engine::Color::white();
    }
}

}  // namespace lexiburst

namespace engine {

Json JsonCodec<lexiburst::SerializableColor>::Write(const lexiburst::SerializableColor& value, JsonWriteContext& ctx) {
    Json object = Json::object();
    object["color"] = JsonCodec<std::string>::Write(value.color, ctx);
    return object;
}

void JsonCodec<lexiburst::SerializableColor>::Read(const Json& json, lexiburst::SerializableColor& value) {
    if (!json.is_object()) json_detail::Mismatch("an object", json);
    // A missing or null member leaves the text that value already had.
    if (auto it = json.find("color"); it != json.end() && !it->is_null()) {
        try {
            JsonCodec<std::string>::Read(*it, value.color);
        } catch (const JsonError& e) {
            throw e.InMember("color");
        }
    }
    value.OnAfterDeserialize();
}

}  // namespace engine
