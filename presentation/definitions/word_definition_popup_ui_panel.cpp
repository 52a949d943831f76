/*
 * Shows the panel, waits one frame and then fits the tooltip to its text and its target. The order
 * inside LayOut matters: the text is measured and the frame sized first, the result decides
 * between fixed and scrolling display, and the placing comes last because it reads the frame's new
 * width.
 */
#include "presentation/definitions/word_definition_popup_ui_panel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "presentation/board_layout/gameplay_camera_manager.h"

namespace lexiburst {

namespace {

engine::Vector2 Clamp(engine::Vector2 value, engine::Vector2 lo, engine::Vector2 hi) {
    // An authored maximum below the minimum gives the minimum.
    return {std::max(lo.x, std::min(value.x, hi.x)), std::max(lo.y, std::min(value.y, hi.y))};
}

const engine::Camera* GameplayCamera() {
    GameplayCameraManager* manager = GameplayCameraManager::Instance();
    return manager ? manager->Camera() : nullptr;
}

}  // namespace

void WordDefinitionPopupUIPanel::Show(std::shared_ptr<PanelData> data, Callback onShowComplete) {
    // The cast comes before the base call, which moves the data away. Data of another type gives
    // null, and then only the base show runs.
    auto definition = std::dynamic_pointer_cast<WordDefinitionPopupPanelData>(data);
    UIPanelCtrl::Show(std::move(data), std::move(onShowComplete));
    if (definition) StartRoutine(LayoutAfterFrame(std::move(definition)));
}

// The shared pointer is taken by value so that the data outlives the wait.
engine::Routine WordDefinitionPopupUIPanel::LayoutAfterFrame(std::shared_ptr<WordDefinitionPopupPanelData> data) {
    co_await engine::NextFrame{};
    LayOut(*data);
}

void WordDefinitionPopupUIPanel::LayOut(const WordDefinitionPopupPanelData& data) {
    SetDefinitionText(data.definition);
    const bool scrolls = SizeVisualsToText(data.definition);
    SetVerticalTextAlignment(scrolls ? VerticalAlignment::Top : VerticalAlignment::Middle);
    SetVerticalScrollingFeaturesActive(scrolls);
    if (scrolls) SetVerticalScrollPosition(0.0f);
    PositionTooltip(data.tailScreenPosition);
}

void WordDefinitionPopupUIPanel::SetDefinitionText(const std::string& text) {
    if (definitionText) definitionText->text = text;
}

void WordDefinitionPopupUIPanel::SetVerticalTextAlignment(VerticalAlignment alignment) {
    if (!definitionText) return;
    // Anchors count in rows of three, left to right and top to bottom, so the remainder is the
    // column: 5 (middle right) has column 2, and Top turns it into 2 (upper right).
    const int horizontal = static_cast<int>(definitionText->alignment) % 3;
    definitionText->alignment = static_cast<engine::TextAnchor>(static_cast<int>(alignment) * 3 + horizontal);
}

// With the default sizes, a text measuring 500 by 300 gets content of that size, a viewport of 500
// by 240 and a frame of 620 by 320, and must scroll. One of 100 by 30 gets a viewport of 280 by 50
// and a frame of 400 by 130, and does not.
bool WordDefinitionPopupUIPanel::SizeVisualsToText(const std::string& text) {
    if (!scrollView || !visualWrapper) return false;
    engine::Vector2 preferred;
    if (definitionText) {
        preferred = definitionText->GetPreferredValues(text, maxTextSize.x);
    } else {
        preferred = engine::MeasureText(text, engine::TextLayoutSettings{}, maxTextSize.x);
    }
    SetRectSizeWithAnchors(scrollView->content.Get(), preferred);
    engine::RectTransform* viewport =
        scrollView->viewport ? scrollView->viewport.Get() : scrollView->sceneObject()->GetComponent<engine::RectTransform>();
    const engine::Vector2 viewportSize = Clamp(preferred, minTextSize, maxTextSize);
    SetRectSizeWithAnchors(viewport, viewportSize);
    SetRectSizeWithAnchors(visualWrapper.Get(), viewportSize + textExteriorPadding * 2.0f);
    return preferred.y > maxTextSize.y;
}

void WordDefinitionPopupUIPanel::SetRectSizeWithAnchors(engine::RectTransform* rect, engine::Vector2 size) {
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

void WordDefinitionPopupUIPanel::PositionTooltip(engine::Vector2 screenPoint) {
    if (!safeAreaRect || !tailRoot) return;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*safeAreaRect, screenPoint, GameplayCamera(),
                                                                          local))
        return;
    local += offsetFromTargetPosition;
    tailRoot->transform().localPosition = engine::Vector3{local.x, local.y, 0.0f};

    if (!tooltipRoot) return;
    const float w = visualWrapper ? visualWrapper->rect().width * 0.5f : 0.0f;
    const float s = safeAreaRect->rect().width * 0.5f;
    const float x = local.x;
    // The limits keep half the frame plus the padding inside the safe area, measured from its
    // centre. With a safe area 1080 wide, a frame 900 wide and padding 25 they are -65 and 65, so
    // a tail at 200 shifts the body by -135. A frame too wide makes lo exceed hi, which these
    // comparisons accept and std::clamp does not.
    const float lo = w - s + edgePadding;
    const float hi = s - w - edgePadding;
    const float clamped = x < lo ? lo : (x > hi ? hi : x);
    tooltipRoot->transform().localPosition = engine::Vector3{clamped - x, 0.0f, 0.0f};
}

void WordDefinitionPopupUIPanel::SetVerticalScrollingFeaturesActive(bool active) {
    if (scrollIndicator) scrollIndicator->SetActive(active);
    if (scrollView) scrollView->SetEnabled(active);
    if (viewportMask) viewportMask->SetEnabled(active);
}

void WordDefinitionPopupUIPanel::SetVerticalScrollPosition(float value) {
    // The scroll view counts from the content's bottom edge.
    if (scrollView) scrollView->SetVerticalNormalizedPosition(1.0f - std::clamp(value, 0.0f, 1.0f));
}

}  // namespace lexiburst
