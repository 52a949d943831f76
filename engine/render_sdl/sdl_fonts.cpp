#include "engine/render_sdl/sdl_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
// Advances are measured large so their rounding to whole pixels is negligible.
constexpr int kMeasureSize = 256;
constexpr int kMaxPixelSize = 512;
// A bound on the cache: text sizes that keep changing (a tweened label) must
// not grow it without end.
constexpr std::size_t kMaxGlyphs = 4096;

std::uint32_t FontKey(bool bold, int size) { return (bold ? 1u << 16 : 0u) | static_cast<std::uint32_t>(size); }
}  // namespace

bool SdlFonts::Open(const std::filesystem::path& folder, std::string& error) {
    _regular = folder / "DejaVuSans.ttf";
    _bold = folder / "DejaVuSans-Bold.ttf";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(_bold, ec)) _bold = _regular;
    if (!FontAt(false, kMeasureSize)) {
        error = "cannot open the font " + _regular.string() + ": " + TTF_GetError();
        return false;
    }
    return true;
}

SdlFonts::~SdlFonts() {
    ClearGlyphs();
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
}

bool SdlFonts::IsBold(const std::string& fontName) {
    std::string lower(fontName);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("bold") != std::string::npos;
}

TTF_Font* SdlFonts::FontAt(bool bold, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = FontKey(bold, pixelSize);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? _bold : _regular).c_str(), pixelSize);
    if (!font) return nullptr;
    // The engine's layout places characters by their advances alone.
    TTF_SetFontKerning(font, 0);
    _fonts.emplace(key, font);
    return font;
}

float SdlFonts::Advance(char32_t character, bool bold) {
    std::lock_guard lock(_mutex);
    const std::uint32_t key = (bold ? 0x80000000u : 0u) | static_cast<std::uint32_t>(character & 0x7fffffffu);
    if (auto it = _advances.find(key); it != _advances.end()) return it->second;
    float advance = 0.6f;
    if (TTF_Font* font = FontAt(bold, kMeasureSize)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, pixels = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(character), &minx, &maxx, &miny, &maxy, &pixels) == 0)
            advance = static_cast<float>(pixels) / kMeasureSize;
    }
    _advances.emplace(key, advance);
    return advance;
}

SdlGlyph SdlFonts::Glyph(SDL_Renderer* renderer, char32_t character, bool bold, int pixelSize) {
    std::lock_guard lock(_mutex);
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::uint64_t key = (static_cast<std::uint64_t>(FontKey(bold, pixelSize)) << 32) |
                              static_cast<std::uint64_t>(character);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    if (_glyphs.size() >= kMaxGlyphs) ClearGlyphs();

    SdlGlyph glyph;
    TTF_Font* font = FontAt(bold, pixelSize);
    if (!font) return glyph;
    glyph.fontHeight = TTF_FontHeight(font);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(character), &minx, &maxx, &miny, &maxy, &advance) == 0)
        glyph.offsetX = std::min(0, minx);
    const SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(character), white)) {
        glyph.width = surface->w;
        glyph.height = surface->h;
        glyph.texture = SDL_CreateTextureFromSurface(renderer, surface);
        if (glyph.texture) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(surface);
    }
    _glyphs.emplace(key, glyph);
    return glyph;
}

void SdlFonts::ClearGlyphs() {
    for (auto& [key, glyph] : _glyphs)
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    _glyphs.clear();
}

}  // namespace engine
