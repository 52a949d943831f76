#pragma once

#include "engine/json/json_fwd.h"
#include "engine/math/vector.h"

namespace engine {

// Vectors as objects of their axes, {"x": 1, "y": 2, "z": 0}; an axis the
// text leaves out keeps the value it had.
template <>
struct JsonCodec<Vector2> {
    static Json Write(const Vector2& value, JsonWriteContext& ctx);
    static void Read(const Json& json, Vector2& value);
};

template <>
struct JsonCodec<Vector3> {
    static Json Write(const Vector3& value, JsonWriteContext& ctx);
    static void Read(const Json& json, Vector3& value);
};

}  // namespace engine
