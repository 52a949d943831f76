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
    int ascent = 0;      // from the picture's top to the baseline
};

// The DejaVu Sans faces (regular, bold, oblique, bold oblique), opened per
// pixel size on demand, with a glyph cache for drawing and the advances the
// engine's text layout measures with, so that laid-out character boxes
// match what is drawn. A face that is not installed falls back to the
// nearest one that is: oblique to regular, bold oblique to bold.
class SdlFonts {
public:
    static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

    // Needs TTF_Init to have succeeded. Fails when the regular face is missing.
    bool Open(const std::filesystem::path& folder, std::string& error);
    ~SdlFonts();

    // Text components name fonts freely; a name with "bold" in it gets the bold face.
    static bool IsBold(const std::string& fontName);
    // The face for a font name and a character's styles (FontStyles).
    static int FaceFor(const std::string& fontName, std::uint32_t styles);

    // Advance of a character in ems.
    float Advance(char32_t character, int face);
    // Whether the face's font file has a glyph for the character.
    bool HasGlyph(char32_t character, int face);
    // Null texture for a glyph that draws nothing (or when rasterising failed).
    SdlGlyph Glyph(SDL_Renderer* renderer, char32_t character, int face, int pixelSize);
    // Drops every cached glyph: their textures belong to the renderer they
    // were drawn with, so this must run before that renderer goes.
    void ForgetGlyphs();

    static constexpr int kRegular = 0;
    static constexpr int kBold = 1;
    static constexpr int kItalic = 2;
    static constexpr int kBoldItalic = 3;

private:
    TTF_Font* FontAt(int face, int pixelSize);
    void ClearGlyphs();

    std::mutex _mutex;  // layout may measure off the drawing path
    std::filesystem::path _faces[4];
    std::unordered_map<std::uint32_t, TTF_Font*> _fonts;    // (face, size)
    std::unordered_map<std::uint64_t, SdlGlyph> _glyphs;    // (face, size, character)
    std::unordered_map<std::uint32_t, float> _advances;     // (face, character)
};

}  // namespace engine
