#include "presentation/text/multi_layer_text_colorisation_ctrl.h"

#include "engine/ui/text.h"

namespace lexiburst {

void MultiLayerTextColorisationCtrl::Apply(const std::string& mainText, const std::string& otherText,
                                           const MultiLayerTextColors& colors) {
    if (engine::Text* main = mainTextLayer.Get()) {
        main->text = mainText;
        main->color = colors.mainColor;
    }
    for (std::size_t i = 0; i < otherTextLayers.size(); ++i) {
        engine::Text* layer = otherTextLayers[i].Get();
        if (!layer) continue;
        layer->text = otherText;
        if (i < colors.otherColors.size()) layer->color = colors.otherColors[i];
    }
}

}  // namespace lexiburst
