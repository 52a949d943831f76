/*
 * Spreads one value over the four matching fields of a border style. Each method writes its own
 * group only, so radius, width and colour can be set in any order, and a single side can be
 * overridden afterwards.
 */
#include "sdk/engagement/flow/safe_area/style_extensions.h"

namespace bfn {

void IStyleExtensions::SetBorderRadius(BorderStyle& style, float radius) {
    style.borderBottomRightRadius = radius;
    style.borderBottomLeftRadius = radius;
    style.borderTopRightRadius = radius;
    style.borderTopLeftRadius = radius;
}

void IStyleExtensions::SetBorderWidth(BorderStyle& style, float width) {
    style.borderBottomWidth = width;
    style.borderRightWidth = width;
    style.borderLeftWidth = width;
    style.borderTopWidth = width;
}

void IStyleExtensions::SetBorderColor(BorderStyle& style, engine::Color color) {
    style.borderBottomColor = color;
    style.borderRightColor = color;
    style.borderLeftColor = color;
    style.borderTopColor = color;
}

}  // namespace bfn
