#include "app/main_menu_scene.h"

#include <string>

#include "app/fit_to_safe_area_ctrl.h"
#include "app/screen_shape_layout_ctrl.h"
#include "app/board_art.h"
#include "app/debug_overlays.h"
#include "app/debug_sheets.h"
#include "app/confirmation_popup_builder.h"
#include "app/ftue_overlay.h"
#include "app/game_logo.h"
#include "app/gameplay_difficulty_badge.h"
#include "app/gameplay_scene.h"
#include "app/main_menu_chests.h"
#include "app/main_menu_debug_tools.h"
#include "app/main_menu_leaderboards.h"
#include "app/main_menu_profile.h"
#include "app/main_menu_reward_boost.h"
#include "app/no_ads_offer_builder.h"
#include "app/player_lives_builder.h"
#include "app/roadmap_views.h"
#include "app/scene_music.h"
#include "app/scene_object_builder.h"
#include "app/ui_art.h"
#include "app/shop_panel_builder.h"
#include "app/ui_building.h"
#include "app/visual_database_holder.h"
#include "debug/liveops/live_ops_debug_panel.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/flow/flow_ctrl.h"
#include "foundation/links/open_email_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/widgets/hud_element_registration_ctrl.h"
#include "foundation/widgets/hud_element_registry_consts.h"
#include "foundation/widgets/node_path_ctrl.h"
#include "host_bridge/liveops/creative_popup_flow_item_ctrl.h"
#include "host_bridge/liveops/lasting_offers_menu_ctrl.h"
#include "host_bridge/liveops/piggy_bank_menu_ctrl.h"
#include "leaderboards_shop/leaderboards/leaderboards_main_menu_config_updated_ctrl.h"
#include "leaderboards_shop/shop/open_shop_cmd.h"
#include "leaderboards_shop/shop/shop_ui_panel.h"
#include "meta/economy/currency_display.h"
#include "meta/main_menu/continue_level_ctrl.h"
#include "meta/main_menu/load_to_gameplay_ctrl.h"
#include "meta/main_menu/main_menu_content_ctrl.h"
#include "meta/main_menu/main_menu_path_ctrl.h"
#include "meta/main_menu/main_menu_settings_ui_panel.h"
#include "meta/main_menu/set_active_level_on_awake_ctrl.h"
#include "meta/startup/get_support_email_qry.h"
#include "meta/startup/idfv_button.h"
#include "meta/startup/open_legal_urls_ctrl.h"
#include "round/difficulty/level_difficulty_lobby_visual_ctrl.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst::app {

