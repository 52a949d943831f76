#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace lexiburst {

// The colours of a text drawn as stacked layers: the main (front) layer and
// each layer behind it, in the order of the component's other layers.
struct MultiLayerTextColors {
    engine::Color mainColor = engine::Color::white();
    std::vector<engine::Color> otherColors;
};

// A text drawn as several stacked copies (front face, shadows, glows). The
// front layer may carry rich text the others must not (a gradient tag), so
// it gets a text of its own.
class MultiLayerTextColorisationCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> mainTextLayer;
    std::vector<engine::Ref<engine::Text>> otherTextLayers;

    // Layers beyond the given colours keep their colour; missing layers are
    // skipped.
    void Apply(const std::string& mainText, const std::string& otherText, const MultiLayerTextColors& colors);
};

}  // namespace lexiburst
