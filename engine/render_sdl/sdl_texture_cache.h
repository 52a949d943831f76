#pragma once

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

// The pixels behind the game's textures. A texture's name is a resource
// path ("Sprites/tile" finds resources/Sprites/tile.png); a texture with no
// such image has no pixels here, and what uses it draws as plain colour.
class SdlTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit SdlTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // An entry with no texture when there are no pixels for it.
    Entry Find(const Texture2D* texture);

private:
    Entry Load(const std::string& name);

    SDL_Renderer* _renderer;
    // Misses are kept too, so a missing image is looked for once.
    std::unordered_map<std::string, Entry> _byName;
};

}  // namespace engine
