#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

// The GPU side of the game's textures. A texture with pixels is uploaded the
// first time it is drawn and again whenever its pixels version moves on (an
// Apply()). A texture without pixels falls back to the resource image named
// like it ("Sprites/tile" finds resources/Sprites/tile.png); with neither,
// what uses it draws as plain colour.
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

    // Called once a frame: uploads of textures not drawn for a while are let
    // go, so textures the game has dropped do not pile up.
    void EndFrame();
    static constexpr std::uint64_t kIdleFramesBeforeRelease = 600;

private:
    struct Uploaded {
        Entry entry;
        std::uint64_t version = 0;
        // Also after a failed upload, so a texture SDL refuses is tried once
        // per change of its pixels rather than every frame.
        bool tried = false;
        std::uint64_t lastUsed = 0;
    };
    Entry Upload(const Texture2D& texture, Uploaded& into);
    Entry LoadNamed(const std::string& name);

    SDL_Renderer* _renderer;
    std::uint64_t _frame = 0;
    std::unordered_map<std::uint64_t, Uploaded> _byInstance;
    // Misses are kept too, so a missing image is looked for once.
    std::unordered_map<std::string, Entry> _byName;
};

}  // namespace engine
