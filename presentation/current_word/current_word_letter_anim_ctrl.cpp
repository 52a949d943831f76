#include "presentation/current_word/current_word_letter_anim_ctrl.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/text.h"

namespace lexiburst {

namespace {

const engine::TextCharacterInfo* VisibleCharacter(const engine::Text& text, int index) {
    const engine::TextInfo& info = text.textInfo();
    if (index < 0 || index >= static_cast<int>(info.characterInfo.size())) return nullptr;
    const engine::TextCharacterInfo& character = info.characterInfo[static_cast<std::size_t>(index)];
    return character.isVisible && character.vertexIndex >= 0 ? &character : nullptr;
}

}  // namespace

void CurrentWordLetterAnimCtrl::AnimateCharacter(engine::Text* text, int index) {
    if (!text) return;
    if (onlyAnimateTheLatestLetter) ClearAllTweens();
    const engine::TextCharacterInfo* character = VisibleCharacter(*text, index);
    if (!character) return;
    StopCharacterTween(index);

    const engine::TextInfo& info = text->textInfo();
    _originalVertices.clear();
    for (const engine::TextMeshInfo& mesh : info.meshInfo) _originalVertices.push_back(mesh.vertices);

    const int meshIndex = character->materialReferenceIndex;
    const int vertexIndex = character->vertexIndex;
    if (meshIndex < 0 || meshIndex >= static_cast<int>(_originalVertices.size())) return;
    const auto& vertices = _originalVertices[static_cast<std::size_t>(meshIndex)];
    if (vertexIndex + 3 >= static_cast<int>(vertices.size())) return;
    const engine::Vector3 center =
        (vertices[static_cast<std::size_t>(vertexIndex)] + vertices[static_cast<std::size_t>(vertexIndex + 2)]) * 0.5f;

    const engine::Ref<engine::Text> target(text);
    auto step = [this, target, index, meshIndex, vertexIndex, center](float scale) {
        engine::Text* live = target.Get();
        if (!live) return;
        ScaleQuad(*live, index, meshIndex, vertexIndex, center, scale);
    };
    auto sequence = engine::Tweens::Sequence();
    auto swell = engine::Tweens::Virtual(fromScale, toScale, inDuration, step);
    swell->SetEase(EaseUtils::GetEaseFunction(inEase));
    auto settle = engine::Tweens::Virtual(toScale, 1.0f, outDuration, step);
    settle->SetEase(EaseUtils::GetEaseFunction(outEase));
    sequence->Append(swell).Append(settle);
    sequence->SetLink(*this);
    sequence->OnComplete([this, target, index, meshIndex, vertexIndex] {
        const bool wasPresent = _activeTweens.erase(index) != 0;
        if (!wasPresent) return;
        if (engine::Text* live = target.Get()) RestoreQuad(*live, meshIndex, vertexIndex);
    });
    _activeTweens[index] = sequence;
}

void CurrentWordLetterAnimCtrl::ScaleQuad(engine::Text& text, int index, int meshIndex, int vertexIndex,
                                          engine::Vector3 center, float scale) {
    // The word may have shrunk or changed under a running pop: that pop is
    // then over.
    if (!VisibleCharacter(text, index)) {
        auto found = _activeTweens.find(index);
        if (found != _activeTweens.end()) {
            auto sequence = found->second;
            _activeTweens.erase(found);
            sequence->Kill(true);
        }
        return;
    }
    engine::TextInfo& info = text.textInfo();
    if (meshIndex >= static_cast<int>(info.meshInfo.size()) ||
        meshIndex >= static_cast<int>(_originalVertices.size()))
        return;
    auto& mesh = info.meshInfo[static_cast<std::size_t>(meshIndex)];
    const auto& saved = _originalVertices[static_cast<std::size_t>(meshIndex)];
    if (mesh.vertexCount() > static_cast<int>(saved.size()) || vertexIndex + 3 >= static_cast<int>(saved.size())) {
        StopCharacterTween(index);
        return;
    }
    for (int corner = 0; corner < 4; ++corner) {
        const auto at = static_cast<std::size_t>(vertexIndex + corner);
        mesh.vertices[at] = center + (saved[at] - center) * scale;
    }
    text.UpdateVertexData();
}

void CurrentWordLetterAnimCtrl::RestoreQuad(engine::Text& text, int meshIndex, int vertexIndex) {
    engine::TextInfo& info = text.textInfo();
    if (meshIndex >= static_cast<int>(info.meshInfo.size()) ||
        meshIndex >= static_cast<int>(_originalVertices.size()))
        return;
    auto& mesh = info.meshInfo[static_cast<std::size_t>(meshIndex)];
    const auto& saved = _originalVertices[static_cast<std::size_t>(meshIndex)];
    if (vertexIndex + 3 >= mesh.vertexCount() || vertexIndex + 3 >= static_cast<int>(saved.size())) return;
    for (int corner = 0; corner < 4; ++corner) {
        const auto at = static_cast<std::size_t>(vertexIndex + corner);
        mesh.vertices[at] = saved[at];
    }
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
    auto tweens = std::move(_activeTweens);
    _activeTweens.clear();
    for (auto& [index, sequence] : tweens) sequence->Kill(false);
}

}  // namespace lexiburst
