#include "app/boot_scene.h"

#include <cstdint>
#include <optional>
#include <random>

#include "app/desktop_dummy_ad_filler.h"
#include "app/desktop_support_desk.h"
#include "app/gameplay_scene.h"
#include "app/main_menu_scene.h"
#include "app/scene_object_builder.h"
#include "app/splash_scene.h"
#include "app/ui_building.h"
#include "debug/console/in_game_log.h"
#include "app/visual_database_holder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "leaderboards_shop/shop/game/shop_ctrl.h"
#include "foundation/activity/tickable_communicator_ctrl.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/scenes/load_scene_ctrl.h"
#include "foundation/scenes/scene_loading_elements_manager.h"
#include "foundation/scenes/scene_loading_manager.h"
#include "foundation/scenes/scene_loading_screen_ctrl.h"
#include "foundation/start_up/app_start_ctrl.h"
#include "foundation/start_up/bootstrap_ctrl.h"
#include "host_bridge/host/game_remote_config_data_ctrl.h"
#include "host_bridge/host/game_settings_remote_config_data_ctrl.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/host_services.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"
#include "host_bridge/host/mechanics_remote_config_data_ctrl.h"
#include "host_bridge/host/meta_remote_config_data_ctrl.h"
#include "host_bridge/host/remote_config_data_manager.h"
#include "meta/levels/chapter_remote_config_data_ctrl.h"
#include "meta/lives/local_notifications_ctrl.h"
#include "meta/lives/player_activity_check_ctrl.h"
#include "presentation/audio/audio_layout.h"
#include "sdk/ads/core/ad_blocker.h"
#include "sdk/core/debug_tools/debug_tools_view.h"
#include "sdk/engagement/flow/reskin/skin_resource_locator.h"

