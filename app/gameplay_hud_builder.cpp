#include "app/gameplay_hud_builder.h"
#include "app/board_art.h"

#include <string>

#include "app/current_word_panel_builder.h"
#include "app/mission_display_templates.h"
#include "app/screen_shape.h"
#include "app/screen_shape_layout_ctrl.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/ui/layout_group.h"
#include "round/hud_counters/level_number_display_ctrl.h"
#include "round/hud_counters/moves_display_ctrl.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/layout/safe_area_view_ctrl.h"
#include "mechanics/grid_items/mechanic_tutorial_ctrl.h"
#include "meta/economy/currency_display.h"
#include "presentation/vfx/screen_shake_broadcast_ctrl.h"
#include "presentation/vfx/screen_shake_rect_transform_listener_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color HudTextColor{0.95f, 0.95f, 0.95f, 1.0f};

// In reference units: the texts keep a margin from the safe area's edges
// and the two top texts a gap between them.
constexpr float kMargin = 56.0f;
constexpr float kGap = 24.0f;
constexpr float kCounterSize = 72.0f;
constexpr float kCounterHeight = kCounterSize * 1.6f;
constexpr float kMovesNumberWidth = 110.0f;
constexpr float kMissionSide = 170.0f;
constexpr float kCurrentWordHeight = 130.0f;
// Two lines of it fill the current-word panel's height.
constexpr float kTutorialSize = 44.0f;
// Landscape: the columns beside the board, inside the safe area's margin
// and short of the board's frame.
constexpr float kColumnWidth = ScreenShapeReserves::LandscapeColumn - kMargin - ScreenShapeReserves::ColumnGap;
constexpr float kLandscapeWordHalfWidth = 320.0f;
constexpr float kLandscapeTutorialHeight = 420.0f;
// Three missions side by side are a little wider than a column.
constexpr float kLandscapeMissionScale = 0.85f;

engine::Text* AddHudText(engine::SceneObject& parent, const char* name, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 offsetMin, engine::Vector2 offsetMax, float size,
                         engine::TextAnchor alignment) {
    engine::SceneObject* object = engine::CreateUIObject(name, &parent, anchorMin, anchorMax, offsetMin, offsetMax);
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = size;
    text->font = "DejaVuSans-Bold";
    text->alignment = alignment;
    text->wordWrap = false;
    text->color = HudTextColor;
    // The board lies under the HUD: its texts must not take the touches.
    text->raycastTarget = false;
    return text;
}

// The one-time text that introduces a mechanic, hidden until a level asks
// for it. It takes the current-word panel's place, which it clears when it
// shows and gives back while a word is traced, so the board's top row stays
// in sight.
engine::SceneObject* AddMechanicTutorialText(engine::SceneObject& safeArea, float top, float height) {
    engine::SceneObject* holder = engine::CreateUIObject("MechanicTutorial", &safeArea);
    auto* tutorial = holder->AddComponent<MechanicTutorialCtrl>();
    engine::Text* text = AddHudText(safeArea, "MechanicTutorialText", {0.0f, 1.0f}, {1.0f, 1.0f},
                                    {kMargin, top - height}, {-kMargin, top}, kTutorialSize,
                                    engine::TextAnchor::MiddleCenter);
    text->wordWrap = true;
    engine::SceneObject* parent = text->sceneObject();
    auto* group = parent->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    parent->SetActive(false);
    tutorial->textParent = parent;
    tutorial->canvasGroup = group;
    tutorial->text = text;
    return parent;
}

engine::RectTransform& RectOf(engine::SceneObject& object) { return *object.GetComponent<engine::RectTransform>(); }

engine::SceneObject* ChildNamed(engine::SceneObject& parent, const std::string& name) {
    for (engine::SceneObject* child : parent.children())
        if (child->name() == name) return child;
    return nullptr;
}