namespace {

constexpr float kNodeSize = 160.0f;
// Six nodes and the segment above the last fit between the Play button and
// the top bar, so the path never runs into the title.
constexpr float kNodeSpacing = 40.0f;
constexpr float kSegment = kNodeSpacing;

// The layout stacks children from the top, so the path, made lowest level
// first, is turned over once built: the current level stands at the bottom.
class BottomUpPathCtrl : public engine::Behaviour {
public:
    engine::Ref<MainMenuPathCtrl> path;

protected:
    void Start() override {
        MainMenuPathCtrl* built = path.Get();
        if (!built) return;
        for (MainMenuPathLevelNodeCtrl* node : built->GeneratedLevels()) node->sceneObject()->SetAsFirstSibling();
        if (engine::SceneObject* content = built->content.Get())
            if (auto* rect = content->GetComponent<engine::RectTransform>()) {
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
                // The path shows more levels past the current one than its
                // first height holds: the content grows to hold them all, so
                // that fitting it into its room fits every node.
                if (const auto* layout = content->GetComponent<engine::VerticalLayoutGroup>();
                    layout && layout->preferredHeight() > rect->size().y) {
                    rect->SetSizeDelta({rect->sizeDelta().x, layout->preferredHeight()});
                    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
                }
            }
    }
};

engine::SceneObject* Segment(const std::string& name, engine::SceneObject& node, float offsetY) {
    engine::SceneObject* segment = ui::Centered(name, &node, {18.0f, kSegment}, {0.0f, offsetY});
    ui::AddImage(*segment, engine::Color{0.85f, 0.85f, 0.9f, 1.0f});
    return segment;
}

// One level node: open and locked faces, the current level's ring, the
// number, the segments up and down the path, and its button.
void BuildLevelNode(engine::SceneObject& object) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({kNodeSize, kNodeSize});
    auto* node = object.AddComponent<MainMenuPathLevelNodeCtrl>();
    auto* path = object.AddComponent<NodePathCtrl>();
    path->pathNextParent = Segment("PathNext", object, (kNodeSize + kSegment) * 0.5f);
    path->pathPreviousParent = Segment("PathPrevious", object, -(kNodeSize + kSegment) * 0.5f);
    node->nodePath = path;
    engine::SceneObject* ring = ui::Centered("CurrentLevel", &object, {kNodeSize * 1.25f, kNodeSize * 1.25f});
    ui::AddImage(*ring, engine::Color::white(), UiArt::Get("level_node_ring"));
    node->currentLevelVfx = ring;
    engine::SceneObject* open = ui::Fill("Unlocked", &object);
    ui::AddImage(*open, engine::Color::white(), UiArt::Get("level_node"));
    node->unlockedParent = open;
    engine::SceneObject* locked = ui::Fill("Locked", &object);
    ui::AddImage(*locked, engine::Color::white(), UiArt::Get("level_node_locked"));
    node->lockedParent = locked;
    // A bar in the difficulty's material under the number, for a level whose
    // difficulty has a look of its own: on the node's lower rim, not out on
    // the path between nodes.
    engine::SceneObject* badge =
        ui::Centered("Difficulty", &object, {kNodeSize * 0.7f, 30.0f}, {0.0f, -kNodeSize * 0.5f + 22.0f});
    auto* difficulty = badge->AddComponent<LevelDifficultyLobbyVisualCtrl>();
    engine::SceneObject* pill = ui::Fill("Pill", badge);
    engine::Image* pillImage = ui::AddImage(*pill, engine::Color{0.86f, 0.33f, 0.28f, 1.0f});
    difficulty->unlockedVisualParent = pill;
    difficulty->difficultyMaterialImages = {pillImage};
    node->difficultyVisualCtrl = difficulty;
    // The number is on the open face only: a locked node shows its padlock.
    engine::SceneObject* number = ui::Centered("Number", open, {kNodeSize, kNodeSize * 0.5f}, {0.0f, 0.0f});
    node->levelNumberText = ui::AddText(*number, "", 64.0f);
    auto* button = object.AddComponent<engine::Button>();
    button->onClick.Add([node] { node->PlayLevel(); });
    if (MainMenuPathCtrl::IsDebugView()) AddLevelNodeDebugLabel(object, *node);
}

MainMenuPathCtrl* BuildPath(engine::SceneObject& parent) {
    engine::SceneObject* area = ui::Rect("Path", &parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 420.0f}, {0.0f, -260.0f});
    area->SetActive(false);
    auto* path = area->AddComponent<MainMenuPathCtrl>();
    engine::SceneObject* content = engine::CreateUIObject("Content", area);
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = kNodeSpacing;
    // Room for the line from the lowest node down to the levels before it,
    // so that it stays above the Play button.
    layout->padding.bottom = static_cast<int>(kSegment);
    layout->childAlignment = engine::TextAnchor::LowerCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    const float height = path->maxLevelsToShow * (kNodeSize + kNodeSpacing) + kSegment;
    content->GetComponent<engine::RectTransform>()->SetSizeDelta({0.0f, height});
    // A path taller than the room it has between the title and the Play
    // button shrinks into it rather than running through them.
    auto* fit = content->AddComponent<FitToSafeAreaCtrl>();
    fit->insideParent = true;
    // The rings and badges reach past the nodes they stand on.
    fit->margin = 40.0f;
    path->content = content;
    path->contentVerticalLayoutGroup = layout;
    path->levelNodePrefab = engine::Prefab{"LevelNode", BuildLevelNode};
    area->AddComponent<BottomUpPathCtrl>()->path = path;
    area->SetActive(true);
    return path;
}

