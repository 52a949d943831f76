#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "presentation/definitions/word_definition_popup_panel_data.h"

namespace engine {
class RectMask2D;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace lexiburst {

// A tooltip with a word's definition, its tail on the tapped word. The frame
// grows with the text between a smallest and a largest size; a longer text
// scrolls. The body slides sideways to stay inside the safe area while the
// tail stays on the word.
//
// Expected layout: tailRoot is a child of safeAreaRect and tooltipRoot a
// child of tailRoot; visualWrapper frames the scroll view, whose content
// holds definitionText.
class WordDefinitionPopupUIPanel : public UIPanelCtrl {
public:
    enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2 };

    engine::Ref<engine::RectTransform> safeAreaRect;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::SceneObject> scrollIndicator;
    engine::Ref<engine::RectMask2D> viewportMask;
    engine::Ref<engine::Text> definitionText;
    engine::Vector2 minTextSize{280.0f, 50.0f};
    // Also the width the text is laid out in.
    engine::Vector2 maxTextSize{780.0f, 240.0f};
    // Between the viewport and the frame, on each side.
    engine::Vector2 textExteriorPadding{60.0f, 40.0f};
    engine::Ref<engine::RectTransform> visualWrapper;
    engine::Ref<engine::RectTransform> tailRoot;
    engine::Ref<engine::RectTransform> tooltipRoot;
    // Smallest gap between the frame and the safe area's sides.
    float edgePadding = 25.0f;
    engine::Vector2 offsetFromTargetPosition;

    // The panel's show, then, with definition data, the tooltip's layout a
    // frame later (once the panel's own layout is live).
    void Show(std::shared_ptr<PanelData> data, Callback onShowComplete) override;

    void SetDefinitionText(const std::string& text);
    // Keeps the text's horizontal alignment.
    void SetVerticalTextAlignment(VerticalAlignment alignment);
    // Sizes the scroll content to the text, the viewport to that clamped
    // between the smallest and largest sizes, and the frame around it;
    // whether the text is taller than the largest size (so it must scroll).
    // False, changing nothing, without the scroll view or the frame.
    bool SizeVisualsToText(const std::string& text);
    static void SetRectSizeWithAnchors(engine::RectTransform* rect, engine::Vector2 size);
    void PositionTooltip(engine::Vector2 screenPoint);
    void SetVerticalScrollingFeaturesActive(bool active);
    // 0 shows the start (top) of the text, 1 its end.
    void SetVerticalScrollPosition(float value);

private:
    engine::Routine LayoutAfterFrame(std::shared_ptr<WordDefinitionPopupPanelData> data);
    void LayOut(const WordDefinitionPopupPanelData& data);
};

}  // namespace lexiburst
