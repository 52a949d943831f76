/*
 * Lays out text on demand and answers size and hit queries about it. Readers go through textInfo,
 * which calls Rebuild when the current inputs differ from those of the last build; Rebuild picks a
 * font size, runs the layout and copies the first mesh to _drawn. Edits made through the non-const
 * textInfo reach _drawn only by UpdateVertexData, and the next rebuild replaces them. Preferred
 * sizes are measured separately, with a small cache of their own.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

// Edges count as inside, so a point on an edge shared by two characters goes to the one tested
// first.
bool BoxContains(const TextCharacterInfo& c, Vector2 p) {
    return p.x >= c.bottomLeft.x && p.x <= c.topRight.x && p.y >= c.bottomLeft.y && p.y <= c.topRight.y;
}

// The largest size in [low, high] at which the text fits the box: sizes are
// tried by halving the range down to a hundredth of a unit.
float AutoSize(std::string_view text, TextLayoutSettings settings, float low, float high) {
    const Rect box = settings.rect;
    auto fits = [&](float size) {
        settings.fontSize = size;
        const Vector2 needed = MeasureText(text, settings, box.width);
        constexpr float kSlack = 1e-3f;
        return needed.x <= box.width + kSlack && needed.y <= box.height + kSlack;
    };
    // An empty, reversed or NaN range skips the search and gives the low size, raised to 0 if
    // negative.
    if (!(high > low)) return std::max(0.0f, low);
    if (fits(high)) return high;
    // The low size is a floor: text too big even there keeps it and overflows the box.
    if (!fits(low)) return low;
    // From here low fits and high does not, and each halving keeps it so; returning low therefore
    // gives a size that was tested. A range of 10 units ends after 10 halvings, at about 0.0098.
    while (high - low > 0.01f) {
        const float mid = 0.5f * (low + high);
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

}  // namespace

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings s;
    s.fontSize = fontSize;
    s.font = font;
    s.alignment = alignment;
    s.wordWrap = wordWrap;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.characterSpacing = characterSpacing;
    s.color = color;
    s.fontStyle = fontStyle;
    if (const RectTransform* rt = rectTransform()) {
        s.rect = rt->rect();
    } else {
        // With no rectangle there is no width to wrap against.
        s.wordWrap = false;
        s.rect = Rect{};
    }
    return s;
}

Text::Text(const Text& other) = default;

Text::Inputs Text::CurrentInputs() const {
    // The metrics generation is one of the inputs, so a change of it makes the layout stale
    // although no property of the text changed.
    return Inputs{text, Settings(), enableAutoSizing, fontSizeMin, fontSizeMax, TextMetrics::generation()};
}

bool Text::havePropertiesChanged() const { return !_built || !(CurrentInputs() == _inputs); }

void Text::Rebuild() const {
    // Stored before auto sizing alters the local copy. Keeping the chosen size here instead would
    // make an auto-sized text look changed on each query and rebuild every time.
    _inputs = CurrentInputs();
    TextLayoutSettings settings = _inputs.settings;
    if (_inputs.autoSize && settings.rect.width > 0.0f && settings.rect.height > 0.0f)
        settings.fontSize = AutoSize(text, settings, fontSizeMin, fontSizeMax);
    _info = LayoutText(text, settings, this);
    _drawn = _info.meshInfo.front();
    // Set before the event, so a handler that reads textInfo gets this layout instead of starting
    // another rebuild.
    _built = true;
    textChanged.Raise(const_cast<Text*>(this));
}

const TextInfo& Text::textInfo() const {
    if (havePropertiesChanged()) Rebuild();
    return _info;
}

TextInfo& Text::textInfo() {
    if (havePropertiesChanged()) Rebuild();
    return _info;
}

void Text::ForceMeshUpdate() { Rebuild(); }

void Text::UpdateVertexData() {
    const TextInfo& info = textInfo();
    _drawn = info.meshInfo.empty() ? TextMeshInfo{} : info.meshInfo.front();
}

const TextMeshInfo& Text::drawnMesh() const {
    // Called only for its refresh, which updates _drawn when the inputs have changed.
    textInfo();
    return _drawn;
}

Vector2 Text::GetPreferredValues() const { return GetPreferredValues(text, std::numeric_limits<float>::infinity()); }
Vector2 Text::GetPreferredValues(float width) const { return GetPreferredValues(text, width); }
Vector2 Text::GetPreferredValues(std::string_view otherText, float width) const {
    TextLayoutSettings settings = Settings();
    settings.fontSize = currentFontSize();
    const int generation = TextMetrics::generation();
    // Unbounded and finite widths have a slot each, so reading preferred width and height in turn
    // does not push out the other's result.
    MeasuredSize& last = _measured[std::isinf(width) ? 0 : 1];
    // Widths compare bit for bit: a NaN width is measured every time, as before.
    if (last.valid && last.metricsGeneration == generation && last.monospaceAdvance == TextMetrics::monospaceAdvance &&
        last.width == width && last.text == otherText && last.settings == settings)
        return last.size;
    const Vector2 size = MeasureText(otherText, settings, width);
    last.valid = true;
    last.text.assign(otherText);
    last.settings = std::move(settings);
    last.width = width;
    last.metricsGeneration = generation;
    last.monospaceAdvance = TextMetrics::monospaceAdvance;
    last.size = size;
    return size;
}

float Text::preferredWidth() const { return GetPreferredValues().x; }

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // Height depends on where lines wrap, so it is measured at the rectangle's present width.
    return GetPreferredValues(rt ? rt->rect().width : std::numeric_limits<float>::infinity()).y;
}

bool Text::LocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& local) const {
    if (const RectTransform* rt = rectTransform())
        return RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera, local);
    if (!sceneObject()) return false;
    const Transform& t = sceneObject()->transform();
    Vector3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f})
                           : Vector3{screenPoint.x, screenPoint.y, 0.0f};
    // The text's own depth replaces the converted one, so the point lies level with the text
    // before it is brought into local space.
    world.z = t.position().z;
    local = t.InverseTransformPoint(world).xy();
    return true;
}

int Text::FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!LocalPoint(screenPoint, camera, local)) return -1;
    for (const auto& c : textInfo().characterInfo)
        if (c.isVisible && BoxContains(c, local)) return c.index;
    return -1;
}

int Text::FindIntersectingWord(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!LocalPoint(screenPoint, camera, local)) return -1;
    const TextInfo& info = textInfo();
    for (int w = 0; w < info.wordCount(); ++w) {
        const auto& word = info.wordInfo[static_cast<std::size_t>(w)];
        // The last index is inclusive. Characters are tested one by one rather than by a box
        // around the word, so a point in a gap between them misses.
        for (int i = word.firstCharacterIndex; i <= word.lastCharacterIndex; ++i)
            if (BoxContains(info.characterInfo[static_cast<std::size_t>(i)], local)) return w;
    }
    return -1;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!LocalPoint(screenPoint, camera, local)) return -1;
    const TextInfo& info = textInfo();
    // A link can have several boxes, and a hit in one of them is enough; where links overlap, the
    // lowest index wins.
    for (int l = 0; l < info.linkCount(); ++l)
        for (const Rect& box : info.linkInfo[static_cast<std::size_t>(l)].boxes)
            if (box.Contains(local)) return l;
    return -1;
}

}  // namespace engine
