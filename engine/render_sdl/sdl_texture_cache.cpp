/*
 * Hands the painter an SDL texture for each of the game's textures, uploading only when there is
 * something new to upload. Find is the way in: a texture with pixels is kept under its instance id
 * and compared by pixels version, one without is looked up by name and loaded through the
 * resources on a first request. Both routes end in Upload, and the two maps own the SDL textures
 * it makes. EndFrame moves the frame counter that Find stamps on entries, so it has to run once
 * per frame for idle uploads to age.
 */
#include "engine/render_sdl/sdl_texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/image_decoder.h"
#include "engine/media/texture.h"
#include "engine/resources/resources.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, uploaded] : _byInstance)
        if (uploaded.entry.texture) SDL_DestroyTexture(uploaded.entry.texture);
    for (auto& [name, entry] : _byName)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SdlTextureCache::Entry SdlTextureCache::Find(const Texture2D* texture) {
    // An empty entry is the answer for null, for a nameless texture without pixels and for a
    // failed load, so callers test entry.texture.
    if (!texture) return {};
    if (texture->hasPixels()) {
        Uploaded& uploaded = _byInstance[texture->instanceId()];
        uploaded.lastUsed = _frame;
        if (uploaded.tried && uploaded.version == texture->pixelsVersion()) return uploaded.entry;
        // The reference into the map lets Upload record the attempt and its version in place,
        // which the test above reads on the next call.
        return Upload(*texture, uploaded);
    }
    if (texture->name.empty()) return {};
    if (auto it = _byName.find(texture->name); it != _byName.end()) return it->second;
    Entry entry = LoadNamed(texture->name);
    _byName.emplace(texture->name, entry);
    return entry;
}

SdlTextureCache::Entry SdlTextureCache::Upload(const Texture2D& texture, Uploaded& into) {
    const int w = texture.width, h = texture.height;
    into.tried = true;
    into.version = texture.pixelsVersion();
    // SDL textures have a fixed size, so a changed width or height needs a new one; with the same
    // size only the pixels are replaced below.
    if (into.entry.texture && (into.entry.width != w || into.entry.height != h)) {
        SDL_DestroyTexture(into.entry.texture);
        into.entry = {};
    }
    if (!into.entry.texture) {
        into.entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!into.entry.texture) {
            Log::Warning("[Renderer] Cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " texture for \"" +
                         texture.name + "\": " + SDL_GetError());
            return {};
        }
        into.entry.width = w;
        into.entry.height = h;
        SDL_SetTextureBlendMode(into.entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(into.entry.texture, texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                            : SDL_ScaleModeLinear);
    }
    // Textures keep rows from the bottom up, SDL from the top down.
    const std::vector<Color32>& pixels = texture.GetPixels32();
    std::vector<Color32> rows(pixels.size());
    // With h = 4, source row 0 lands in row 3 and row 3 in row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                    rows.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
    SDL_UpdateTexture(into.entry.texture, nullptr, rows.data(), w * static_cast<int>(sizeof(Color32)));
    return into.entry;
}

SdlTextureCache::Entry SdlTextureCache::LoadNamed(const std::string& name) {
    std::optional<std::vector<unsigned char>> bytes;
    try {
        bytes = Resources::LoadBytes(name);
    } catch (const std::exception&) {
        // A name that is no resource path is no image either.
        return {};
    }
    if (!bytes || bytes->empty()) return {};
    std::string error;
    Texture2D decoded;
    if (!decoded.LoadImage(*bytes, error)) {
        Log::Warning("[Renderer] Cannot read the image of texture \"" + name + "\": " + error);
        return {};
    }
    // This record is a throwaway: the SDL texture inside the returned entry passes to _byName,
    // where it stays until the destructor.
    Uploaded uploaded;
    decoded.name = name;
    return Upload(decoded, uploaded);
}

void SdlTextureCache::EndFrame() {
    ++_frame;
    for (auto it = _byInstance.begin(); it != _byInstance.end();) {
        // An upload last drawn at frame 10 goes when the counter reaches 611, as 611 - 10 is the
        // first difference above 600.
        if (_frame - it->second.lastUsed > kIdleFramesBeforeRelease) {
            if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
            it = _byInstance.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
