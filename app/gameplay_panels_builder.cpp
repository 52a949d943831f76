/*
 * Assembles the gameplay scene's panel canvas in code and wires its panels to the HUD.
 * BuildGameplayPanels keeps the canvas inactive while the builders hang their panels on it, adds
 * the UI manager last and then switches the canvas on. The HUD comes in as a struct of pointers:
 * its menu button is made to push the settings panel, and its container for detached missions goes
 * to the controller whose flights start when the level-start panel is popped. Listeners check a
 * reference or look the manager up when they run, so they do nothing if their target is gone.
 */
#include "app/gameplay_panels_builder.h"

#include <memory>

#include "app/fit_to_safe_area_ctrl.h"
#include "app/boot_scene.h"
#include "app/confirmation_popup_builder.h"
#include "app/player_lives_builder.h"
#include "app/gameplay_celebration.h"
#include "app/level_end_panels_builder.h"
#include "app/main_menu_scene.h"
#include "app/mission_display_templates.h"
#include "app/no_ads_offer_builder.h"
#include "app/shop_panel_builder.h"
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
#include "presentation/audio/button_toggle_audio_ctrl.h"
#include "presentation/haptics/button_toggle_haptics_ctrl.h"
#include "presentation/widgets/text_app_version_ctrl.h"
#include "round/level_panels/game_settings_ui_panel.h"
#include "round/level_panels/level_start_ui_panel.h"
#include "round/mission_hud/fly_missions_to_hud_ctrl.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"

