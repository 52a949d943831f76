#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// One glyph rasterised in white, to be tinted by vertex colour. Its picture
// starts offsetX pixels from the pen position and its top is the font's
// ascent line.
struct SdlGlyph {
    SDL_Texture* texture = nullptr;  // none for a glyph with no pixels
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int fontHeight = 0;  // ascent to descent at this size
};

// The DejaVu Sans faces, opened per pixel size on demand, with a glyph cache
// for drawing and the advances the engine's text layout measures with, so
// that laid-out character boxes match what is drawn.
class SdlFonts {
public:
    static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

    // Needs TTF_Init to have succeeded. Fails when the regular face is missing.
    bool Open(const std::filesystem::path& folder, std::string& error);
    ~SdlFonts();

    // Text components name fonts freely; a name with "bold" in it gets the bold face.
    static bool IsBold(const std::string& fontName);

    // Advance of a character in ems.
    float Advance(char32_t character, bool bold);
    // Null texture for a glyph that draws nothing (or when rasterising failed).
    SdlGlyph Glyph(SDL_Renderer* renderer, char32_t character, bool bold, int pixelSize);

private:
    TTF_Font* FontAt(bool bold, int pixelSize);
    void ClearGlyphs();

    std::mutex _mutex;  // layout may measure off the drawing path
    std::filesystem::path _regular;
    std::filesystem::path _bold;
    std::unordered_map<std::uint32_t, TTF_Font*> _fonts;    // (bold, size)
    std::unordered_map<std::uint64_t, SdlGlyph> _glyphs;    // (bold, size, character)
    std::unordered_map<std::uint32_t, float> _advances;     // (bold, character)
};

}  // namespace engine
