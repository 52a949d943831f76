#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/reset_registry.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

TextMetrics::Measure& MeasureSlot() {
    static TextMetrics::Measure measure;
    return measure;
}

const bool kReset = ResetRegistry::Register([] {
    MeasureSlot() = nullptr;
    TextMetrics::monospaceAdvance = 0.6f;
    TextMetrics::lineHeight = 1.2f;
});

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000; }

bool IsWordCharacter(char32_t c) {
    if (c < 0x80) return std::isalnum(static_cast<int>(c)) || c == U'-' || c == U'\'';
    return c == 0x2019 || (!IsSpace(c) && c != 0x2028 && c != 0x2029);
}

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto c = DecodeUtf8(text, pos);
        out.push_back(c ? *c : U'\uFFFD');
    }
    return out;
}

struct Line {
    std::vector<int> chars;  // indices into the code points
    float width = 0.0f;      // without trailing spaces
    float penWidth = 0.0f;   // with them
};

float AdvanceOf(char32_t c, const TextLayoutSettings& s) {
    if (c == U'\n') return 0.0f;
    if (c == U'\t') return 4.0f * TextMetrics::Advance(U' ', s.fontSize, s.font);
    return TextMetrics::Advance(c, s.fontSize, s.font);
}

std::vector<Line> BreakLines(const std::vector<char32_t>& cps, const TextLayoutSettings& s, float wrapWidth) {
    std::vector<Line> lines;
    if (cps.empty()) return lines;
    const bool wrap = s.wordWrap && wrapWidth > 0.0f && std::isfinite(wrapWidth);
    constexpr float kSlack = 1e-3f;
    lines.emplace_back();
    auto place = [&](int i, float advance) {
        Line& line = lines.back();
        line.chars.push_back(i);
        line.penWidth += advance;
        if (!IsSpace(cps[static_cast<std::size_t>(i)])) line.width = line.penWidth;
    };
    const int n = static_cast<int>(cps.size());
    for (int i = 0; i < n;) {
        const char32_t c = cps[static_cast<std::size_t>(i)];
        if (c == U'\n') {
            place(i, 0.0f);
            lines.emplace_back();
            ++i;
            continue;
        }
        if (IsSpace(c)) {
            place(i, AdvanceOf(c, s));
            ++i;
            continue;
        }
        int end = i;
        float runWidth = 0.0f;
        while (end < n && cps[static_cast<std::size_t>(end)] != U'\n' && !IsSpace(cps[static_cast<std::size_t>(end)])) {
            runWidth += AdvanceOf(cps[static_cast<std::size_t>(end)], s);
            ++end;
        }
        if (wrap && lines.back().width > 0.0f && lines.back().penWidth + runWidth > wrapWidth + kSlack)
            lines.emplace_back();
        for (int k = i; k < end; ++k) {
            const float advance = AdvanceOf(cps[static_cast<std::size_t>(k)], s);
            // A word wider than the box breaks between its characters.
            if (wrap && lines.back().width > 0.0f && lines.back().penWidth + advance > wrapWidth + kSlack)
                lines.emplace_back();
            place(k, advance);
        }
        i = end;
    }
    return lines;
}

float LineHeightOf(const TextLayoutSettings& s) { return s.fontSize * TextMetrics::lineHeight * s.lineSpacing; }

}  // namespace

void TextMetrics::SetMeasure(Measure measure) {
    (void)kReset;
    MeasureSlot() = std::move(measure);
}

float TextMetrics::Advance(char32_t character, float fontSize, const std::string& font) {
    const auto& measure = MeasureSlot();
    if (measure) return measure(character, fontSize, font);
    return monospaceAdvance * fontSize;
}

Vector2 MeasureText(std::string_view text, const TextLayoutSettings& settings, float width) {
    const auto lines = BreakLines(Decode(text), settings, width);
    float widest = 0.0f;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    return {widest, static_cast<float>(lines.size()) * LineHeightOf(settings)};
}

TextInfo LayoutText(std::string_view text, const TextLayoutSettings& settings, const Text* owner) {
    TextInfo info;
    const auto cps = Decode(text);
    const auto lines = BreakLines(cps, settings, settings.rect.width);
    const float lineHeight = LineHeightOf(settings);
    const int anchor = static_cast<int>(settings.alignment);
    const float column = static_cast<float>(anchor % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float row = static_cast<float>(anchor / 3) * 0.5f;     // 0 top, 0.5 middle, 1 bottom
    const Rect& box = settings.rect;
    const float total = static_cast<float>(lines.size()) * lineHeight;
    const float top = box.yMax() - (box.height - total) * row;

    info.characterInfo.resize(cps.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float lineTop = top - static_cast<float>(l) * lineHeight;
        const float lineBottom = lineTop - lineHeight;
        float pen = box.xMin() + (box.width - line.width) * column;
        TextLineInfo lineInfo;
        lineInfo.top = lineTop;
        lineInfo.bottom = lineBottom;
        lineInfo.width = line.width;
        lineInfo.characterCount = static_cast<int>(line.chars.size());
        if (!line.chars.empty()) {
            lineInfo.firstCharacterIndex = line.chars.front();
            lineInfo.lastCharacterIndex = line.chars.back();
        }
        for (int i : line.chars) {
            const char32_t c = cps[static_cast<std::size_t>(i)];
            const float advance = AdvanceOf(c, settings);
            auto& ch = info.characterInfo[static_cast<std::size_t>(i)];
            ch.character = c;
            ch.index = i;
            ch.lineNumber = static_cast<int>(l);
            ch.isVisible = c != U'\n' && !IsSpace(c);
            ch.bottomLeft = {pen, lineBottom, 0.0f};
            ch.topLeft = {pen, lineTop, 0.0f};
            ch.topRight = {pen + advance, lineTop, 0.0f};
            ch.bottomRight = {pen + advance, lineBottom, 0.0f};
            pen += advance;
        }
        info.lineInfo.push_back(lineInfo);
    }

    const int n = static_cast<int>(cps.size());
    for (int i = 0; i < n;) {
        if (!IsWordCharacter(cps[static_cast<std::size_t>(i)])) {
            ++i;
            continue;
        }
        TextWordInfo word;
        word.textComponent = owner;
        word.firstCharacterIndex = i;
        while (i < n && IsWordCharacter(cps[static_cast<std::size_t>(i)])) AppendUtf8(word.word, cps[static_cast<std::size_t>(i++)]);
        word.lastCharacterIndex = i - 1;
        word.characterCount = word.lastCharacterIndex - word.firstCharacterIndex + 1;
        info.wordInfo.push_back(std::move(word));
    }
    return info;
}

}  // namespace engine
