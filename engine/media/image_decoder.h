#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color32.h"

namespace engine {

// Pixels of a decoded image, rows from the bottom up as textures keep them.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// Where encoded images (PNG) become pixels. The engine itself links no image
// library, so that it builds and runs headless without one: a back-end that
// has one (the SDL layer, through SDL2_image) installs its decoder here at
// start-up, and tests may install a fake.
struct ImageDecoder {
    // Nothing, with the reason in `error`, when the bytes are no image.
    using Decode = std::function<std::optional<DecodedImage>(const std::vector<unsigned char>& encoded,
                                                             std::string& error)>;

    static void Install(Decode decode);
    static bool installed();
    static std::optional<DecodedImage> Run(const std::vector<unsigned char>& encoded, std::string& error);

private:
    static inline Decode _decode;
    static bool _registered;
};

}  // namespace engine
