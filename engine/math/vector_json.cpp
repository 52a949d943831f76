/*
 * Converts vectors to and from JSON objects with one member per axis. Both readers hand ReadAxes a
 * list of names and pointers into the target vector, and each number goes through the float codec.
 */
#include "engine/math/vector_json.h"

#include <initializer_list>
#include <utility>

#include "engine/json/json_codec.h"

namespace engine {

namespace {

// Writes straight into the vector, so axes read before a failing one keep their new values. A null
// axis counts as left out, and members other than the listed names are ignored.
void ReadAxes(const Json& json, std::initializer_list<std::pair<const char*, float*>> axes) {
    if (!json.is_object()) json_detail::Mismatch("an object of axes", json);
    for (const auto& [name, axis] : axes) {
        const auto it = json.find(name);
        if (it == json.end() || it->is_null()) continue;
        try {
            JsonCodec<float>::Read(*it, *axis);
        } catch (const JsonError& e) {
            // Passes the axis name along with the error, so a failure can be traced to its member.
            throw e.InMember(name);
        }
    }
}

}  // namespace

Json JsonCodec<Vector2>::Write(const Vector2& value, JsonWriteContext& ctx) {
    Json json = Json::object();
    json["x"] = JsonCodec<float>::Write(value.x, ctx);
    json["y"] = JsonCodec<float>::Write(value.y, ctx);
    return json;
}

void JsonCodec<Vector2>::Read(const Json& json, Vector2& value) { ReadAxes(json, {{"x", &value.x}, {"y", &value.y}}); }

Json JsonCodec<Vector3>::Write(const Vector3& value, JsonWriteContext& ctx) {
    Json json = Json::object();
    json["x"] = JsonCodec<float>::Write(value.x, ctx);
    json["y"] = JsonCodec<float>::Write(value.y, ctx);
    json["z"] = JsonCodec<float>::Write(value.z, ctx);
    return json;
}

void JsonCodec<Vector3>::Read(const Json& json, Vector3& value) {
    ReadAxes(json, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
}

}  // namespace engine
