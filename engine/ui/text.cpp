#include "engine/ui/text.h"

#include <limits>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {
bool BoxContains(const TextCharacterInfo& c, Vector2 p) {
    return p.x >= c.bottomLeft.x && p.x <= c.topRight.x && p.y >= c.bottomLeft.y && p.y <= c.topRight.y;
}
}  // namespace

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings s;
    s.fontSize = fontSize;
    s.font = font;
    s.alignment = alignment;
    s.wordWrap = wordWrap;
    s.lineSpacing = lineSpacing;
    if (const RectTransform* rt = rectTransform()) {
        s.rect = rt->rect();
    } else {
        s.wordWrap = false;
        s.rect = Rect{};
    }
    return s;
}

TextInfo Text::textInfo() const { return LayoutText(text, Settings(), this); }

Vector2 Text::GetPreferredValues() const { return GetPreferredValues(text, std::numeric_limits<float>::infinity()); }
Vector2 Text::GetPreferredValues(float width) const { return GetPreferredValues(text, width); }
Vector2 Text::GetPreferredValues(std::string_view otherText, float width) const {
    return MeasureText(otherText, Settings(), width);
}

float Text::preferredWidth() const { return GetPreferredValues().x; }

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    return GetPreferredValues(rt ? rt->rect().width : std::numeric_limits<float>::infinity()).y;
}

bool Text::LocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& local) const {
    if (const RectTransform* rt = rectTransform())
        return RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera, local);
    if (!sceneObject()) return false;
    const Transform& t = sceneObject()->transform();
    Vector3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f})
                           : Vector3{screenPoint.x, screenPoint.y, 0.0f};
    world.z = t.position().z;
    local = t.InverseTransformPoint(world).xy();
    return true;
}

int Text::FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!LocalPoint(screenPoint, camera, local)) return -1;
    const TextInfo info = textInfo();
    for (const auto& c : info.characterInfo)
        if (c.isVisible && BoxContains(c, local)) return c.index;
    return -1;
}

int Text::FindIntersectingWord(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!LocalPoint(screenPoint, camera, local)) return -1;
    const TextInfo info = textInfo();
    for (int w = 0; w < info.wordCount(); ++w) {
        const auto& word = info.wordInfo[static_cast<std::size_t>(w)];
        for (int i = word.firstCharacterIndex; i <= word.lastCharacterIndex; ++i)
            if (BoxContains(info.characterInfo[static_cast<std::size_t>(i)], local)) return w;
    }
    return -1;
}

}  // namespace engine
