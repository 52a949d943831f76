#pragma once

#include <memory>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine {

class Sprite;

// A sprite (or a plain colour) drawn in a rectangle, possibly only in part.
// Its mesh is the type's geometry (see image_geometry.h) with the sprite's
// texture coordinates: simple (stretched, or of the sprite's proportions
// with preserveAspect), sliced at the sprite's borders, tiled, or filled.
// Without a sprite it is a plain rectangle of its colour, filled or not.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // Canvas units per sprite pixel come from the sprite's pixels per unit
    // against this reference, as a canvas's reference pixels per unit.
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Scales how many canvas units a sprite pixel takes in sliced and tiled
    // drawing: 2 makes borders and tiles half as wide.
    float pixelsPerUnitMultiplier = 1.0f;

    // How much of a filled image shows, from 0 to 1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float value);

    // The sprite's pixel size.
    float preferredWidth() const override;
    float preferredHeight() const override;

    // Sprite pixels per canvas unit in sliced and tiled drawing.
    float pixelsPerUnit() const;

    const Texture2D* mainTexture() const override;

protected:
    void PopulateMesh(std::vector<UIVertex>& vertices) const override;

private:
    float _fillAmount = 1.0f;
};

}  // namespace engine
