#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture2D;

// Textures made from encoded images on disk. An image that is missing or
// cannot be decoded is logged as an error naming the file, and a magenta
// placeholder of the size the caller expected stands in for it: what draws
// it shows the gap, and nothing downstream has to handle a missing texture.
struct TextureResources {
    static constexpr int kPlaceholderSide = 8;

    // A packaged image, by its resource name ("Sprites/board.png").
    static std::shared_ptr<Texture2D> Load(std::string_view name, int placeholderWidth = kPlaceholderSide,
                                           int placeholderHeight = kPlaceholderSide);
    // An image file anywhere, such as a downloaded one.
    static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& file,
                                               int placeholderWidth = kPlaceholderSide,
                                               int placeholderHeight = kPlaceholderSide);
    // Encoded bytes; `what` names where they came from in the error.
    static std::shared_ptr<Texture2D> Decode(const std::vector<unsigned char>& encoded, const std::string& what,
                                             int placeholderWidth = kPlaceholderSide,
                                             int placeholderHeight = kPlaceholderSide);
};

}  // namespace engine
