#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "presentation/text/text_animation_direction.h"

namespace engine {
class Text;
}

namespace lexiburst {

// A one-shot reveal of a text: each frame the text is rebuilt as rich text in
// which every character carries colour, size and height tags read from the
// curves at the character's own progress, so the characters animate one
// after another in the chosen direction. The last character to start
// finishes exactly when the animation does.
class TextAnimatorCtrl : public engine::Behaviour {
public:
    static constexpr std::size_t MaxStringLength = 1024;
    static constexpr std::size_t MaxTagLength = 128;

    engine::Ref<engine::Text> tmpText;
    std::string textString;
    float scrubTimeOnStart = 0.0f;
    TextAnimationDirection animationDirection = TextAnimationDirection::Left;
    float animationDuration = 1.0f;
    // A fraction of the whole animation.
    float perCharacterDuration = 0.25f;
    bool animateSize = false;
    bool animateHeight = false;
    bool animateSpacing = false;
    bool animateColour = false;
    engine::AnimationCurve sizeCurve;
    engine::AnimationCurve heightCurve;
    engine::AnimationCurve spacingCurve;
    engine::Gradient gradient;
    engine::Event<> onAnimationStarted;
    engine::Event<> onAnimationCompleted;
    float scrubTime = 0.0f;

    void Play();
    void SetText(std::string text);
    void SetAutoSizing(bool enabled);
    void SetCharacterSpacing(float spacing);

    // Where each character of the base text starts, as a fraction of the
    // animation; a direction outside the enumeration counts as Left.
    static std::vector<float> CharacterOffsets(int characterCount, TextAnimationDirection direction,
                                               float perCharacterDuration);
    // The base text as it shows at time t (0 to 1) of the animation.
    std::string AnimatedText(float t);
    const std::string& baseText() const { return _baseText; }

protected:
    void Start() override;

private:
    engine::Routine Animate();
    void AppendCharacter(std::string_view character, float progress);

    std::string _baseText;
    std::string _textBuilder;
    std::string _tagBuilder;
};

}  // namespace lexiburst
