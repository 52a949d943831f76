/*
 * Reads and writes an image's alpha behind the same guard: a null image, or one no longer alive,
 * is left untouched on writing.
 */
#include "foundation/drawing/image_extensions.h"

#include "engine/ui/image.h"

namespace lexiburst {

void ImageExtensions::SetAlpha(engine::Image* img, float alpha) {
    if (img && img->IsAlive()) img->color.a = alpha;
}

float ImageExtensions::GetAlpha(const engine::Image* img) { return img && img->IsAlive() ? img->color.a : 0.0f; }

}  // namespace lexiburst