// The coins held, bottom left: the icon coin flights aim at, and the count
// they step as they land.
engine::Text* AddCoinTally(engine::SceneObject& safeArea) {
    constexpr float kIcon = kCounterHeight * 0.7f;
    engine::SceneObject* tally = ui::Rect("CoinTally", &safeArea, {0.0f, 0.0f}, {0.0f, 0.0f}, {kMargin, kMargin},
                                          {kMargin + kIcon + kGap + kMovesNumberWidth * 1.6f, kMargin + kCounterHeight});
    engine::SceneObject* iconObject = ui::Rect("CoinIcon", tally, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, -kIcon / 2.0f},
                                               {kIcon, kIcon / 2.0f});
    auto* icon = iconObject->AddComponent<engine::Image>();
    icon->sprite = BoardArt::Get("coin");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    engine::Text* text = AddHudText(*tally, "Coins", {0.0f, 0.0f}, {1.0f, 1.0f}, {kIcon + kGap / 2.0f, 0.0f},
                                    {0.0f, 0.0f}, kCounterSize * 0.7f, engine::TextAnchor::MiddleLeft);
    auto* display = tally->AddComponent<CurrencyDisplay>();
    display->currencyIcon = icon;
    display->currencyAmountText = text;
    return text;
}

}  // namespace

