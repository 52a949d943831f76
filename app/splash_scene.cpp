/*
 * Registers the splash scene and builds it in code. BuildSplashScene adds the visual databases,
 * then the title canvas with its loading bar, then a second canvas with the GDPR popup and its
 * UIManager, and last the object that carries the start-up steps. Those steps are listed in an
 * InitialisationCtrl, which the SplashScreenCtrl is given together with a loader for the main menu
 * and one for gameplay.
 */
#include "app/splash_scene.h"

#include <string>
#include <utility>

#include "app/fit_to_safe_area_ctrl.h"
#include "app/board_art.h"
#include "app/game_logo.h"
#include "app/gameplay_scene.h"
#include "app/main_menu_scene.h"
#include "app/scene_object_builder.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "app/visual_database_holder.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/scenes/load_scene_ctrl.h"
#include "foundation/scenes/scene_loading_bar_ctrl.h"
#include "foundation/start_up/initialisation_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/widgets/fill_progress_bar_ctrl.h"
#include "meta/levels/chapter_set_initialisation_step_ctrl.h"
#include "meta/startup/gdpr_popup_initialisation_step_ctrl.h"
#include "meta/startup/gdpr_popup_ui_panel.h"
#include "meta/startup/host_initialisation_step_ctrl.h"
#include "meta/startup/popups_initialisation_step_ctrl.h"
#include "meta/startup/splash_screen_ctrl.h"
#include "presentation/coin_fly/coin_fly_effect_config.h"

