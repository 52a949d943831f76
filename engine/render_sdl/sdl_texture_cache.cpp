#include "engine/render_sdl/sdl_texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <exception>

#include "engine/core/log.h"
#include "engine/media/texture.h"
#include "engine/resources/resources.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [name, entry] : _byName)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SdlTextureCache::Entry SdlTextureCache::Find(const Texture2D* texture) {
    if (!texture || texture->name.empty()) return {};
    if (auto it = _byName.find(texture->name); it != _byName.end()) return it->second;
    Entry entry = Load(texture->name);
    _byName.emplace(texture->name, entry);
    return entry;
}

SdlTextureCache::Entry SdlTextureCache::Load(const std::string& name) {
    std::optional<std::vector<unsigned char>> bytes;
    try {
        bytes = Resources::LoadBytes(name);
    } catch (const std::exception&) {
        // A name that is no resource path is no image either.
        return {};
    }
    if (!bytes || bytes->empty()) return {};
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        Log::Warning("[Renderer] Cannot read the image of texture \"" + name + "\": " + IMG_GetError());
        return {};
    }
    Entry entry;
    entry.width = surface->w;
    entry.height = surface->h;
    entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

}  // namespace engine
