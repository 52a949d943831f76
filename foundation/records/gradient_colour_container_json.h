#pragma once

#include "engine/json/json.h"
#include "engine/math/color_json.h"
#include "foundation/records/color_containers.h"

namespace lexiburst {

// A gradient's corner colours as authored: {"Color1": "#RRGGBB", ...
// "Color4": ...}; a colour left out keeps its default. Used as the codec of
// a looks record's gradient field.
struct GradientColoursCodec {
    static constexpr const char* kKeys[] = {"Color1", "Color2", "Color3", "Color4"};

    static engine::Json Write(const GradientColourContainer& c, engine::JsonWriteContext& ctx) {
        engine::Json out = engine::EmptyJsonObject();
        const engine::Color* slots[] = {&c.Color1, &c.Color2, &c.Color3, &c.Color4};
        for (int i = 0; i < 4; ++i) out[kKeys[i]] = engine::JsonCodec<engine::Color>::Write(*slots[i], ctx);
        return out;
    }
    static void Read(const engine::Json& json, GradientColourContainer& c) {
        if (!json.is_object()) throw engine::JsonError("a gradient colour container is an object");
        engine::Color* slots[] = {&c.Color1, &c.Color2, &c.Color3, &c.Color4};
        for (int i = 0; i < 4; ++i)
            if (const auto it = json.find(kKeys[i]); it != json.end() && !it->is_null())
                engine::JsonCodec<engine::Color>::Read(*it, *slots[i]);
    }
};

}  // namespace lexiburst