namespace lexiburst::app {

namespace {

// Dark on the popup's light card.
constexpr engine::Color kInk{0.17f, 0.19f, 0.3f, 1.0f};
constexpr const char* kTermsUrl = "https://lexiburst.example/terms";
constexpr const char* kPrivacyUrl = "https://lexiburst.example/privacy";
// Link 0 is the terms of service, link 1 the privacy policy.
constexpr const char* kGdprBody =
    "We use your data to run the game, count what happens in it and show you ads. By tapping Agree you accept "
    "our <color=#1F6FD1><u><link=terms>Terms of Service</link></u></color> and our "
    "<color=#1F6FD1><u><link=privacy>Privacy Policy</link></u></color>.";

// The canvas comes back inactive, so the caller can finish the tree under it first; nothing on it
// shows until the caller switches it on.
engine::SceneObject* Canvas(const char* name, int sortingOrder) {
    engine::SceneObject* canvas = engine::CreateUIObject(name);
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    return canvas;
}

// The bar fills with the start-up's loading elements (the host step's
// budget among them).
void BuildLoadingBar(engine::SceneObject& canvas) {
    // Spans 15% to 85% of the canvas width and is 60 high, from 380 to 440 above the bottom edge.
    engine::SceneObject* holder = ui::Rect("LoadingBar", &canvas, {0.15f, 0.0f}, {0.85f, 0.0f}, {0.0f, 380.0f},
                                           {0.0f, 440.0f});
    auto* loading = holder->AddComponent<SceneLoadingBarCtrl>();
    engine::SceneObject* bar = ui::Fill("Bar", holder);
    ui::AddImage(*bar, engine::Color{0.1f, 0.12f, 0.2f, 1.0f});
    // The inset of 6 lets the dark bar show as a rim around the fill.
    engine::SceneObject* fill = ui::Fill("Fill", bar, 6.0f);
    engine::Image* image = ui::AddImage(*fill, engine::Color{1.0f, 0.83f, 0.3f, 1.0f});
    // A filled image keeps its rectangle and shows only the share its fill amount gives: 0 is an
    // empty bar, 0.5 half of it, 1 the whole.
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    image->SetFillAmount(0.0f);
    auto* progress = bar->AddComponent<FillProgressBarCtrl>();
    progress->barTargetObject = fill;
    progress->barValueAtEnd = 1.0f;
    progress->tweenDuration = 0.2f;
    // The controller sits on the holder and not on the bar, so switching the bar off would leave
    // the controller active.
    loading->progressBarParent = bar;
    loading->SetProgressBar(progress);
}

void BuildTitle(engine::SceneObject& canvas) {
    ui::AddImage(*ui::Fill("Background", &canvas), engine::Color{0.16f, 0.2f, 0.33f, 1.0f});
    BuildGameLogo(canvas, 390.0f);
    BuildLoadingBar(canvas);
}

void BuildGdprPopup(engine::SceneObject& canvas) {
    engine::SceneObject* object = ui::Fill("GdprPopup", &canvas);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    auto* panel = object->AddComponent<GdprPopupUIPanel>();
    // A back press must not dismiss the popup, which leaves Agree as the one button on it.
    panel->hideOnBackPressed = false;
    panel->tosUrl = kTermsUrl;
    panel->privacyUrl = kPrivacyUrl;
    // The shade is the frame's sibling, not its child, so fitting the frame to the safe area
    // leaves the shade over the whole popup.
    ui::AddImage(*ui::Fill("Shade", object), engine::Color{0.0f, 0.0f, 0.0f, 0.45f});
    engine::SceneObject* frame = ui::Centered("Frame", object, {900.0f, 760.0f});
    frame->AddComponent<FitToSafeAreaCtrl>();
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    engine::SceneObject* heading =
        ui::Rect("Heading", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -170.0f}, {0.0f, -50.0f});
    ui::AddText(*heading, "Your privacy", 64.0f)->color = kInk;
    // In the 900 by 760 frame the body gets 740 by 340. It starts 20 below the heading (190
    // against 170) and ends 40 above the button, whose top is at 190 against the body's 230.
    engine::SceneObject* body = ui::Rect("Body", frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {80.0f, 230.0f}, {-80.0f, -190.0f});
    engine::Text* text = ui::AddText(*body, kGdprBody, 42.0f);
    text->wordWrap = true;
    text->color = kInk;
    text->lineSpacing = 1.15f;
    panel->bodyText = text;
    engine::SceneObject* agree =
        ui::Rect("AgreeButton", frame, {0.5f, 0.0f}, {0.5f, 0.0f}, {-200.0f, 60.0f}, {200.0f, 190.0f});
    panel->agreeButton = ui::AddButton(*agree, "Agree", 60.0f, UiArt::Get("button_green"));
    object->SetActive(false);
}

void BuildPanels() {
    // Sorted at 20 against the title canvas's 10, so the popup is drawn over the title and the
    // loading bar.
    engine::SceneObject* panels = Canvas("SplashPanels", 20);
    BuildGdprPopup(*panels);
    auto* manager = panels->AddComponent<UIManager>();
    manager->UIManagerCanvas = panels->GetComponent<engine::Canvas>();
    // Switched on last, with the popup in place and the manager given its canvas. The popup's own
    // object stays inactive, so nothing shows yet.
    panels->SetActive(true);
}

LoadSceneCtrl* AddLoader(engine::SceneObject& object, const char* scene) {
    auto* loader = object.AddComponent<LoadSceneCtrl>();
    loader->sceneNameToLoad = scene;
    // The splash is its own loading screen: the next scene follows quietly.
    loader->handleLoadItself = true;
    return loader;
}

// The steps, in list order: the host and the chapter set side by side, both
// waited for, and meanwhile the GDPR popup, then the SDK's start-up popups.
void BuildSplash(engine::SceneObject& o) {
    auto* host = o.AddComponent<HostInitialisationStepCtrl>();
    host->async = true;
    host->mustYield = true;
    host->useLoadingBar = true;
    auto* chapterSet = o.AddComponent<ChapterSetInitialisationStepCtrl>();
    chapterSet->async = true;
    chapterSet->mustYield = true;
    auto* gdpr = o.AddComponent<GdprPopupInitialisationStepCtrl>();
    auto* popups = o.AddComponent<PopupsInitialisationStepCtrl>();
    auto* initialization = o.AddComponent<InitialisationCtrl>();
    initialization->minimumInitialisationTime = 1.0f;
    initialization->initialisationSteps = {host, chapterSet, gdpr, popups};
    auto* splash = o.AddComponent<SplashScreenCtrl>();
    // The packaged look of the coin flights, from the scene's visual databases.
    // Their burst glows with our soft disc: without a glow sprite it would be
    // the flights' plain fallback, opaque to its square edges.
    auto coinFly = GetCoinFlyEffectConfigQry::Execute();
    // A glow sprite the config already has is kept, and a null config is passed on to the splash
    // as it is.
    if (coinFly && !coinFly->glowSprite) coinFly->glowSprite = BoardArt::Get("coin_glow");
    splash->coinFlyEffectConfig = std::move(coinFly);
    splash->initialisationControl = initialization;
    // Both loaders are of one type on one object, so a lookup by type couldn't tell them apart;
    // each is handed over by pointer.
    splash->loadSceneMainMenu = AddLoader(o, kMainMenuSceneName);
    splash->loadSceneGameplay = AddLoader(o, kGameplaySceneName);
}

void BuildSplashScene(engine::Scene&) {
    // Must come first: BuildSplash asks for the coin flight config, which comes from these
    // databases.
    AddVisualDatabaseHolder();
    engine::SceneObject* canvas = Canvas("Splash", 10);
    BuildTitle(*canvas);
    canvas->SetActive(true);
    BuildPanels();
    // Built last, so the title, the loading bar and the popup's manager are in place before the
    // steps are added.
    CreateObject("SplashScreen", BuildSplash);
}

}  // namespace

// Nothing is built at this point; the scene manager is only given the builder under the scene's
// name.
void RegisterSplashScene() { engine::SceneManager::Register(kSplashSceneName, BuildSplashScene); }

}  // namespace lexiburst::app
