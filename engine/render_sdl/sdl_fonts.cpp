/*
 * Opens fonts by face and pixel size, and measures and rasterises single characters from them,
 * caching fonts, advances and glyph textures. Open settles the face paths that every later lookup
 * relies on, so it comes first. Advance, HasGlyph and Glyph take the mutex and then share FontAt,
 * which does not lock. Fonts stay open until destruction, while glyph textures can be dropped
 * earlier.
 */
#include "engine/render_sdl/sdl_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "engine/ui/rich_text.h"

namespace engine {

namespace {
// Advances are measured large so their rounding to whole pixels is negligible.
constexpr int kMeasureSize = 256;
constexpr int kMaxPixelSize = 512;
// A bound on the cache: text sizes that keep changing (a tweened label) must
// not grow it without end.
constexpr std::size_t kMaxGlyphs = 4096;

// Sizes are clamped to kMaxPixelSize before they get here, so they fit the low 16 bits: face 1 at
// size 24 gives 65536 + 24 = 65560.
std::uint32_t FontKey(int face, int size) {
    return (static_cast<std::uint32_t>(face) << 16) | static_cast<std::uint32_t>(size);
}
}  // namespace

bool SdlFonts::Open(const std::filesystem::path& folder, std::string& error) {
    const char* files[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                            "DejaVuSans-BoldOblique.ttf"};
    for (int face = 0; face < 4; ++face) {
        _faces[face] = folder / files[face];
        std::error_code ec;
        // A missing face takes its upright one (bold oblique: bold, already
        // settled), and bold takes regular.
        const int fallback = face == kBoldItalic ? kBold : kRegular;
        // The error code overload makes a path that cannot be examined count as missing instead of
        // throwing. The regular face has no fallback and is tested by opening it below.
        if (face > 0 && !std::filesystem::is_regular_file(_faces[face], ec)) _faces[face] = _faces[fallback];
    }
    if (!FontAt(kRegular, kMeasureSize)) {
        error = "cannot open the font " + _faces[kRegular].string() + ": " + TTF_GetError();
        return false;
    }
    return true;
}

// SDL_ttf must still be initialised here, and the renderer must still exist unless ForgetGlyphs
// has emptied the cache.
SdlFonts::~SdlFonts() {
    ClearGlyphs();
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
}

bool SdlFonts::IsBold(const std::string& fontName) {
    std::string lower(fontName);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of a UTF-8 name can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("bold") != std::string::npos;
}

int SdlFonts::FaceFor(const std::string& fontName, std::uint32_t styles) {
    const bool bold = IsBold(fontName) || (styles & FontStyleBold);
    const bool italic = (styles & FontStyleItalic) != 0;
    // The face numbers work as bits: bold 1 and italic 2 combine to 3, which is kBoldItalic.
    return (bold ? kBold : 0) | (italic ? kItalic : 0);
}

// Callers sharing the object between threads must hold _mutex. A failed open is not remembered, so
// the next request tries again.
TTF_Font* SdlFonts::FontAt(int face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    face = std::clamp(face, 0, 3);
    const auto key = FontKey(face, pixelSize);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(_faces[face].c_str(), pixelSize);
    if (!font) return nullptr;
    // The engine's layout places characters by their advances alone.
    TTF_SetFontKerning(font, 0);
    _fonts.emplace(key, font);
    return font;
}

float SdlFonts::Advance(char32_t character, int face) {
    std::lock_guard lock(_mutex);
    // The face takes bits 29 and 30 and the character the bits below, ample for Unicode, which
    // needs 21.
    const std::uint32_t key = (static_cast<std::uint32_t>(face & 3) << 29) | static_cast<std::uint32_t>(character & 0x1fffffffu);
    if (auto it = _advances.find(key); it != _advances.end()) return it->second;
    // The width in ems used when the font or its metrics are unavailable; it is cached like a
    // measured one. A measured advance of 128 pixels at size 256 gives 0.5.
    float advance = 0.6f;
    if (TTF_Font* font = FontAt(face, kMeasureSize)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, pixels = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(character), &minx, &maxx, &miny, &maxy, &pixels) == 0)
            advance = static_cast<float>(pixels) / kMeasureSize;
    }
    _advances.emplace(key, advance);
    return advance;
}

bool SdlFonts::HasGlyph(char32_t character, int face) {
    std::lock_guard lock(_mutex);
    TTF_Font* font = FontAt(std::clamp(face, 0, 3), kMeasureSize);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character)) != 0;
}

SdlGlyph SdlFonts::Glyph(SDL_Renderer* renderer, char32_t character, int face, int pixelSize) {
    std::lock_guard lock(_mutex);
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    face = std::clamp(face, 0, 3);
    const std::uint64_t key = (static_cast<std::uint64_t>(FontKey(face, pixelSize)) << 32) |
                              static_cast<std::uint64_t>(character);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    // The whole cache goes at once, including textures in glyphs returned earlier, so a caller
    // must not keep a glyph's texture across later calls that may add glyphs.
    if (_glyphs.size() >= kMaxGlyphs) ClearGlyphs();

    SdlGlyph glyph;
    TTF_Font* font = FontAt(face, pixelSize);
    if (!font) return glyph;
    glyph.fontHeight = TTF_FontHeight(font);
    glyph.ascent = TTF_FontAscent(font);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // Only a glyph reaching left of the pen shifts its picture: minx -2 gives offset -2, minx 3
    // gives 0.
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
    // Glyphs that produced no texture are stored too, so they are not rasterised again on each
    // request.
    _glyphs.emplace(key, glyph);
    return glyph;
}

void SdlFonts::ForgetGlyphs() {
    std::lock_guard lock(_mutex);
    ClearGlyphs();
}

// Does not lock: Glyph and ForgetGlyphs call it with _mutex already held, and std::mutex cannot be
// locked twice by one thread.
void SdlFonts::ClearGlyphs() {
    for (auto& [key, glyph] : _glyphs)
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    _glyphs.clear();
}

}  // namespace engine