namespace lexiburst::app {

namespace {

// An alpha of 0.72 leaves about 28 percent of the board's colour showing through the dim.
constexpr engine::Color DimColor{0.03f, 0.04f, 0.08f, 0.72f};
constexpr engine::Color TitleOnFrameColor{0.2f, 0.22f, 0.36f, 1.0f};
constexpr engine::Color ToggledOffColor{0.55f, 0.55f, 0.58f, 1.0f};
constexpr engine::Color OffMarkColor{0.85f, 0.2f, 0.25f, 1.0f};
constexpr float kLargeMissionSide = 250.0f;

// A dim that takes touches keeps them from the board beneath.
template <typename Panel>
Panel* AddPanel(const char* name, engine::SceneObject& canvas, bool blocksTouches) {
    engine::SceneObject* object = ui::Fill(name, &canvas);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    ui::AddImage(*ui::Fill("Dim", object), DimColor)->raycastTarget = blocksTouches;
    return object->AddComponent<Panel>();
}

void BuildLevelStartPanel(engine::SceneObject& canvas, const GameplayHud& hud) {
    // It only shows the missions: the board may be traced while it closes.
    auto* panel = AddPanel<LevelStartUIPanel>("LevelStartPanel", canvas, false);
    engine::SceneObject* object = panel->sceneObject();
    ui::AddText(*ui::Centered("Title", object, {900.0f, 140.0f}, {0.0f, 260.0f}), "Missions", 96.0f);
    // One constant gives both the row's height and the size passed on for the displays, so the two
    // stay in step when it changes.
    engine::SceneObject* missions = ui::Centered("Missions", object, {960.0f, kLargeMissionSide});
    auto* generator = AddMissionDisplayRow(*missions, "LevelStart", kLargeMissionSide, 40.0f);
    panel->missionDisplayGenerator = generator;

    // On the canvas, not the panel: the flights go on once the panel is gone.
    auto* fly = canvas.AddComponent<FlyMissionsToHudCtrl>();
    fly->missionGenerator = generator;
    fly->detachedMissionsContainer = hud.detachedMissionsContainer;
    panel->flyMissionsToHud = fly;
    // Popping the panel starts the flights. The reference is checked first, because the controller
    // lives on the canvas and may be gone by the time the panel is popped.
    panel->onPop.Add([target = engine::Ref<FlyMissionsToHudCtrl>(fly)] {
        if (FlyMissionsToHudCtrl* live = target.Get()) live->FlyMissionsToHud();
    });
}

// The mark starts hidden and reaches the toggle controllers through toggledOffObjects. At 110 by
// 56, centred on (100, 60), it sticks out 25 units past the right edge of a 260 by 130 switch and
// 23 above its top, like a corner tag.
engine::SceneObject* AddOffMark(engine::SceneObject& toggle) {
    engine::SceneObject* mark = ui::Centered("Off", &toggle, {110.0f, 56.0f}, {100.0f, 60.0f});
    ui::AddImage(*mark, OffMarkColor);
    ui::AddText(*ui::Fill("Label", mark), "Off", 36.0f);
    mark->SetActive(false);
    return mark;
}

// The callers place these buttons 180 units apart (220, 40, -140), which leaves 30 units between
// buttons that are 150 high.
engine::Button* AddMenuButton(engine::SceneObject& parent, const char* name, const char* label, float y,
                              const char* sprite) {
    engine::SceneObject* object = ui::Centered(name, &parent, {560.0f, 150.0f}, {0.0f, y});
    return ui::AddButton(*object, label, 64.0f, UiArt::Get(sprite));
}

// The settings row: the sound and haptics switches (greyed out, an "Off"
// mark shown, while off) and the app's version beneath.
void AddSettingsRow(engine::SceneObject& frame) {
    // A row, so the sound switch stands centred where haptics hide.
    engine::SceneObject* row = ui::Centered("Switches", &frame, {600.0f, 130.0f}, {0.0f, -350.0f});
    // The layout spaces its children but leaves their sizes alone, so the switches keep their 260
    // by 130. Two of them and the gap take 560 of the row's 600 units.
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 40.0f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    engine::SceneObject* sound = ui::Centered("SoundToggle", row, {260.0f, 130.0f});
    auto* soundToggle = sound->AddComponent<ButtonToggleAudioCtrl>();
    soundToggle->button = ui::AddButton(*sound, "Sound", 52.0f, UiArt::Get("button_green"));
    // Looked up after AddButton, which is what puts the face image on this object.
    soundToggle->buttonImage = sound->GetComponent<engine::Image>();
    soundToggle->toggledOffColour = ToggledOffColor;
    soundToggle->audioMixerIdentifier = std::make_shared<AudioMixerGroupIdentifier>(AudioMixerGroupIdentifier{"Master"});
    soundToggle->toggledOffObjects.push_back(AddOffMark(*sound));

    engine::SceneObject* haptics = ui::Centered("HapticsToggle", row, {260.0f, 130.0f});
    auto* hapticsToggle = haptics->AddComponent<ButtonToggleHapticsCtrl>();
    hapticsToggle->buttonRoot = haptics;
    hapticsToggle->button = ui::AddButton(*haptics, "Haptics", 52.0f, UiArt::Get("button_green"));
    hapticsToggle->buttonImage = haptics->GetComponent<engine::Image>();
    hapticsToggle->toggledOffColour = ToggledOffColor;
    hapticsToggle->toggledOffObjects.push_back(AddOffMark(*haptics));

    engine::SceneObject* version = ui::Centered("AppVersion", &frame, {700.0f, 70.0f}, {0.0f, -480.0f});
    engine::Text* versionText = ui::AddText(*version, "", 40.0f);
    versionText->color = TitleOnFrameColor;
    version->AddComponent<TextAppVersionCtrl>()->txtAppVersion = versionText;
}

void BuildGameSettingsPanel(engine::SceneObject& canvas, const GameplayHud& hud) {
    auto* panel = AddPanel<GameSettingsUIPanel>("GameSettingsPanel", canvas, true);
    engine::SceneObject* object = panel->sceneObject();
    engine::SceneObject* frame = ui::Centered("Frame", object, {760.0f, 1120.0f});
    frame->AddComponent<FitToSafeAreaCtrl>();
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    ui::AddText(*ui::Centered("Title", frame, {700.0f, 120.0f}, {0.0f, 400.0f}), "Paused", 84.0f)->color =
        TitleOnFrameColor;
    engine::Button* resume = AddMenuButton(*frame, "ResumeButton", "Resume", 220.0f, "button_green");
    // Resume gets no listener here: it is the panel's close button, so resuming and closing are
    // one path.
    panel->closeButton = resume;
    panel->restartButton = AddMenuButton(*frame, "RestartButton", "Restart", 40.0f, "button_blue");
    engine::Button* quit = AddMenuButton(*frame, "QuitButton", "Quit", -140.0f, "button_blue");
    // Quit goes through the panel instead of straight to the loader, which is handed to the panel
    // below as mainMenuLoadCtrl. That assignment may come later because the listener runs on a
    // press, not during the build.
    quit->onClick.Add([target = engine::Ref<GameSettingsUIPanel>(panel)] {
        if (GameSettingsUIPanel* live = target.Get()) live->QuitToMenu();
    });
    AddSettingsRow(*frame);
    auto* loader = object->AddComponent<LoadSceneCtrl>();
    loader->sceneNameToLoad = kMainMenuSceneName;
    loader->handleLoadItself = true;
    panel->mainMenuLoadCtrl = loader;

    // A HUD without a menu button is accepted; the panel is then built, but nothing here opens it.
    // The manager is looked up at the press because BuildGameplayPanels adds it after this
    // function has run.
    if (engine::Button* menu = hud.menuButton)
        menu->onClick.Add([] {
            if (UIManager* ui = UIManager::Instance()) ui->PushPanel<GameSettingsUIPanel>();
        });
}

}  // namespace

void BuildGameplayPanels(const GameplayHud& hud) {
    engine::SceneObject* canvas = engine::CreateUIObject("Panels");
    // Inactive during assembly, so components wake with their fields set and the UI manager wakes
    // with the panels in place.
    canvas->SetActive(false);
    auto* panelCanvas = canvas->AddComponent<engine::Canvas>();
    // Above the powerup HUD's canvas at 12 and below the powerup popups' canvas at 21.
    panelCanvas->sortingOrder = 20;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    BuildLevelStartPanel(*canvas, hud);
    BuildGameSettingsPanel(*canvas, hud);
    BuildPlayerLivesPanels(*canvas);
    BuildConfirmationPopup(*canvas);
    // The level-end panels come first because the celebration takes their star badge and flow from
    // the returned struct.
    const LevelEndPanels levelEnd = BuildLevelEndPanels(*canvas);
    BuildLevelCelebration(*canvas, hud, levelEnd.starBadge, levelEnd.levelCompleteFlow);
    // Opened over the panels that ask for coins, with its close button.
    ShopPanelBuilder::Build(*canvas, {});
    // After an interstitial at the level's end.
    BuildNoAdsOfferPanel(*canvas);
    // The manager registers the panels it finds when it wakes. A panel built after the canvas is
    // switched on needs a call to RegisterPanels, as BuildGameplayPowerups makes.
    auto* manager = canvas->AddComponent<UIManager>();
    manager->UIManagerCanvas = panelCanvas;
    canvas->SetActive(true);
}

}  // namespace lexiburst::app
