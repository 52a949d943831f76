#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class Text;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// One laid-out character, with its box in the text's local space (corners
// from the bottom of its line to the top). Line breaks are characters too,
// invisible and zero-wide.
struct TextCharacterInfo {
    char32_t character = 0;
    int index = 0;  // position among the code points of the string
    int lineNumber = 0;
    bool isVisible = false;
    Vector3 bottomLeft, topLeft, topRight, bottomRight;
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
    int characterCount() const { return static_cast<int>(characterInfo.size()); }
    int wordCount() const { return static_cast<int>(wordInfo.size()); }
    int lineCount() const { return static_cast<int>(lineInfo.size()); }
};

// How wide characters are. With no measure set, every character advances
// monospaceAdvance × font size; a renderer with real fonts sets a measure
// that returns glyph advances in the same units as the font size.
struct TextMetrics {
    using Measure = std::function<float(char32_t character, float fontSize, const std::string& font)>;
    static void SetMeasure(Measure measure);
    static float Advance(char32_t character, float fontSize, const std::string& font);

    static inline float monospaceAdvance = 0.6f;  // em
    static inline float lineHeight = 1.2f;        // em
};

struct TextLayoutSettings {
    float fontSize = 36.0f;
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    float lineSpacing = 1.0f;
    // The box the text is laid out in; wrapping needs a width above 0.
    Rect rect;
};

// Lays the text out in the settings' rect. Malformed UTF-8 shows as U+FFFD.
TextInfo LayoutText(std::string_view text, const TextLayoutSettings& settings, const Text* owner = nullptr);
// The smallest box that holds the text when wrapped at the width (no
// wrapping for a width of 0 or less, or infinity).
Vector2 MeasureText(std::string_view text, const TextLayoutSettings& settings, float width);

}  // namespace engine