// The Play button continues the current level and shows its number.
void BuildPlayButton(engine::SceneObject& parent) {
    engine::SceneObject* play = ui::Rect(std::string(HudElementRegistryConsts::LobbyLevelPlayButton), &parent,
                                         {0.5f, 0.0f}, {0.5f, 0.0f}, {-260.0f, 230.0f}, {260.0f, 390.0f});
    const int level = ChapterProgressionService::ProgressionData()->currentLevelProgress + 1;
    engine::Button* button = ui::AddButton(*play, "Level " + std::to_string(level), 64.0f, UiArt::Get("button_green"));
    auto* continueCtrl = play->AddComponent<ContinueLevelCtrl>();
    button->onClick.Add([continueCtrl] { continueCtrl->Continue(); });
    // The current level's difficulty over the button, for the levels that
    // have a look of their own.
    engine::SceneObject* pill = AddDifficultyPill(*play, *play, 34.0f);
    auto* pillRect = pill->GetComponent<engine::RectTransform>();
    pillRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    pillRect->SetOffsetMin({-170.0f, 10.0f});
    pillRect->SetOffsetMax({170.0f, 60.0f});
    auto* registration = play->AddComponent<HudElementRegistrationCtrl>();
    registration->id = std::string(HudElementRegistryConsts::LobbyLevelPlayButton);
    registration->hudTransform = play;
}

void BuildTab(MainMenuContentContainer& tab, engine::SceneObject& bar, const std::string& name, float left,
              engine::SceneObject* content) {
    engine::SceneObject* object = ui::Rect(name + "Tab", &bar, {left, 0.0f}, {left + 1.0f / 3.0f, 1.0f},
                                           {12.0f, 12.0f}, {-12.0f, -12.0f});
    tab.button = ui::AddButton(*object, name, 36.0f, UiArt::Get("button_blue"));
    // A bar under the chosen tab's button.
    engine::SceneObject* selected =
        ui::Rect("Selected", object, {0.1f, 0.0f}, {0.9f, 0.0f}, {0.0f, -10.0f}, {0.0f, 2.0f});
    ui::AddImage(*selected, engine::Color{1.0f, 0.83f, 0.3f, 1.0f});
    tab.selectedButtonParent = selected;
    tab.parent = content;
}

engine::Button* AddSettingsButton(engine::SceneObject& frame, const char* name, const std::string& label, float top) {
    engine::SceneObject* object =
        ui::Rect(name, &frame, {0.5f, 1.0f}, {0.5f, 1.0f}, {-300.0f, top - 120.0f}, {300.0f, top});
    return ui::AddButton(*object, label, 44.0f, UiArt::Get("button_blue"));
}

// The legal pages, the support e-mail and this device's id (shown, and
// copied by its button) for the player to hand to support.
void BuildSettingsButtons(engine::SceneObject& panel, engine::SceneObject& frame) {
    auto* legal = panel.AddComponent<OpenLegalUrlsCtrl>();
    AddSettingsButton(frame, "PrivacyButton", "Privacy Policy", -180.0f)->onClick.Add([legal] {
        legal->OpenPrivacyPolicyUrl();
    });
    AddSettingsButton(frame, "TermsButton", "Terms of Service", -320.0f)->onClick.Add([legal] {
        legal->OpenTermsOfServiceUrl();
    });
    auto* email = panel.AddComponent<OpenEmailCtrl>();
    AddSettingsButton(frame, "SupportButton", "Contact support", -460.0f)->onClick.Add([email] {
        email->OpenEmail(GetSupportEmailQry::Execute());
    });
    engine::Button* copy = AddSettingsButton(frame, "DeviceIdButton", "Copy device id", -600.0f);
    engine::SceneObject* shown =
        ui::Rect("DeviceId", &frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, -800.0f}, {-40.0f, -740.0f});
    engine::Text* id = ui::AddText(*shown, "", 26.0f);
    id->color = engine::Color{0.17f, 0.19f, 0.3f, 1.0f};
    auto* idfv = frame.AddComponent<IDFVButton>();
    idfv->buttons = {copy};
    idfv->texts = {id};
}

