#pragma once

#include "engine/math/color.h"

namespace bfn {

// The border of an element's style, each side and corner on its own.
struct BorderStyle {
    float borderTopLeftRadius = 0.0f;
    float borderTopRightRadius = 0.0f;
    float borderBottomLeftRadius = 0.0f;
    float borderBottomRightRadius = 0.0f;
    float borderTopWidth = 0.0f;
    float borderRightWidth = 0.0f;
    float borderBottomWidth = 0.0f;
    float borderLeftWidth = 0.0f;
    engine::Color borderTopColor{};
    engine::Color borderRightColor{};
    engine::Color borderBottomColor{};
    engine::Color borderLeftColor{};
};

// Sets all four sides (or corners) of a border at once.
struct IStyleExtensions {
    static void SetBorderRadius(BorderStyle& style, float radius);
    static void SetBorderWidth(BorderStyle& style, float width);
    static void SetBorderColor(BorderStyle& style, engine::Color color);
};

}  // namespace bfn
