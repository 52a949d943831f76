#include "app/gameplay_panels_builder.h"

#include "app/boot_scene.h"
#include "app/mission_display_templates.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/scenes/load_scene_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "round/level_panels/game_settings_ui_panel.h"
#include "round/level_panels/level_start_ui_panel.h"
#include "round/mission_hud/fly_missions_to_hud_ctrl.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color DimColour{0.03f, 0.04f, 0.08f, 0.72f};
constexpr engine::Color TitleOnFrameColour{0.2f, 0.22f, 0.36f, 1.0f};
constexpr float kLargeMissionSide = 250.0f;

// A dim that takes touches keeps them from the board beneath.
template <typename Panel>
Panel* AddPanel(const char* name, engine::SceneObject& canvas, bool blocksTouches) {
    engine::SceneObject* object = ui::Fill(name, &canvas);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    ui::AddImage(*ui::Fill("Dim", object), DimColour)->raycastTarget = blocksTouches;
    return object->AddComponent<Panel>();
}

void BuildLevelStartPanel(engine::SceneObject& canvas, const GameplayHud& hud) {
    // It only shows the missions: the board may be traced while it closes.
    auto* panel = AddPanel<LevelStartUIPanel>("LevelStartPanel", canvas, false);
    engine::SceneObject* object = panel->sceneObject();
    ui::AddText(*ui::Centred("Title", object, {900.0f, 140.0f}, {0.0f, 260.0f}), "Missions", 96.0f);
    engine::SceneObject* missions = ui::Centred("Missions", object, {960.0f, kLargeMissionSide});
    auto* row = missions->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 40.0f;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    auto* generator = missions->AddComponent<MissionDisplayGeneratorCtrl>();
    generator->nameAdditive = "LevelStart";
    generator->missionDisplayPrefab = MissionDisplayTemplate(kLargeMissionSide);
    generator->missionDisplayContainer = missions;
    panel->missionDisplayGenerator = generator;

    // On the canvas, not the panel: the flights go on once the panel is gone.
    auto* fly = canvas.AddComponent<FlyMissionsToHudCtrl>();
    fly->missionGenerator = generator;
    fly->detachedMissionsContainer = hud.detachedMissionsContainer;
    panel->flyMissionsToHud = fly;
    panel->onPop.Add([target = engine::Ref<FlyMissionsToHudCtrl>(fly)] {
        if (FlyMissionsToHudCtrl* live = target.Get()) live->FlyMissionsToHud();
    });
}

engine::Button* AddMenuButton(engine::SceneObject& parent, const char* name, const char* label, float y,
                              const char* sprite) {
    engine::SceneObject* object = ui::Centred(name, &parent, {560.0f, 150.0f}, {0.0f, y});
    return ui::AddButton(*object, label, 64.0f, UiArt::Get(sprite));
}

void BuildGameSettingsPanel(engine::SceneObject& canvas, const GameplayHud& hud) {
    auto* panel = AddPanel<GameSettingsUIPanel>("GameSettingsPanel", canvas, true);
    engine::SceneObject* object = panel->sceneObject();
    engine::SceneObject* frame = ui::Centred("Frame", object, {760.0f, 820.0f});
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    ui::AddText(*ui::Centred("Title", frame, {700.0f, 120.0f}, {0.0f, 250.0f}), "Paused", 84.0f)->color =
        TitleOnFrameColour;
    engine::Button* resume = AddMenuButton(*frame, "ResumeButton", "Resume", 110.0f, "button_green");
    panel->closeButton = resume;
    panel->restartButton = AddMenuButton(*frame, "RestartButton", "Restart", -70.0f, "button_blue");
    engine::Button* quit = AddMenuButton(*frame, "QuitButton", "Quit", -250.0f, "button_blue");
    quit->onClick.Add([target = engine::Ref<GameSettingsUIPanel>(panel)] {
        if (GameSettingsUIPanel* live = target.Get()) live->QuitToMenu();
    });
    // Until the main menu is built, quitting goes back through the splash,
    // which hands over to the level to play.
    auto* loader = object->AddComponent<LoadSceneCtrl>();
    loader->sceneNameToLoad = kSplashSceneName;
    loader->handleLoadItself = true;
    panel->mainMenuLoadCtrl = loader;

    if (engine::Button* menu = hud.menuButton)
        menu->onClick.Add([] {
            if (UIManager* ui = UIManager::Instance()) ui->PushPanel<GameSettingsUIPanel>();
        });
}

}  // namespace

void BuildGameplayPanels(const GameplayHud& hud) {
    engine::SceneObject* canvas = engine::CreateUIObject("Panels");
    canvas->SetActive(false);
    auto* panelCanvas = canvas->AddComponent<engine::Canvas>();
    panelCanvas->sortingOrder = 20;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    BuildLevelStartPanel(*canvas, hud);
    BuildGameSettingsPanel(*canvas, hud);
    auto* manager = canvas->AddComponent<UIManager>();
    manager->UIManagerCanvas = panelCanvas;
    canvas->SetActive(true);
}

}  // namespace lexiburst::app
