#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Camera;

// A string drawn in its object's rectangle, rich text unless richText is
// off. The layout (lines, character, word and link boxes, and the quads
// drawn) is computed from TextMetrics and kept until a property it depends
// on changes, so headless code can ask where each character is and
// components can move the quads between layout and drawing. A text with no
// rect transform is laid out from its object's origin without wrapping (a
// world-space label).
class Text : public Graphic, public ILayoutElement {
public:
    Text() = default;
    // Out of line: the laid-out text makes a copy long, and copies are made
    // only where scene objects are copied.
    Text(const Text& other);

    std::string text;
    float fontSize = 36.0f;
    std::string font;
    // Styles every character starts with (FontStyles); tags add to them.
    std::uint32_t fontStyle = FontStyleNormal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    float lineSpacing = 1.0f;
    bool richText = true;
    // Added after every character, in hundredths of its size.
    float characterSpacing = 0.0f;
    // Picks the largest size from fontSizeMin to fontSizeMax at which the
    // text fits its rectangle (the smallest when none fits).
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    // Sorting of a world-space label; a text on a canvas sorts with it.
    int sortingLayerID = 0;
    int sortingOrder = 0;

    // Raised with the text each time its layout is built anew: once a
    // property changed and the layout was asked for, or on ForceMeshUpdate.
    Event<Text*> textChanged;

    void SetText(std::string value) { text = std::move(value); }
    void SetCharacterSpacing(float spacing) { characterSpacing = spacing; }
    void SetAutoSizing(bool enabled) { enableAutoSizing = enabled; }

    // The layout in the current rectangle, built again first when a property
    // changed. Changes made to it (the mesh's vertices and colours) stay
    // until the next rebuild; UpdateVertexData hands them to drawing.
    const TextInfo& textInfo() const;
    TextInfo& textInfo();
    // True when the layout is out of date with the properties.
    bool havePropertiesChanged() const;
    // Builds the layout and its mesh again now, dropping changes made to them.
    void ForceMeshUpdate();
    // Drawing takes the textInfo's mesh as it stands.
    void UpdateVertexData();
    // The quads drawing uses: the mesh as last handed over.
    const TextMeshInfo& drawnMesh() const;
    // The size the layout uses: fontSize, or auto-size's choice.
    float currentFontSize() const { return textInfo().fontSize; }

    // Size of the text unwrapped, or wrapped at a width.
    Vector2 GetPreferredValues() const;
    Vector2 GetPreferredValues(float width) const;
    Vector2 GetPreferredValues(std::string_view otherText, float width) const;

    // Index of the word, character (its index in the source text) or link
    // under a screen point, or -1.
    int FindIntersectingWord(Vector2 screenPoint, const Camera* camera) const;
    int FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera) const;
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

    float preferredWidth() const override;
    // At the current width.
    float preferredHeight() const override;

private:
    // What the layout depends on, before auto-size.
    struct Inputs {
        std::string text;
        TextLayoutSettings settings;
        bool autoSize = false;
        float sizeMin = 0.0f;
        float sizeMax = 0.0f;
        int metricsGeneration = 0;
        bool operator==(const Inputs&) const = default;
    };

    TextLayoutSettings Settings() const;
    Inputs CurrentInputs() const;
    void Rebuild() const;
    bool LocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& local) const;

    // The last sizes measured for the layout, unbounded and at a width:
    // layout groups ask for them every frame, and a text measures anew only
    // when something the measure reads has changed.
    struct MeasuredSize {
        bool valid = false;
        std::string text;
        TextLayoutSettings settings;
        float width = 0.0f;
        int metricsGeneration = 0;
        float monospaceAdvance = 0.0f;
        Vector2 size;
    };

    mutable bool _built = false;
    mutable MeasuredSize _measured[2];
    mutable Inputs _inputs;
    mutable TextInfo _info;
    mutable TextMeshInfo _drawn;
};

}  // namespace engine
