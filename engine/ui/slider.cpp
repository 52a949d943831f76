/*
 * Keeps a value and shows it by moving the fill's horizontal anchors.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::SetValue(float value) {
    // NaN is caught first because std::clamp would pass it through.
    _value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    UpdateFill();
}

void Slider::UpdateFill() {
    RectTransform* fill = fillRect.Get();
    if (!fill) return;
    fill->SetAnchors({0.0f, fill->anchorMin().y}, {_value, fill->anchorMax().y});
}

}  // namespace engine
