/*
 * Runs the splash screen against two empty registered scenes and checks which one it opens,
 * depending on the tutorial flag. Each test sets that flag before it builds the splash, because
 * activating the splash object starts the flow. A subscription to sceneLoaded collects the names
 * of opened scenes, and the tests that wait for a scene step frames until that list is no longer
 * empty.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/scenes/load_scene_ctrl.h"
#include "foundation/start_up/game_state.h"
#include "foundation/start_up/initialisation_ctrl.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "meta/startup/splash_screen_ctrl.h"
#include "presentation/coin_fly/coin_fly_effect_config.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "tests/engine/tasks_test_fixture.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

// A splash with no steps to run, whose loaders open two empty scenes of the
// menu's and the gameplay's names.
class SplashScreenTest : public test::TasksTest {
protected:
    void SetUp() override {
        for (const char* name : {"Lexiburst-MainMenu", "Lexiburst-Gameplay2D"})
            engine::SceneManager::Register(name, [](engine::Scene&) {});
        loadedToken = engine::SceneManager::sceneLoaded.Add([this](engine::Scene& scene) { loaded.push_back(scene.name()); });
    }
    void MakeSplash(std::shared_ptr<CoinFlyEffectConfig> coinFly = nullptr) {
        auto* object = engine::SceneObject::Create("Splash");
        // Kept inactive while the fields are filled in, so that the splash wakes at
        // SetActive(true) below with its loaders and config in place.
        object->SetActive(false);
        auto* splash = object->AddComponent<SplashScreenCtrl>();
        splash->coinFlyEffectConfig = std::move(coinFly);
        splash->initialisationControl = object->AddComponent<InitialisationCtrl>();
        splash->loadSceneMainMenu = Loader(*object, "Lexiburst-MainMenu");
        splash->loadSceneGameplay = Loader(*object, "Lexiburst-Gameplay2D");
        object->SetActive(true);
    }
    static LoadSceneCtrl* Loader(engine::SceneObject& object, const char* scene) {
        auto* loader = object.AddComponent<LoadSceneCtrl>();
        loader->sceneNameToLoad = scene;
        loader->handleLoadItself = true;
        return loader;
    }

    std::vector<std::string> loaded;
    // Members are destroyed in reverse order, so the subscription goes before the list that its
    // callback appends to.
    engine::Subscription loadedToken;
};

TEST_F(SplashScreenTest, AFirstStartLoadsTheTutorialAndThenTheGameplayScene) {
    TutorialState::SetHasCompletedTutorial(false);
    MakeSplash();
    // The tutorial's config is read off the main thread, on its own pace.
    ASSERT_TRUE(StepUntilWithin([this] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"Lexiburst-Gameplay2D"});
    EXPECT_EQ(GameState::GetGameMode(), GameMode::Tutorial);
    // The flag was false before MakeSplash(), so this start has set it on the way to gameplay.
    EXPECT_TRUE(TutorialState::HasCompletedTutorial());
}

TEST_F(SplashScreenTest, ALaterStartLoadsTheMainMenu) {
    TutorialState::SetHasCompletedTutorial(true);
    MakeSplash();
    // A count of frames is enough as a limit here, since this path does not wait for the
    // tutorial's config.
    ASSERT_TRUE(StepUntil([this] { return !loaded.empty(); }, 60));
    EXPECT_EQ(loaded, std::vector<std::string>{"Lexiburst-MainMenu"});
}

TEST_F(SplashScreenTest, ItHandsItsCoinFlyLookToTheServiceWhenCreated) {
    TutorialState::SetHasCompletedTutorial(true);
    auto look = std::make_shared<CoinFlyEffectConfig>();
    MakeSplash(look);
    // No frame has been stepped, so the hand-over must happen while MakeSplash() runs. Pointers
    // are compared: the service has to hold this very config, not an equal one.
    EXPECT_EQ(CoinFlyService::ConfiguredConfig(), look);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(SplashScreenTest, WithoutACoinFlyLookItSaysSoAndGoesOn) {
    TutorialState::SetHasCompletedTutorial(true);
    MakeSplash();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[SplashScreenCtrl] CoinFlyEffectConfig is not assigned."));
    // The missing config must not stop the flow, so a scene still has to open after the error.
    ASSERT_TRUE(StepUntil([this] { return !loaded.empty(); }, 60));
}

}  // namespace
}  // namespace lexiburst
