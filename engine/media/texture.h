#pragma once

#include <string>

namespace engine {

// A texture as the game's code sees it: a name and a size in pixels. Pixel
// data belongs to the renderer back-end.
class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width_, int height_) : width(width_ > 0 ? width_ : 0), height(height_ > 0 ? height_ : 0) {}

    std::string name;
    int width = 0;
    int height = 0;
    bool isReadable = true;
};

}  // namespace engine
