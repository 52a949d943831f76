#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine {

class Sprite;

// A sprite (or a plain colour) drawn in a rectangle, possibly only in part.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // How much of a filled image shows, from 0 to 1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float value);

    // The sprite's pixel size.
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    float _fillAmount = 1.0f;
};

}  // namespace engine
