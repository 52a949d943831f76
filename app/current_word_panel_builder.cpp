/*
 * Builds the panel that shows the word being traced and the word that lingers after it. The
 * visible parts come first: bar, divider and two containers of the same layout. Then one logic
 * object receives the controllers for score, letters, particles and display, which are wired to
 * those parts and to each other. The caller gets back the current word's text.
 */
#include "app/current_word_panel_builder.h"

#include <memory>

#include "app/ui_building.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/current_word/current_word_display_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color LingerColor{0.7f, 0.74f, 0.84f, 1.0f};
constexpr engine::Color ScoreColor{0.98f, 0.82f, 0.35f, 1.0f};
constexpr engine::Color DividerColor{1.0f, 1.0f, 1.0f, 0.5f};

// Makes the bar's pair of colours for one multiplier from two hex strings.
std::shared_ptr<MultiplierMechanicVisualData> BarLook(const char* left, const char* right) {
    auto look = std::make_shared<MultiplierMechanicVisualData>();
    look->barColorLeft = SerializableColor(left);
    look->barColorRight = SerializableColor(right);
    return look;
}

// The word over the left part, its score (and multiplier) over the right.
WordDisplayContainer BuildContainer(engine::SceneObject& panel, const char* name, WordDisplayState state,
                                    float height, bool withMultiplier) {
    WordDisplayContainer container;
    container.state = state;
    engine::SceneObject* parent = ui::Fill(name, &panel);
    container.parent = parent->GetComponent<engine::RectTransform>();
    // The anchors share out the width: word up to 0.64, score from 0.66 to 0.88, multiplier from
    // there to the right edge. The word is right-aligned and the score left-aligned, so the two
    // meet at the divider, which stands at 0.65. Moving one of these means moving the others.
    container.wordText = ui::AddText(*ui::Rect("Word", parent, {0.0f, 0.0f}, {0.64f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}),
                                     "", height * 0.62f, engine::TextAnchor::MiddleRight);
    // A long word or message shrinks into its part of the panel rather than
    // running over what stands beside it (a landscape screen's level number).
    container.wordText->enableAutoSizing = true;
    // For a height of 100 the word is at most 62 and at least 25.
    container.wordText->fontSizeMax = height * 0.62f;
    container.wordText->fontSizeMin = height * 0.25f;
    container.scoreText = ui::AddText(*ui::Rect("Score", parent, {0.66f, 0.0f}, {0.88f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}),
                                      "", height * 0.4f, engine::TextAnchor::MiddleLeft);
    container.scoreText->color = ScoreColor;
    // Without a multiplier the field stays unset, as it does for the lingering word.
    if (withMultiplier)
        container.multiplierText = ui::AddText(
            *ui::Rect("Multiplier", parent, {0.88f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}), "",
            height * 0.4f, engine::TextAnchor::MiddleCenter);
    return container;
}

}  // namespace

engine::Text* BuildCurrentWordPanel(engine::SceneObject& parent, float top, float height) {
    // The panel hangs from the parent's top edge, 56 in from either side. With top -100 and height
    // 120 it reaches from -100 down to -220.
    engine::SceneObject* panel =
        ui::Rect("CurrentWordPanel", &parent, {0.0f, 1.0f}, {1.0f, 1.0f}, {56.0f, top - height}, {-56.0f, top});

    // The bar lies behind both containers; it grows from the left edge.
    engine::SceneObject* pivot = ui::Centered("BarPivot", panel, {0.0f, 0.0f});
    // Both horizontal anchors are 0.5 and the offsets are zero, so the bar starts without any
    // width; the score controller is given the minimum of 164 below.
    engine::SceneObject* bar = ui::Rect("Bar", panel, {0.5f, 0.1f}, {0.5f, 0.9f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::Image* barImage = ui::AddImage(*bar, {0.36f, 0.3f, 0.62f, 0.85f});
    engine::SceneObject* scalePivot = ui::Centered("BarScalePivot", panel, {0.0f, 0.0f});
    engine::SceneObject* divider =
        ui::Rect("Divider", panel, {0.65f, 0.2f}, {0.65f, 0.8f}, {-2.0f, 0.0f}, {2.0f, 0.0f});
    ui::AddImage(*divider, DividerColor);

    WordDisplayContainer current =
        BuildContainer(*panel, "CurrentWord", WordDisplayState::CurrentWord, height, true);
    WordDisplayContainer linger = BuildContainer(*panel, "LingerWord", WordDisplayState::LingerWord, height, false);
    linger.wordText->color = LingerColor;
    // The lingering word opens its definition when tapped.
    engine::SceneObject* lingerObject = linger.parent->sceneObject();
    // Fully transparent, but it gives the whole container an area that takes the tap, not just the
    // letters.
    engine::Image* hit = ui::AddImage(*lingerObject, {0.0f, 0.0f, 0.0f, 0.0f});
    hit->raycastTarget = true;
    auto* lingerButton = lingerObject->AddComponent<engine::Button>();

    engine::SceneObject* logic = engine::CreateUIObject("CurrentWordDisplay", panel);
    // Kept inactive while the controllers are added and wired, and switched on at the end, when
    // all their references are in place.
    logic->SetActive(false);
    auto* score = logic->AddComponent<CurrentWordScoreDisplayCtrl>();
    score->wordTextRect = current.wordText->sceneObject()->GetComponent<engine::RectTransform>();
    score->scoreTextRect = current.scoreText->sceneObject()->GetComponent<engine::RectTransform>();
    score->barPivotRect = pivot->GetComponent<engine::RectTransform>();
    score->barScalePivot = scalePivot;
    score->barImage = barImage;
    score->dividerImage = divider;
    score->multiplierText = current.multiplierText;
    score->barMinimumWidth = 164.0f;
    score->visualDataX2 = BarLook("#5B8DEF", "#9B6BF2");
    score->visualDataX3 = BarLook("#F2A03D", "#F25C54");
    score->visualDataX4 = BarLook("#F25CA8", "#FFD23F");
    // Being relative, this moves the bar 240 up from wherever it stands, not to a height of 240.
    // The InBack easing dips slightly the other way first.
    score->barMoveData.endValue = {0.0f, 240.0f, 0.0f};
    score->barMoveData.isRelative = true;
    score->barMoveData.duration = 0.35f;
    score->barMoveData.easeType = EaseUtils::EaseType::InBack;
    score->barScaleData.pulseScale = {1.2f, 1.2f, 1.0f};
    score->barScaleData.targetScale = {0.2f, 0.2f, 1.0f};
    score->barScaleData.duration = 0.35f;

    auto* letters = logic->AddComponent<CurrentWordLetterAnimCtrl>();
    logic->AddComponent<CurrentWordParticlesDisplayCtrl>();
    auto* display = logic->AddComponent<CurrentWordDisplayCtrl>();
    // Both containers must be complete by now, as the display receives copies of them.
    display->_wordDisplayContainers = {current, linger};
    display->letterAnimator = letters;
    display->currentWordParticlesDisplay = logic->GetComponent<CurrentWordParticlesDisplayCtrl>();
    display->scoreDisplayCtrl = score;
    // The handler holds a Ref and looks it up on each tap, so a tap after the display is gone does
    // nothing.
    lingerButton->onClick.Add([target = engine::Ref<CurrentWordDisplayCtrl>(display)] {
        if (CurrentWordDisplayCtrl* live = target.Get()) live->WordPressed();
    });
    logic->SetActive(true);
    return current.wordText.Get();
}

}  // namespace lexiburst::app
