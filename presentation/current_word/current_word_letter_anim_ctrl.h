#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/tweens/tween_sequence.h"
#include "foundation/math/ease_utils.h"

namespace engine {
class Text;
struct TextCharacterInfo;
}

namespace lexiburst {

// Pops one letter of a text: its quad swells and settles back about where
// the text's layout puts the letter at each step, so the rest of the word
// never moves and a popping letter follows the word as it is re-centred.
class CurrentWordLetterAnimCtrl : public engine::Behaviour {
public:
    bool onlyAnimateTheLatestLetter = false;
    float fromScale = 0.9f;
    float toScale = 1.2f;
    float inDuration = 0.15f;
    float outDuration = 0.3f;
    EaseUtils::EaseType inEase = EaseUtils::EaseType::InBack;
    EaseUtils::EaseType outEase = EaseUtils::EaseType::OutBounce;

    void AnimateCharacter(engine::Text* text, int index);
    // Kills the index's pop without completing it.
    void StopCharacterTween(int index);
    void ClearAllTweens();

    bool IsAnimating(int index) const { return _activeTweens.count(index) != 0; }

protected:
    void OnDisable() override { ClearAllTweens(); }

    static std::array<engine::Vector3, 4> LaidOutQuad(const engine::TextCharacterInfo& character);

private:
    // The index's quad scaled about its middle, where the layout puts it now.
    void ScaleQuad(engine::Text& text, int index, float scale);

    std::map<int, std::shared_ptr<engine::TweenSequence>> _activeTweens;
};

}  // namespace lexiburst
