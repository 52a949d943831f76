#pragma once

#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/color.h"
#include "engine/math/color_json.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0.0f;
    bool operator==(const GradientColorKey&) const = default;
    static const JsonFieldTable<GradientColorKey>& JsonFields();
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    bool operator==(const GradientAlphaKey&) const = default;
    static const JsonFieldTable<GradientAlphaKey>& JsonFields();
};

enum class GradientMode {
    Blend,  // keys blend linearly into their neighbours
    Fixed,  // a key's value holds from the key before it up to the key itself
};

// Colour over a time of 0 to 1, from colour keys and alpha keys read apart.
// Before its first key a channel reads that key, after its last the last
// key; with no keys it reads white and opaque. Keys need not be in order.
// In JSON: {"colorKeys":[{"color":"#RRGGBB","time"}],
// "alphaKeys":[{"alpha","time"}], "mode":"Blend" or "Fixed"}.
struct Gradient {
    std::vector<GradientColorKey> colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float time) const;
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    bool operator==(const Gradient&) const = default;
    static const JsonFieldTable<Gradient>& JsonFields();
};

template <>
struct JsonCodec<GradientMode> {
    static Json Write(const GradientMode& value, JsonWriteContext&);
    static void Read(const Json& json, GradientMode& value);
};

}  // namespace engine
