#pragma once

#include <vector>

namespace engine {

class Texture2D;

// The texture's pixels as a PNG file (8-bit RGBA, top row first), written
// with zlib alone so that headless programs encode without an image library.
std::vector<unsigned char> EncodeToPng(const Texture2D& texture);

}  // namespace engine
