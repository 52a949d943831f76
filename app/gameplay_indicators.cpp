#include "app/gameplay_indicators.h"

#include "app/gameplay_clear_preview.h"
#include "app/gameplay_praise_text.h"
#include "app/mission_indicators.h"

#include <memory>
#include <string>

#include "engine/math/gradient.h"
#include "engine/media/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_color_gradient.h"
#include "engine/ui/text.h"
#include "presentation/combo/combo_ctrl.h"
#include "presentation/combo/combo_milestone_ctrl.h"
#include "presentation/combo/combo_text_indicator_ctrl.h"
#include "presentation/effects/grid_outline_renderer_ctrl.h"
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"

namespace lexiburst::app {

namespace {

// In reference units.
constexpr engine::Vector2 kComboTextSize{1000.0f, 220.0f};
constexpr float kComboTextFontSize = 120.0f;
// The board's middle lies a little above the screen's.
constexpr engine::Vector2 kComboTextAnchor{0.5f, 0.56f};
// The combo's outline, in board cells.
constexpr float kComboOutlineWidth = 0.08f;
constexpr float kComboOutlineOffset = 0.04f;
// How far its spawn sequence moves it up, in reference units.
constexpr float kComboTextRise = 90.0f;
// Named by the combo text's front layer.
constexpr const char* ComboNumberGradient = "ColorGradient_ComboNumber";

engine::Text* AddComboTextLayer(engine::SceneObject& parent, const char* name, engine::Vector2 offset) {
    engine::SceneObject* object = engine::CreateUIObject(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin(offset);
    rect->SetOffsetMax(offset);
    auto* text = object->AddComponent<engine::Text>();
    text->font = "DejaVuSans-Bold";
    text->fontSize = kComboTextFontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wordWrap = false;
    text->raycastTarget = false;
    return text;
}

// The word Combo and the number over a drop shadow; the indicator brings
// its authored spawn sequence, which holds it on screen.
engine::Prefab ComboTextTemplate() {
    return {"ComboText",
            [](engine::SceneObject& object) {
                object.AddComponent<engine::RectTransform>()->SetSizeDelta(kComboTextSize);
                engine::SceneObject* visual = engine::CreateUIObject("VisualParent", &object);
                auto* visualRect = visual->GetComponent<engine::RectTransform>();
                visualRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                visualRect->SetOffsetMin({0.0f, 0.0f});
                visualRect->SetOffsetMax({0.0f, 0.0f});
                engine::Text* shadow = AddComboTextLayer(*visual, "Shadow", {6.0f, -8.0f});
                engine::Text* front = AddComboTextLayer(*visual, "Front", {0.0f, 0.0f});
                auto* coloring = object.AddComponent<MultiLayerTextColorisationCtrl>();
                coloring->mainText = front;
                coloring->outerBubbleDropShadow = shadow;
                auto* indicator = object.AddComponent<ComboTextIndicatorCtrl>();
                indicator->multiLayerTextColorCtrl = coloring;
                indicator->rectTransform = object.GetComponent<engine::RectTransform>();
                indicator->visualParent = visual;
                indicator->rectBounds = visualRect;
            },
            true};
}

std::shared_ptr<IndicatorQueueCtrl::IndicatorPoolConfig> PoolOf(engine::Prefab prefab, engine::SceneObject& container,
                                                                int preWarmCount) {
    auto config = std::make_shared<IndicatorQueueCtrl::IndicatorPoolConfig>();
    config->template_ = std::move(prefab);
    config->container = &container;
    config->preWarmCount = preWarmCount;
    // Built in place under the container, which places them on the canvas.
    config->worldPositionStays = false;
    return config;
}

engine::SceneObject* AddAnchoredContainer(engine::SceneObject& parent, const char* name, engine::Vector2 anchor) {
    engine::SceneObject* object = engine::CreateUIObject(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta({0.0f, 0.0f});
    return object;
}

// The word Combo in white over a shadow of the level's colour; the number
// takes the gold gradient the front layer names.
std::shared_ptr<ComboVisualData> ComboLook(engine::Color shadow, engine::Color glow) {
    auto look = std::make_shared<ComboVisualData>();
    look->colors.textColor = engine::Color::white();
    look->colors.outerBubbleDropShadowColor = shadow;
    look->particleGlowColor = glow;
    return look;
}

}  // namespace

namespace {

// The combo's outline line: a colour gradient along its length.
engine::LineRenderer* ComboOutlineTemplate(engine::SceneObject& parent, engine::Color edge, engine::Color middle) {
    auto* object = engine::SceneObject::Create("ComboOutlineLine", &parent);
    object->SetActive(false);
    auto* line = object->AddComponent<engine::LineRenderer>();
    line->sortingOrder = ClearPreviewSortingOrders::Outline;
    engine::Gradient gradient;
    gradient.SetKeys({{edge, 0.0f}, {middle, 0.5f}, {edge, 1.0f}}, {{edge.a, 0.0f}, {middle.a, 0.5f}, {edge.a, 1.0f}});
    line->colorGradient = gradient;
    return line;
}

}  // namespace

IndicatorQueueCtrl* BuildGameplayIndicators() {
    engine::TextColorGradients::Register(ComboNumberGradient, engine::TextColorGradient::Vertical(
                                                                  {1.0f, 0.97f, 0.7f, 1.0f}, {1.0f, 0.62f, 0.1f, 1.0f}));
    engine::SceneObject* canvas = engine::CreateUIObject("Indicators");
    canvas->SetActive(false);
    // Above the HUD, whose elements the indicators fly to.
    // Over the HUD and the board, under the panels: a combo text that comes
    // as the level ends must not cover the summary.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 13;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    auto* queue = canvas->AddComponent<IndicatorQueueCtrl>();

    engine::SceneObject* comboTexts = AddAnchoredContainer(*canvas, "ComboTexts", kComboTextAnchor);
    queue->poolConfigs.push_back(PoolOf(ComboTextTemplate(), *comboTexts, 2));
    AddMissionIndicatorPools(*queue);
    // Where the combo text grows, pulses and rises: the praise of the same
    // word stands above or below it.
    engine::SceneObject* comboBand = AddAnchoredContainer(*canvas, "ComboTextBand", kComboTextAnchor);
    auto* band = comboBand->GetComponent<engine::RectTransform>();
    band->SetSizeDelta({kComboTextSize.x, kComboTextSize.y + kComboTextRise});
    band->SetAnchoredPosition({0.0f, kComboTextRise / 2.0f});
    AddPraiseTextPool(*queue, band);

    canvas->SetActive(true);
    return queue;
}

void BuildComboPresentation() {
    engine::SceneObject* object = engine::SceneObject::Create("Combo");
    object->SetActive(false);
    auto* combo = object->AddComponent<ComboCtrl>();
    combo->visualDataLevels = {
        ComboLook({0.1f, 0.35f, 0.8f, 0.9f}, {0.3f, 0.7f, 1.0f, 1.0f}),
        ComboLook({0.45f, 0.15f, 0.75f, 0.9f}, {0.7f, 0.5f, 1.0f, 1.0f}),
        ComboLook({0.8f, 0.25f, 0.05f, 0.9f}, {1.0f, 0.5f, 0.1f, 1.0f}),
    };
    struct Look {
        const char* name;
        engine::Color edge;    // where the line starts and ends
        engine::Color middle;  // half way round
    };
    const Look looks[] = {
        {"BlueNeon", {0.35f, 0.85f, 1.0f, 0.95f}, {0.15f, 0.45f, 1.0f, 0.85f}},
        {"Electric", {0.85f, 0.6f, 1.0f, 0.95f}, {0.5f, 0.25f, 0.95f, 0.85f}},
        {"Fire", {1.0f, 0.8f, 0.25f, 0.95f}, {1.0f, 0.35f, 0.05f, 0.85f}},
    };
    for (const Look& look : looks) {
        engine::SceneObject* effectObject = engine::SceneObject::Create(look.name, object);
        engine::SceneObject::Create(ComboMilestoneCtrl::VisualParentName, effectObject)->SetActive(false);
        auto* effect = effectObject->AddComponent<ComboMilestoneCtrl>();
        auto* outline = effectObject->AddComponent<GridOutlineRendererCtrl>();
        // A thin glowing rim of the milestone's colours just outside the
        // tiles, not a plain white frame.
        outline->lineRendererPrefab = ComboOutlineTemplate(*effectObject, look.edge, look.middle);
        outline->lineWidth = kComboOutlineWidth;
        outline->cornerVertices = 6;
        outline->normalOffset = kComboOutlineOffset;
        effect->outlineRendererCtrl = outline;
        // The outlines lie on the board's cells, wherever the board puts them.
        effectObject->AddComponent<BoardOutlinePlacementCtrl>()->outline = effect->outlineRendererCtrl;
        combo->comboMilestoneCtrls.push_back(effect);
    }
    object->SetActive(true);
}

}  // namespace lexiburst::app