void BuildSettingsPanel(engine::SceneObject& canvas) {
    engine::SceneObject* object = ui::Fill("MainMenuSettings", &canvas);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    auto* panel = object->AddComponent<MainMenuSettingsUIPanel>();
    engine::SceneObject* frame = ui::Centered("Frame", object, {800.0f, 1000.0f});
    frame->AddComponent<FitToSafeAreaCtrl>();
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    engine::SceneObject* title = ui::Rect("Title", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -150.0f}, {0.0f, -40.0f});
    ui::AddText(*title, "Settings", 64.0f)->color = engine::Color{0.17f, 0.19f, 0.3f, 1.0f};
    BuildSettingsButtons(*object, *frame);
    engine::SceneObject* close = ui::Rect("SettingsClose", frame, {0.5f, 0.0f}, {0.5f, 0.0f}, {-180.0f, 60.0f},
                                          {180.0f, 180.0f});
    panel->closeButton = ui::AddButton(*close, "Close", 52.0f, UiArt::Get("button_blue"));
    object->SetActive(false);
}

// The coins held, top left: the coin and the amount.
void BuildCoinDisplay(engine::SceneObject& bar) {
    constexpr float kIcon = 90.0f;
    engine::SceneObject* coins =
        ui::Rect("CoinDisplay", &bar, {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -180.0f}, {215.0f, -60.0f});
    engine::SceneObject* iconObject =
        ui::Rect("CoinIcon", coins, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, -kIcon / 2.0f}, {kIcon, kIcon / 2.0f});
    engine::Image* icon = ui::AddImage(*iconObject, engine::Color::white(), BoardArt::Get("coin"));
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    engine::SceneObject* amount = ui::Rect("Coins", coins, {0.0f, 0.0f}, {1.0f, 1.0f}, {kIcon + 8.0f, 0.0f}, {0.0f, 0.0f});
    auto* display = coins->AddComponent<CurrencyDisplay>();
    display->currencyIcon = icon;
    display->currencyAmountText = ui::AddText(*amount, "", 48.0f, engine::TextAnchor::MiddleLeft);
}

// Across the top: the coins held with a running reward boost beside them,
// the lives in the middle, the player's avatar and the settings button. Returns the avatar's button.
engine::SceneObject* BuildTopBar(engine::SceneObject& canvas, MainMenuContentCtrl& content) {
    engine::SceneObject* bar = ui::Rect("TopBar", &canvas, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -220.0f}, {0.0f, 0.0f});
    ui::AddImage(*bar, engine::Color{0.1f, 0.12f, 0.2f, 0.6f});
    BuildCoinDisplay(*bar);
    BuildRewardBoostBadge(*bar);
    BuildPlayerLivesDisplay(*bar);
    engine::SceneObject* settings =
        ui::Rect("SettingsButton", bar, {1.0f, 1.0f}, {1.0f, 1.0f}, {-220.0f, -180.0f}, {-40.0f, -60.0f});
    content.settingsButtons.emplace_back(ui::AddButton(*settings, "Settings", 34.0f, UiArt::Get("button_blue")));
    return BuildProfileButton(*bar);
}

// A run against a live-ops server given on the command line gets, in the
// corner above the tabs, the button of the testers' live-ops panel.
void BuildLiveOpsDebugCorner() {
    engine::SceneObject* canvas = engine::CreateUIObject("LiveOpsDebug");
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 25;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    engine::SceneObject* corner =
        ui::Rect("LiveOpsButton", canvas, {0.0f, 0.0f}, {0.0f, 0.0f}, {30.0f, 220.0f}, {250.0f, 310.0f});
    engine::Button* button = ui::AddButton(*corner, "Live-ops", 34.0f, UiArt::Get("button_blue"));
    LiveOpsDebugPanelCtrl* panel = BuildLiveOpsDebugPanel(*canvas, ui::Font);
    button->onClick.Add([panel] { panel->Open(); });
    canvas->SetActive(true);
}

