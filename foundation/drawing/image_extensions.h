#pragma once

namespace engine {
class Image;
}

namespace lexiburst {

struct ImageExtensions {
    // Replaces the alpha of the image's colour, keeping red, green and blue.
    static void SetAlpha(engine::Image* img, float alpha);
    // 0 for an absent image.
    static float GetAlpha(const engine::Image* img);
};

}  // namespace lexiburst
