#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Text;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// One laid-out (displayed) character, with its box in the text's local
// space: as wide as its advance, from the bottom of its line to the top for
// a character of the line's largest size, smaller ones in proportion on the
// same baseline. Line breaks are characters too, invisible and zero-wide.
struct TextCharacterInfo {
    char32_t character = 0;
    int index = 0;  // position among the code points of the source text, tags included
    int lineNumber = 0;
    bool isVisible = false;
    Vector3 bottomLeft, topLeft, topRight, bottomRight;

    float pointSize = 0.0f;
    std::uint32_t style = FontStyleNormal;  // FontStyles
    Color32 color;
    // Where the pen stood, how far the glyph moves it (spacing left out),
    // and the glyph's band around the baseline (offsets included).
    float origin = 0.0f;
    float xAdvance = 0.0f;
    float baseLine = 0.0f;
    float ascender = 0.0f;
    float descender = 0.0f;
    int linkIndex = -1;
    // The first of the character's four vertices in meshInfo[0], -1 when it
    // draws nothing.
    int vertexIndex = -1;
    int materialReferenceIndex = 0;
};

// The quads the text is drawn with: four vertices per visible character
// (bottom-left, top-left, top-right, bottom-right of its glyph band) with a
// colour each. Components may move, scale, turn and recolour them before
// drawing; the glyph is stretched over whatever quad they leave.
struct TextMeshInfo {
    std::vector<Vector3> vertices;
    std::vector<Color32> colors32;
    int vertexCount() const { return static_cast<int>(vertices.size()); }
};

// A <link> of rich text: the displayed characters it spans, and one box per
// line it covers (local space) for hit tests.
struct TextLinkInfo {
    std::string linkID;
    int linkTextfirstCharacterIndex = 0;
    int linkTextLength = 0;
    std::string linkText;
    std::vector<Rect> boxes;
    const std::string& GetLinkID() const { return linkID; }
    const std::string& GetLinkText() const { return linkText; }
};

// A run of word characters (letters, digits, hyphens, apostrophes).
struct TextWordInfo {
    const Text* textComponent = nullptr;
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int characterCount = 0;
    std::string word;
    const std::string& GetWord() const { return word; }
};

struct TextLineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int characterCount = 0;
    float width = 0.0f;  // trailing spaces left out
    float top = 0.0f;
    float bottom = 0.0f;
};

struct TextInfo {
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextWordInfo> wordInfo;
    std::vector<TextLineInfo> lineInfo;
    std::vector<TextLinkInfo> linkInfo;
    std::vector<TextMeshInfo> meshInfo{1};
    // The size the text was laid out at (auto-size may choose one).
    float fontSize = 0.0f;
    int characterCount() const { return static_cast<int>(characterInfo.size()); }
    int wordCount() const { return static_cast<int>(wordInfo.size()); }
    int lineCount() const { return static_cast<int>(lineInfo.size()); }
    int linkCount() const { return static_cast<int>(linkInfo.size()); }
};

// How wide characters are. With no measure set, every character advances
// monospaceAdvance × font size in every style; a renderer with real fonts
// sets a measure that returns glyph advances in the same units as the font
// size, for the face the styles (FontStyles) pick.
struct TextMetrics {
    using Measure = std::function<float(char32_t character, float fontSize, const std::string& font,
                                        std::uint32_t styles)>;
    static void SetMeasure(Measure measure);
    static float Advance(char32_t character, float fontSize, const std::string& font,
                         std::uint32_t styles = FontStyleNormal);
    // Changes whenever the measure does, so laid-out texts know to lay out again.
    static int generation();

    // Whether a font can draw a character. A renderer with real fonts
    // answers from them; without one every character counts as drawable.
    using CharacterQuery = std::function<bool(char32_t character, const std::string& font)>;
    static void SetCharacterQuery(CharacterQuery query);
    static bool HasCharacter(char32_t character, const std::string& font);

    static inline float monospaceAdvance = 0.6f;  // em
    static inline float lineHeight = 1.2f;        // em
    // The glyph band above and below the baseline (DejaVu Sans's).
    static inline float ascent = 0.928f;   // em
    static inline float descent = 0.236f;  // em
};

struct TextLayoutSettings {
    float fontSize = 36.0f;
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    float lineSpacing = 1.0f;
    // The box the text is laid out in; wrapping needs a width above 0.
    Rect rect;
    bool richText = true;
    // Added after every character, in hundredths of its size.
    float characterSpacing = 0.0f;
    // Of characters no colour tag reaches.
    Color color = Color::white();
    // Styles every character starts with (FontStyles).
    std::uint32_t fontStyle = FontStyleNormal;

    bool operator==(const TextLayoutSettings&) const = default;
};

// Lays the text (rich text, unless the settings say otherwise) out in the
// settings' rect and builds its quads. Malformed UTF-8 shows as U+FFFD.
TextInfo LayoutText(std::string_view text, const TextLayoutSettings& settings, const Text* owner = nullptr);
// The smallest box that holds the text when wrapped at the width (no
// wrapping for a width of 0 or less, or infinity).
Vector2 MeasureText(std::string_view text, const TextLayoutSettings& settings, float width);

}  // namespace engine
