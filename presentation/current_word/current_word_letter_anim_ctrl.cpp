/*
 * Pops letters by rewriting the four mesh vertices of a character at each tween step.
 * AnimateCharacter starts a swell and a settle and files the sequence under the letter's index;
 * ScaleQuad computes each step from the layout, so scales never build up on one another. The map
 * of active tweens holds at most one sequence per index, and whoever ends a pop removes its entry
 * before killing it.
 */
#include "presentation/current_word/current_word_letter_anim_ctrl.h"

#include <array>

#include "engine/tweens/tweens.h"
#include "engine/ui/text.h"

namespace lexiburst {

namespace {

// Null for an index outside the laid-out characters and for a character with no visible quad, so
// callers need one test.
const engine::TextCharacterInfo* VisibleCharacter(const engine::Text& text, int index) {
    const engine::TextInfo& info = text.textInfo();
    if (index < 0 || index >= static_cast<int>(info.characterInfo.size())) return nullptr;
    const engine::TextCharacterInfo& character = info.characterInfo[static_cast<std::size_t>(index)];
    return character.isVisible && character.vertexIndex >= 0 ? &character : nullptr;
}

}  // namespace

// The character's quad as its text's layout places it now. The layout is
// the reference, not the mesh: a pop changes the mesh, and a word that grows
// is laid out again (re-centred) while earlier letters still pop.
std::array<engine::Vector3, 4> CurrentWordLetterAnimCtrl::LaidOutQuad(const engine::TextCharacterInfo& character) {
    const float left = character.origin;
    const float right = character.origin + character.xAdvance;
    // Bottom left, top left, top right, bottom right: ScaleQuad writes the vertices in this order
    // and takes the middle from corners 0 and 2.
    return {engine::Vector3{left, character.descender, 0.0f}, engine::Vector3{left, character.ascender, 0.0f},
            engine::Vector3{right, character.ascender, 0.0f}, engine::Vector3{right, character.descender, 0.0f}};
}

void CurrentWordLetterAnimCtrl::AnimateCharacter(engine::Text* text, int index) {
    if (!text) return;
    if (onlyAnimateTheLatestLetter) ClearAllTweens();
    if (!VisibleCharacter(*text, index)) return;
    // Two pops on one index would write the same vertices, and the older one's completion would
    // erase the newer one's entry.
    StopCharacterTween(index);

    const engine::Ref<engine::Text> target(text);
    auto step = [this, target, index](float scale) {
        engine::Text* live = target.Get();
        if (!live) return;
        ScaleQuad(*live, index, scale);
    };
    auto sequence = engine::Tweens::Sequence();
    // By default 0.9 to 1.2 in 0.15 s, then back to 1 in 0.3 s.
    auto swell = engine::Tweens::Virtual(fromScale, toScale, inDuration, step);
    swell->SetEase(EaseUtils::GetEaseFunction(inEase));
    auto settle = engine::Tweens::Virtual(toScale, 1.0f, outDuration, step);
    settle->SetEase(EaseUtils::GetEaseFunction(outEase));
    sequence->Append(swell).Append(settle);
    sequence->SetLink(*this);
    sequence->OnComplete([this, target, index] {
        // A missing entry means ScaleQuad has already ended this pop because its letter is gone,
        // so there is no quad to restore.
        const bool wasPresent = _activeTweens.erase(index) != 0;
        if (!wasPresent) return;
        if (engine::Text* live = target.Get()) ScaleQuad(*live, index, 1.0f);
    });
    _activeTweens[index] = sequence;
}

void CurrentWordLetterAnimCtrl::ScaleQuad(engine::Text& text, int index, float scale) {
    // The word may have shrunk or changed under a running pop: that pop is
    // then over.
    const engine::TextCharacterInfo* character = VisibleCharacter(text, index);
    if (!character) {
        auto found = _activeTweens.find(index);
        if (found != _activeTweens.end()) {
            auto sequence = found->second;
            // The local copy keeps the sequence alive past the erase, and the erase comes first so
            // that the completion finds no entry.
            _activeTweens.erase(found);
            sequence->Kill(true);
        }
        return;
    }
    const int meshIndex = character->materialReferenceIndex;
    const int vertexIndex = character->vertexIndex;
    engine::TextInfo& info = text.textInfo();
    if (meshIndex < 0 || meshIndex >= static_cast<int>(info.meshInfo.size())) return;
    auto& mesh = info.meshInfo[static_cast<std::size_t>(meshIndex)];
    if (vertexIndex + 3 >= mesh.vertexCount()) return;
    const auto quad = LaidOutQuad(*character);
    const engine::Vector3 center = (quad[0] + quad[2]) * 0.5f;
    // With the middle at x 14, a corner at 10 and scale 1.2, the corner lands at 9.2.
    for (int corner = 0; corner < 4; ++corner)
        mesh.vertices[static_cast<std::size_t>(vertexIndex + corner)] =
            center + (quad[static_cast<std::size_t>(corner)] - center) * scale;
    text.UpdateVertexData();
}

void CurrentWordLetterAnimCtrl::StopCharacterTween(int index) {
    auto found = _activeTweens.find(index);
    if (found == _activeTweens.end()) return;
    auto sequence = found->second;
    _activeTweens.erase(found);
    sequence->Kill(false);
}

void CurrentWordLetterAnimCtrl::ClearAllTweens() {
    // The map is emptied before any kill, so nothing a kill sets off can alter the map being
    // looped over.
    auto tweens = std::move(_activeTweens);
    _activeTweens.clear();
    for (auto& [index, sequence] : tweens) sequence->Kill(false);
}

}  // namespace lexiburst