// The shop fills the space between the top bar and the tabs while its tab
// is chosen, without a close button: leaving the tab hides it, and a shop
// closed otherwise (the back key) sends the menu back to the path.
void BuildShopTabPanel(engine::SceneObject& panels, MainMenuContentCtrl& content) {
    ShopPanelBuilder::Build(panels, {210.0f, 230.0f});
    engine::Ref<MainMenuContentCtrl> menu(&content);
    (void)content.shopButtonLeftParent.OnSetActive.Add([menu] {
        OpenShopCmd::Execute(false, nullptr, [menu] {
            if (MainMenuContentCtrl* ctrl = menu.Get(); ctrl && ctrl->shopButtonLeftParent.active)
                ctrl->OnChapterPathButtonPressed();
        });
    });
    // Not while the shop is already hiding (its own close leads here).
    (void)content.shopButtonLeftParent.OnSetInactive.Add([] {
        UIManager* ui = UIManager::Instance();
        if (ShopUIPanel* shop = ui ? ui->GetPanel<ShopUIPanel>() : nullptr; shop && shop->PanelShowing())
            ui->PopPanel<ShopUIPanel>();
    });
}

void BuildMainMenuScene(engine::Scene&) {
    // The difficulty badges read their looks from the scene's visual databases.
    AddVisualDatabaseHolder();
    AddSceneMusic(kMenuMusic);
    // Before anything shows the player's name or avatar.
    BuildPlayerProfileInitialiser();
    CreateObject("MainMenuLevel", [](engine::SceneObject& o) { o.AddComponent<SetActiveLevelOnAwakeCtrl>(); });
    CreateObject("MainMenuLoader", [](engine::SceneObject& o) {
        auto* loader = o.AddComponent<LoadToGameplayCtrl>();
        loader->sceneNameToLoad = kGameplaySceneName;
        loader->handleLoadItself = true;
    });
    // Later steps of the menu (rewards, popups) join this flow.
    engine::SceneObject* flow =
        CreateObject("MainMenuFlow", [](engine::SceneObject& o) { o.AddComponent<FlowCtrl>(); });

    engine::SceneObject* canvas = engine::CreateUIObject("MainMenu");
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    ui::AddImage(*ui::Fill("Background", canvas), engine::Color{0.16f, 0.2f, 0.33f, 1.0f});
    auto* content = canvas->AddComponent<MainMenuContentCtrl>();
    // The shop panel shows over this container while its tab is chosen.
    engine::SceneObject* shop = ui::Rect("ShopContent", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {60.0f, 200.0f}, {-60.0f, -220.0f});
    // The path tab holds the path and the Play button with its difficulty
    // tag: the other tabs show none of them.
    engine::SceneObject* pathTab = ui::Fill("PathContent", canvas);
    BuildPath(*pathTab);
    BuildPlayButton(*pathTab);
    BuildLobbyRoadmapBar(*pathTab);
    BuildNoAdsOfferButton(*pathTab);
    engine::SceneObject* leaderboards = BuildLeaderboardsContent(*canvas, *content);
    engine::SceneObject* bar = ui::Rect("Tabs", canvas, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 200.0f});
    ui::AddImage(*bar, engine::Color{0.1f, 0.12f, 0.2f, 1.0f});
    BuildTab(content->shopButtonLeftParent, *bar, "Shop", 0.0f, shop);
    BuildTab(content->chapterPathParent, *bar, "Path", 1.0f / 3.0f, pathTab);
    BuildTab(content->leaderboardsParent, *bar, "Leaderboards", 2.0f / 3.0f, leaderboards);
    // Leaderboards switched off while their tab shows send the menu back to the path.
    canvas->AddComponent<LeaderboardsMainMenuConfigUpdatedCtrl>()->content = content;
    engine::SceneObject* profileButton = BuildTopBar(*canvas, *content);
    BuildChests(*canvas);
    BuildGameLogo(*canvas);
    // The leaderboards cover the path's chests, which they have no room
    // for; the top bar with its avatar and the title stay over them.
    leaderboards->SetAsLastSibling();
    profileButton->parent()->SetAsLastSibling();
    for (engine::SceneObject* child : canvas->children())
        if (child->name() == "Logo") {
            child->SetAsLastSibling();
            break;
        }
    // Landscape: the title and the Play button in the left half, the path
    // in the right one, between the top bar and the tabs.
    auto* shapes = canvas->AddComponent<ScreenShapeLayoutCtrl>();
    for (engine::SceneObject* child : canvas->children()) {
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (child->name() == "Path")
            shapes->Add(*rect, {{0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 260.0f}, {-56.0f, -250.0f}});
        else if (child->name() == "Logo")
            shapes->Add(*rect, {{0.25f, 0.5f}, {0.25f, 0.5f}, {-320.0f, 60.0f}, {320.0f, 200.0f}});
        else if (child->name() == HudElementRegistryConsts::LobbyLevelPlayButton)
            shapes->Add(*rect, {{0.25f, 0.5f}, {0.25f, 0.5f}, {-260.0f, -160.0f}, {260.0f, 0.0f}});
    }
    canvas->SetActive(true);

    engine::SceneObject* panels = engine::CreateUIObject("MainMenuPanels");
    panels->SetActive(false);
    auto* panelCanvas = panels->AddComponent<engine::Canvas>();
    panelCanvas->sortingOrder = 20;
    engine::ReferenceResolution::Apply(*panels->AddComponent<engine::CanvasScaler>());
    BuildSettingsPanel(*panels);
    BuildProfilePanels(*panels);
    BuildChestRevealPanel(*panels);
    BuildRoadmapUnlockPanel(*panels);
    BuildPlayerLivesPanels(*panels);
    BuildConfirmationPopup(*panels);
    BuildNoAdsOfferPanel(*panels);
    BuildInternetConnectionIssuePopup(*panels);
    BuildMainMenuDebugPanels(*panels);
    BuildShopTabPanel(*panels, *content);
    auto* manager = panels->AddComponent<UIManager>();
    manager->UIManagerCanvas = panelCanvas;
    panels->SetActive(true);
    // The flow starts on its first frame, with the hint's button built.
    AddProfileIntroduction(*flow, *profileButton);
    AddRoadmapUnlockFlowItem(*flow);
    AddLeaderboardsIntroduction(*flow, *content->leaderboardsParent.button->sceneObject(),
                                *content->chapterPathParent.button->sceneObject());
    // Server-made popups come last, after the menu's own.
    if (auto* ctrl = flow->GetComponent<FlowCtrl>())
        ctrl->flows.emplace_back(flow->AddComponent<CreativePopupFlowItemCtrl>());
    // The live-ops piggy bank's icon, once the server offers one.
    engine::SceneObject::Create("LiveOpsPiggyBank")->AddComponent<PiggyBankMenuCtrl>();
    // The live-ops lasting offers' icons, while the server offers them.
    engine::SceneObject::Create("LiveOpsLastingOffers")->AddComponent<LastingOffersMenuCtrl>();

    if (MainMenuPathCtrl::IsDebugView()) BuildMainMenuDebugTools();
    if (LiveOpsDebugPanelWanted()) BuildLiveOpsDebugCorner();

    // Hints point at the menu's buttons from above it and its panels.
    BuildFtueOverlay();
    BuildMainMenuDebugSheet();
    BuildInGameDebugConsole();
}

}  // namespace

void RegisterMainMenuScene() { engine::SceneManager::Register(kMainMenuSceneName, BuildMainMenuScene); }

}  // namespace lexiburst::app
