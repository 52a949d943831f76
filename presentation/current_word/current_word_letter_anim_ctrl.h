#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/tweens/tween_sequence.h"
#include "foundation/math/ease_utils.h"

namespace engine {
class Text;
}

namespace lexiburst {

// Pops one letter of a text: its quad swells and settles back, drawn from
// the text's own mesh, so the rest of the word never moves.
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

private:
    void ScaleQuad(engine::Text& text, int index, int meshIndex, int vertexIndex, engine::Vector3 center,
                   float scale);
    void RestoreQuad(engine::Text& text, int meshIndex, int vertexIndex);

    // The text's vertices as the pop found them, one array per mesh.
    std::vector<std::vector<engine::Vector3>> _originalVertices;
    std::map<int, std::shared_ptr<engine::TweenSequence>> _activeTweens;
};

}  // namespace lexiburst