GameplayHud BuildGameplayHud() {
    GameplayHud parts;
    engine::SceneObject* canvas = engine::CreateUIObject("Hud");
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    parts.hud = canvas->AddComponent<GameplayHudCtrl>();

    // The UI shake moves this full-screen layer, so the safe area inside it
    // keeps its own fitting.
    // In reference pixels, where the camera's shakes are in world units.
    ScreenShakeData& uiShake = canvas->AddComponent<ScreenShakeBroadcastCtrl>()->screenShakeData;
    uiShake.duration = 0.35f;
    uiShake.strengthMin = 8.0f;
    uiShake.strengthMax = 14.0f;
    engine::SceneObject* shakeLayer = engine::CreateUIObject("ShakeLayer", canvas);
    auto* shakeRect = shakeLayer->GetComponent<engine::RectTransform>();
    shakeRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    shakeRect->SetOffsetMin({0.0f, 0.0f});
    shakeRect->SetOffsetMax({0.0f, 0.0f});
    shakeLayer->AddComponent<ScreenShakeRectTransformListenerCtrl>();

    engine::SceneObject* safeArea = engine::CreateUIObject("SafeArea", shakeLayer);
    auto* safeRect = safeArea->GetComponent<engine::RectTransform>();
    safeRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    safeRect->SetOffsetMin({0.0f, 0.0f});
    safeRect->SetOffsetMax({0.0f, 0.0f});
    safeArea->AddComponent<SafeAreaViewCtrl>();

    const float rowTop = -kMargin;
    const float rowBottom = rowTop - kCounterHeight;
    engine::SceneObject* menu = ui::Rect("MenuButton", safeArea, {0.0f, 1.0f}, {0.0f, 1.0f},
                                         {kMargin, rowBottom}, {kMargin + kCounterHeight, rowTop});
    parts.menuButton = ui::AddButton(*menu, "II", kCounterSize * 0.8f, UiArt::Get("button_blue"));

    parts.levelText = AddHudText(*safeArea, "LevelNumber", {0.0f, 1.0f}, {0.5f, 1.0f},
                                 {kMargin + kCounterHeight + kGap, rowBottom}, {-kGap / 2.0f, rowTop}, kCounterSize,
                                 engine::TextAnchor::MiddleLeft);
    auto* level = parts.levelText->sceneObject()->AddComponent<LevelNumberDisplayCtrl>();
    level->levelText = parts.levelText;

    engine::SceneObject* moves = ui::Rect("Moves", safeArea, {0.5f, 1.0f}, {1.0f, 1.0f}, {kGap / 2.0f, rowBottom},
                                          {-kMargin, rowTop});
    engine::Text* movesLabel = AddHudText(*moves, "MovesLabel", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-kMovesNumberWidth, 0.0f},
               kCounterSize * 0.7f, engine::TextAnchor::MiddleRight);
    movesLabel->text = "Moves";
    parts.movesText = AddHudText(*moves, "MovesLeft", {1.0f, 0.0f}, {1.0f, 1.0f}, {-kMovesNumberWidth, 0.0f},
                                 {0.0f, 0.0f}, kCounterSize, engine::TextAnchor::MiddleRight);
    auto* movesDisplay = moves->AddComponent<MovesDisplayCtrl>();
    movesDisplay->parentRect = moves->GetComponent<engine::RectTransform>();
    movesDisplay->movesText = parts.movesText;
    movesDisplay->countGroup = moves->AddComponent<engine::CanvasGroup>();
    movesDisplay->defaultProfile = {{0.5f, 1.0f}, {1.0f, 1.0f}, {kGap / 2.0f, rowBottom}, {-kMargin, rowTop}};
    // A level with constraints shows its banner at the top right: the
    // counter steps down beside the missions.
    movesDisplay->levelConstraintActiveProfile = movesDisplay->defaultProfile;

    const float missionsTop = rowBottom - kGap;
    const float missionsBottom = missionsTop - kMissionSide;
    engine::SceneObject* missions = ui::Rect("Missions", safeArea, {0.0f, 1.0f}, {1.0f, 1.0f},
                                             {kMargin, missionsBottom}, {-kMargin, missionsTop});
    auto* row = missions->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = kGap;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    auto* generator = missions->AddComponent<MissionDisplayGeneratorCtrl>();
    generator->nameAdditive = "Hud";
    generator->registerGuids = true;
    generator->startHidden = true;
    generator->missionDisplayPrefab = MissionDisplayTemplate(kMissionSide);
    generator->missionDisplayContainer = missions;
    parts.missionGenerator = generator;

    parts.currentWordText = BuildCurrentWordPanel(*safeArea, missionsBottom - kGap / 2.0f, kCurrentWordHeight);
    // Its own rectangle moves with the screen's shape; the entrance slides
    // the text inside it.
    engine::SceneObject* scoreArea = ui::Rect("ScoreArea", safeArea, {0.0f, 0.0f}, {1.0f, 0.0f}, {kMargin, kMargin},
                                              {-kMargin, kMargin + kCounterHeight});
    parts.hud->scoreText = AddHudText(*scoreArea, "Score", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                                      kCounterSize * 0.8f, engine::TextAnchor::MiddleCenter);
    parts.coinsText = AddCoinTally(*safeArea);
    engine::SceneObject* tutorialText =
        AddMechanicTutorialText(*safeArea, missionsBottom - kGap / 2.0f, kCurrentWordHeight);

    // Landscape: the current word between the level and the moves, the
    // missions and the score in the left column, the tutorial's text in the
    // right one, above the powerups.
    auto* shapes = canvas->AddComponent<ScreenShapeLayoutCtrl>();
    // Wide enough for the row at full size, which the scale brings down to
    // the column's width (a row wider than its rectangle runs off one side).
    constexpr float kMissionsHalfWidth = kColumnWidth / 2.0f / kLandscapeMissionScale;
    constexpr float kLeftColumnCentre = kMargin + kColumnWidth / 2.0f;
    shapes->Add(RectOf(*missions),
                {{0.0f, 1.0f},
                 {0.0f, 1.0f},
                 {kLeftColumnCentre - kMissionsHalfWidth, missionsBottom},
                 {kLeftColumnCentre + kMissionsHalfWidth, missionsTop}},
                kLandscapeMissionScale);
    if (engine::SceneObject* word = ChildNamed(*safeArea, "CurrentWordPanel"))
        shapes->Add(RectOf(*word), {{0.5f, 1.0f},
                                    {0.5f, 1.0f},
                                    {-kLandscapeWordHalfWidth, rowBottom},
                                    {kLandscapeWordHalfWidth, rowBottom + kCurrentWordHeight}});
    shapes->Add(RectOf(*scoreArea), {{0.0f, 0.0f},
                                     {0.0f, 0.0f},
                                     {kMargin, kMargin + kCounterHeight + kGap},
                                     {kMargin + kColumnWidth, kMargin + 2.0f * kCounterHeight + kGap}});
    shapes->Add(RectOf(*tutorialText), {{1.0f, 1.0f},
                                        {1.0f, 1.0f},
                                        {-kMargin - kColumnWidth, missionsTop - kLandscapeTutorialHeight},
                                        {-kMargin, missionsTop}});

    // Drawn over the HUD, so a display flying in passes over the others.
    parts.detachedMissionsContainer = engine::CreateUIObject("DetachedMissions", safeArea);
    auto* detached = parts.detachedMissionsContainer->GetComponent<engine::RectTransform>();
    detached->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    detached->SetOffsetMin({0.0f, 0.0f});
    detached->SetOffsetMax({0.0f, 0.0f});
    canvas->SetActive(true);
    return parts;
}

}  // namespace lexiburst::app
