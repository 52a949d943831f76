#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/media/sprite.h"

namespace engine {

void Image::SetFillAmount(float value) {
    _fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

float Image::preferredWidth() const { return sprite ? sprite->rect.width : 0.0f; }
float Image::preferredHeight() const { return sprite ? sprite->rect.height : 0.0f; }

}  // namespace engine
