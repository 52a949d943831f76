/*
 * Hands encoded bytes to whichever decoder is installed and checks the result, so a caller gets
 * either a picture whose pixel count matches its size or nothing. The decoder sits in one static
 * slot shared by all callers, and the callback registered for resets empties it.
 */
#include "engine/media/image_decoder.h"

#include <exception>

#include "engine/core/reset_registry.h"

namespace engine {

bool ImageDecoder::_registered = ResetRegistry::Register([] { _decode = nullptr; });

void ImageDecoder::Install(Decode decode) { _decode = std::move(decode); }

bool ImageDecoder::installed() { return static_cast<bool>(_decode); }

std::optional<DecodedImage> ImageDecoder::Run(const std::vector<unsigned char>& encoded, std::string& error) {
    if (!_decode) {
        error = "no image decoder is installed";
        return std::nullopt;
    }
    if (encoded.empty()) {
        error = "the image is empty";
        return std::nullopt;
    }
    std::optional<DecodedImage> image;
    try {
        image = _decode(encoded, error);
    } catch (const std::exception& failure) {
        // A huge image can fail to find memory; that is a bad image, not a crash.
        error = failure.what();
        return std::nullopt;
    }
    // A 4 by 3 image must carry exactly 12 pixels. Widening before the multiplication keeps a
    // large width times height from overflowing int.
    if (image && (image->width <= 0 || image->height <= 0 ||
                  image->pixels.size() != static_cast<std::size_t>(image->width) * image->height)) {
        error = "the decoder gave no pixels";
        return std::nullopt;
    }
    if (!image && error.empty()) error = "the image cannot be decoded";
    return image;
}

}  // namespace engine
