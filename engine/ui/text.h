#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Camera;

// A string drawn in its object's rectangle. The layout (lines, character and
// word boxes) is computed from TextMetrics, so headless code can ask where
// each character is. A text with no rect transform is laid out from its
// object's origin without wrapping (a world-space label).
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    float fontSize = 36.0f;
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    float lineSpacing = 1.0f;
    // Sorting of a world-space label; a text on a canvas sorts with it.
    int sortingLayerID = 0;
    int sortingOrder = 0;

    // The layout in the current rectangle.
    TextInfo textInfo() const;
    // Size of the text unwrapped, or wrapped at a width.
    Vector2 GetPreferredValues() const;
    Vector2 GetPreferredValues(float width) const;
    Vector2 GetPreferredValues(std::string_view otherText, float width) const;

    // Index of the word or character under a screen point, or -1.
    int FindIntersectingWord(Vector2 screenPoint, const Camera* camera) const;
    int FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera) const;

    float preferredWidth() const override;
    // At the current width.
    float preferredHeight() const override;

private:
    TextLayoutSettings Settings() const;
    bool LocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& local) const;
};

}  // namespace engine
