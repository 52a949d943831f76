#include "engine/media/texture_resources.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/media/texture.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"

namespace engine {

namespace {

std::shared_ptr<Texture2D> Placeholder(const std::string& what, const std::string& reason, int width, int height) {
    Log::Error("[Texture] Cannot read the image \"" + what + "\": " + reason + "; a magenta placeholder stands in");
    auto texture = Texture2D::MagentaPlaceholder(width, height);
    texture->name = what;
    return texture;
}

}  // namespace

std::shared_ptr<Texture2D> TextureResources::Decode(const std::vector<unsigned char>& encoded, const std::string& what,
                                                    int placeholderWidth, int placeholderHeight) {
    auto texture = std::make_shared<Texture2D>();
    std::string error;
    if (!texture->LoadImage(encoded, error)) return Placeholder(what, error, placeholderWidth, placeholderHeight);
    texture->name = what;
    return texture;
}

std::shared_ptr<Texture2D> TextureResources::Load(std::string_view name, int placeholderWidth, int placeholderHeight) {
    const std::string what(name);
    std::optional<std::vector<unsigned char>> bytes;
    // LoadBytes can fail by throwing or by returning an empty optional; both end in a placeholder,
    // with different reasons in the log.
    try {
        bytes = Resources::LoadBytes(name);
    } catch (const std::exception& error) {
        return Placeholder(what, error.what(), placeholderWidth, placeholderHeight);
    }
    if (!bytes) return Placeholder(what, "no such resource", placeholderWidth, placeholderHeight);
    return Decode(*bytes, what, placeholderWidth, placeholderHeight);
}

std::shared_ptr<Texture2D> TextureResources::LoadFile(const std::filesystem::path& file, int placeholderWidth,
                                                      int placeholderHeight) {
    const std::optional<std::string> text = Storage::ReadFile(file);
    if (!text) return Placeholder(file.string(), "the file cannot be read", placeholderWidth, placeholderHeight);
    // The string from ReadFile serves as a plain byte container and is copied byte for byte into
    // the vector that Decode takes.
    return Decode(std::vector<unsigned char>(text->begin(), text->end()), file.string(), placeholderWidth,
                  placeholderHeight);
}

}  // namespace engine
