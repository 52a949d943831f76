#include "foundation/text/text_utils.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

namespace lexiburst {

engine::TextWordInfo TextUtils::GetWordUnderScreenPosition(const engine::Text* text, engine::Vector2 screenPoint,
                                                           const engine::Camera* camera) {
    if (!text || !text->IsAlive()) return {};
    const int index = text->FindIntersectingWord(screenPoint, camera);
    if (index < 0) return {};
    const engine::TextInfo info = text->textInfo();
    if (index >= info.wordCount()) return {};
    return info.wordInfo[static_cast<std::size_t>(index)];
}

engine::Vector3 TextUtils::GetTopCentreScreenPointOfWord(const engine::TextWordInfo& wordInfo,
                                                         const engine::Camera* camera) {
    const engine::Text* text = wordInfo.textComponent;
    if (!text || wordInfo.characterCount <= 0 || !text->IsAlive()) return engine::Vector3::zero();
    const engine::TextInfo info = text->textInfo();
    const int first = wordInfo.firstCharacterIndex;
    const int last = wordInfo.lastCharacterIndex;
    if (first < 0 || last < first || last >= info.characterCount()) return engine::Vector3::zero();
    const engine::Vector3 topLeft = info.characterInfo[static_cast<std::size_t>(first)].topLeft;
    const engine::Vector3 topRight = info.characterInfo[static_cast<std::size_t>(last)].topRight;
    const engine::Vector3 local = (topLeft + topRight) * 0.5f;
    const engine::Vector3 world = text->transform().TransformPoint(local);
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    return {screen.x, screen.y, 0.0f};
}

void TextUtils::AssignText(std::span<engine::Text* const> texts, const std::string& value) {
    for (engine::Text* text : texts)
        if (text && text->IsAlive()) text->text = value;
}

}  // namespace lexiburst
