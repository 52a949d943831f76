/*
 * Animates a text by rewriting its whole string each frame, wrapping every character in rich text
 * tags for colour, size and height. Play takes a copy of textString and starts the Animate
 * routine, which moves t from 0 towards 1 and asks AnimatedText for the string at each t.
 * CharacterOffsets staggers the characters, so each one runs through its curves in its own window
 * of t. Editing textString during a run has no effect until the next Play.
 */
#include "presentation/text/text_animator_ctrl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/color32.h"
#include "engine/text/invariant_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace lexiburst {

namespace {

// An enum read from data can hold a number outside the listed values; those fall through the
// switch to false.
bool IsKnown(TextAnimationDirection direction) {
    switch (direction) {
        case TextAnimationDirection::Left:
        case TextAnimationDirection::Right:
        case TextAnimationDirection::CenterOut:
        case TextAnimationDirection::EndsIn: return true;
    }
    return false;
}

// Gives a character's rank in the starting order, 0 being first; equal ranks start together. For
// five characters CenterOut gives 2 1 0 1 2 and EndsIn gives 0 1 2 1 0. With an even count
// CenterOut takes the left of the two middle characters, so four give 1 0 1 2.
int StartOrder(int i, int n, TextAnimationDirection direction) {
    switch (direction) {
        case TextAnimationDirection::Right: return n - 1 - i;
        case TextAnimationDirection::CenterOut: return std::abs(i - (n - 1) / 2);
        case TextAnimationDirection::EndsIn: return std::min(i, n - 1 - i);
        case TextAnimationDirection::Left: break;
    }
    return i;
}

// The base text's characters, one UTF-8 sequence each.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        engine::DecodeUtf8(text, pos);
        // Forces a step of one byte if decoding did not advance, since the loop would otherwise
        // never end.
        if (pos == start) ++pos;
        characters.push_back(text.substr(start, pos - start));
    }
    return characters;
}

std::string HexRGBA(engine::Color color) {
    const engine::Color32 c = engine::Color32::FromColor(color);
    // Eight digits and the terminating zero; opaque red becomes FF0000FF.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return hex;
}

}  // namespace

void TextAnimatorCtrl::Start() {
    scrubTime = scrubTimeOnStart;
    _baseText = textString;
}

void TextAnimatorCtrl::Play() {
    _baseText = textString;
    StartRoutine(Animate());
}

void TextAnimatorCtrl::SetText(std::string text) {
    if (engine::Text* widget = tmpText.Get()) widget->SetText(std::move(text));
}

void TextAnimatorCtrl::SetAutoSizing(bool enabled) {
    if (engine::Text* widget = tmpText.Get()) widget->SetAutoSizing(enabled);
}

void TextAnimatorCtrl::SetCharacterSpacing(float spacing) {
    if (engine::Text* widget = tmpText.Get()) widget->SetCharacterSpacing(spacing);
}

std::vector<float> TextAnimatorCtrl::CharacterOffsets(int characterCount, TextAnimationDirection direction,
                                                      float perCharacterDuration) {
    if (!IsKnown(direction)) direction = TextAnimationDirection::Left;
    std::vector<float> offsets;
    // A negative count would turn into a huge size when cast, so it is raised to 0; the loop below
    // then adds nothing.
    offsets.reserve(static_cast<std::size_t>(std::max(characterCount, 0)));
    for (int i = 0; i < characterCount; ++i) {
        const int start = StartOrder(i, characterCount, direction);
        // Offsets are scaled so that a character of rank n - 1 ends exactly at t = 1. With five
        // characters and a duration of 0.2, Left gives 0, 0.2, 0.4, 0.6 and 0.8. A single
        // character starts at 0, which also avoids dividing by zero.
        offsets.push_back(characterCount > 1 ? static_cast<float>(start) * (1.0f - perCharacterDuration) /
                                                   static_cast<float>(characterCount - 1)
                                             : 0.0f);
    }
    return offsets;
}

std::string TextAnimatorCtrl::AnimatedText(float t) {
    // These are views into _baseText, which must stay unchanged until the string is built.
    const std::vector<std::string_view> characters = Characters(_baseText);
    const std::vector<float> offsets =
        CharacterOffsets(static_cast<int>(characters.size()), animationDirection, perCharacterDuration);
    _textBuilder.clear();
    _textBuilder.reserve(MaxStringLength);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // With no duration of its own a character jumps to its end as it starts.
        const float progress = perCharacterDuration > 0.0f ? (t - offsets[i]) / perCharacterDuration
                                                           : (t >= offsets[i] ? 1.0f : 0.0f);
        // Progress is not clamped: with an offset of 0.4 and a duration of 0.2, t = 0.5 gives 0.5,
        // but t = 0 gives -2 and t = 1 gives 3. The gradient and curves are therefore asked for
        // values outside 0 to 1.
        AppendCharacter(characters[i], progress);
    }
    return _textBuilder;
}

void TextAnimatorCtrl::AppendCharacter(std::string_view character, float progress) {
    _tagBuilder.clear();
    _tagBuilder.reserve(MaxTagLength);
    if (animateColour) _tagBuilder += "<color=#" + HexRGBA(gradient.Evaluate(progress)) + ">";
    // The curve holds a factor, so 1.2 is written as 120 percent.
    if (animateSize) _tagBuilder += "<size=" + engine::FormatInvariant(sizeCurve.Evaluate(progress) * 100.0f) + "%>";
    if (animateHeight) _tagBuilder += "<voffset=" + engine::FormatInvariant(heightCurve.Evaluate(progress)) + "em>";
    _textBuilder += _tagBuilder;
    // The text's own "<" must not open a tag.
    if (character == "<")
        _textBuilder += "<noparse><</noparse>";
    else
        _textBuilder += character;
    // Closed in the reverse of the opening order, so that the tags nest; a new effect has to keep
    // to this on both sides.
    if (animateHeight) _textBuilder += "</voffset>";
    if (animateSize) _textBuilder += "</size>";
    if (animateColour) _textBuilder += "</color>";
}

engine::Routine TextAnimatorCtrl::Animate() {
    // An unknown direction is only logged, once per run; CharacterOffsets then treats it as Left.
    if (!IsKnown(animationDirection))
        engine::Log::Error("[TextAnimatorCtrl] Specified argument was out of the range of valid values. (Parameter "
                           "'animationDirection', actual value " +
                           std::to_string(static_cast<int>(animationDirection)) + ")");
    float elapsed = 0.0f;
    float t = 0.0f;
    scrubTime = 1.0f;
    onAnimationStarted.Raise();
    SetAutoSizing(false);
    while (t <= 1.0f) {
        if (animateSpacing) SetCharacterSpacing(spacingCurve.Evaluate(t));
        SetText(AnimatedText(t));
        t = elapsed / animationDuration;
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    onAnimationCompleted.Raise();
    // Comes after the completion event, so its handlers still find auto sizing off. It is switched
    // on whatever its state was before the run.
    SetAutoSizing(true);
}

}  // namespace lexiburst
