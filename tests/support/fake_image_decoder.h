#pragma once

#include <string>
#include <vector>

#include "engine/media/image_decoder.h"

namespace lexiburst::test {

// An image decoder for tests that link no image library. Its format:
// "IMG", a blank, one byte each of width and height, then the RGBA bytes of
// each pixel, rows from the bottom up.
inline void InstallFakeImageDecoder() {
    engine::ImageDecoder::Install(
        [](const std::vector<unsigned char>& bytes, std::string& error) -> std::optional<engine::DecodedImage> {
            if (bytes.size() < 6 || std::string(bytes.begin(), bytes.begin() + 4) != "IMG ") {
                error = "not an image";
                return std::nullopt;
            }
            engine::DecodedImage image{bytes[4], bytes[5], {}};
            for (std::size_t i = 6; i + 3 < bytes.size(); i += 4)
                image.pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
            return image;
        });
}

// A w x h image of one colour in that format.
inline std::string FakeImage(unsigned char w, unsigned char h, engine::Color32 fill) {
    std::string bytes{'I', 'M', 'G', ' ', static_cast<char>(w), static_cast<char>(h)};
    for (int i = 0; i < w * h; ++i)
        bytes += std::string{static_cast<char>(fill.r), static_cast<char>(fill.g), static_cast<char>(fill.b),
                             static_cast<char>(fill.a)};
    return bytes;
}

}  // namespace lexiburst::test