namespace lexiburst::app {

namespace {

class BootSceneCtrl : public engine::Behaviour {
public:
    void Start() override {
        engine::Log::Info("[Boot] Boot scene loaded");
        // The library's debug panel answers its shortcut only in debug mode.
        bfn::DebugToolsContext::Init([] { return IsDebugModeEnabledQry::Execute(); });
    }
};

// What outlives the boot scene: the frame events the saves hang on, the
// scene loading canvas and the audio manager.
// Over every scene and popup: while a full-screen ad opens, its one
// full-screen button takes every press.
constexpr int kAdBlockerSortingOrder = 200;

void BuildAdBlockerOverlay() {
    engine::SceneObject* canvas = engine::CreateUIObject("AdBlockerCanvas");
    engine::SceneManager::DontDestroyOnLoad(canvas);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kAdBlockerSortingOrder;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    engine::SceneObject* cover = ui::Fill("AdBlockerButton", canvas);
    // Clear, but it still takes the press.
    ui::AddImage(*cover, engine::Color{0.0f, 0.0f, 0.0f, 0.0f})->raycastTarget = true;
    auto* blocker = canvas->AddComponent<bfn::AdBlocker>();
    blocker->button = cover->AddComponent<engine::Button>();
    cover->SetActive(false);
}

void BuildPersistentServices() {
    BuildAdBlockerOverlay();
    CreateObject("DesktopDummyAdFiller", [](engine::SceneObject& o) {
        o.AddComponent<DesktopDummyAdFiller>();
        engine::SceneManager::DontDestroyOnLoad(&o);
    });
    AudioLayout::CreateAudioManager();
    CreateObject("EngineEventManager", [](engine::SceneObject& o) {
        o.AddComponent<EngineEventManager>()->dontDestroyOnLoad = true;
    });
    CreateObject("SceneLoadingCanvas", [](engine::SceneObject& o) {
        auto* manager = o.AddComponent<SceneLoadingManager>();
        manager->minLoadingTime = 0.5f;
        manager->loadingFadeTime = 0.25f;
        o.AddComponent<SceneLoadingElementsManager>();
        engine::SceneObject* screen = engine::SceneObject::Create("LoadingScreen", &o);
        auto* group = screen->AddComponent<engine::CanvasGroup>();
        group->alpha = 0.0f;
        screen->SetActive(false);
        o.AddComponent<SceneLoadingScreenCtrl>()->canvasGroup = group;
    });
}

// One config controller under the manager; offline each takes the host's
// current record, which starts as the packaged remote configuration.
template <typename Ctrl>
void AddConfigCtrl(RemoteConfigDataManager& manager, const char* name, engine::SceneObject& parent) {
    CreateObject(name, [&manager](engine::SceneObject& o) {
        auto* ctrl = o.AddComponent<Ctrl>();
        ctrl->useHostCachedWhenOffline = true;
        manager.remoteConfigDataCtrls.emplace_back(ctrl);
    }, &parent);
}

// The SDK host and what hangs on it; all of it outlives the boot scene. The
// host services start bring-up in their first frame.
void BuildHost() {
    CreateObject("HostBuilder", [](engine::SceneObject& o) { o.AddComponent<HostBuilder>(); });
    CreateObject("HostServices", [](engine::SceneObject& o) { o.AddComponent<HostServices>(); });
    // Listening before the first game settings record can arrive, and for
    // the whole run, so every record reschedules the reminders.
    CreateObject("LocalNotificationsCtrl", [](engine::SceneObject& o) {
        o.AddComponent<LocalNotificationsCtrl>();
        engine::SceneManager::DontDestroyOnLoad(&o);
    });
    CreateObject("RemoteConfigDataManager", [](engine::SceneObject& o) {
        auto* manager = o.AddComponent<RemoteConfigDataManager>();
        AddConfigCtrl<GameRemoteConfigDataCtrl>(*manager, "GameRemoteConfigDataCtrl", o);
        AddConfigCtrl<GameSettingsRemoteConfigDataCtrl>(*manager, "GameSettingsRemoteConfigDataCtrl", o);
        AddConfigCtrl<MetaRemoteConfigDataCtrl>(*manager, "MetaRemoteConfigDataCtrl", o);
        AddConfigCtrl<MechanicsRemoteConfigDataCtrl>(*manager, "MechanicsRemoteConfigDataCtrl", o);
        AddConfigCtrl<ChapterRemoteConfigDataCtrl>(*manager, "ChapterRemoteConfigDataCtrl", o);
        // The periods are checked once every config is in force, so the
        // restored features read their saves with their settings; the tick
        // checks again every minute from then on.
        engine::Ref<PlayerActivityCheckCtrl> activity = o.AddComponent<PlayerActivityCheckCtrl>();
        manager->InitialisationStepsComplete.Add([activity] {
            if (auto* check = activity.Get()) check->TriggerCheck();
        });
    });
    // The game's shop hears the host come up here and keeps its catalogue
    // for every later scene.
    CreateObject("ShopCtrl", [](engine::SceneObject& o) {
        auto* shop = o.AddComponent<ShopCtrl>();
        shop->dontDestroyOnLoad = true;
    });
    CreateObject("TickableCommunicator", [](engine::SceneObject& o) {
        o.AddComponent<TickableCommunicatorCtrl>();
        engine::SceneManager::DontDestroyOnLoad(&o);
    });
}

void BuildBootScene(std::optional<std::int32_t> seedOverride) {
    // The engine's shared generator starts from the same state every run; a
    // first launch draws its stored seed from it, so it must differ from
    // device to device.
    engine::Random::InitState(static_cast<std::int32_t>(std::random_device{}()));
    // Before the splash screen asks for anything by address.
    bfn::flow::SkinResourceLocatorInitializer::AddSkinResourceLocator();
    BuildPersistentServices();
    BuildHost();
    AddVisualDatabaseHolder();
    CreateObject("Boot", [seedOverride](engine::SceneObject& o) {
        o.AddComponent<BootSceneCtrl>();
        auto* start = o.AddComponent<AppStartCtrl>();
        if (seedOverride) {
            start->overrideRandomSeed = true;
            start->seed = *seedOverride;
        }
        auto* loader = o.AddComponent<LoadSceneCtrl>();
        loader->sceneNameToLoad = kSplashSceneName;
        o.AddComponent<BootstrapCtrl>()->loadSceneCtrl = loader;
    });
}

}  // namespace

void RegisterScenes(std::optional<std::int32_t> seedOverride) {
    // From the first line on, so the in-game console can show the start-up.
    InGameLog::Install();
    // Before the host is built: the support desk loads its template then.
    RegisterDesktopSupportDesk();
    engine::SceneManager::Register(kBootSceneName,
                                   [seedOverride](engine::Scene&) { BuildBootScene(seedOverride); });
    RegisterSplashScene();
    RegisterGameplayScene();
    RegisterMainMenuScene();
    // Scripted checks follow the player from scene to scene by this line.
    engine::SceneManager::sceneLoaded.Add(
        [](engine::Scene& scene) { engine::Log::Info("[App] Scene loaded: " + scene.name()); });
}

}  // namespace lexiburst::app
