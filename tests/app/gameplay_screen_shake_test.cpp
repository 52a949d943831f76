#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot_scene.h"
#include "app/script_verbs.h"
#include "board/events/game_events.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input_script.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "presentation/vfx/screen_shake_camera_broadcast_ctrl.h"
#include "presentation/vfx/screen_shake_camera_listener_ctrl.h"
#include "presentation/vfx/vfx_events.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "tests/app/start_script.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::ScreenShakeCameraBroadcastCtrl;
using lexiburst::ScreenShakeCameraListenerCtrl;
using lexiburst::test::EngineTest;

// The whole game from boot: a long scripted trace shakes the camera's rig
// while the finger is held; the played word crumbles with a small shake per
// letter, and the rig is back at rest after.

class GameplayScreenShake : public EngineTest {};

TEST_F(GameplayScreenShake, ALongTraceShakesTheCameraRigAndReleaseLeavesItAtRest) {
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    lexiburst::app::RegisterScenes(7);
    // The game's own script verbs; nothing draws here.
    lexiburst::app::RegisterScriptVerbs([](const std::string&) { return std::string(); });
    // A first start would play the tutorial: this one plays the first level.
    lexiburst::TutorialState::SetHasCompletedTutorial(true);
    engine::SceneManager::LoadScene(lexiburst::app::kBootSceneName);
    ASSERT_EQ(lexiburst::test::LoadScriptPastTheStart(lexiburst::test::TestEnvironment::SourceDir() /
                                                      "tests/app/play-clarinet.script"),
              "");
    ASSERT_TRUE(StepUntil([] { return ScreenShakeCameraBroadcastCtrl::Instance() != nullptr; }, 20000));
    auto* shake = ScreenShakeCameraBroadcastCtrl::Instance();
    EXPECT_EQ(shake->screenShakeIntensityContainers.size(), 4u) << "one authored shake per intensity";
    ASSERT_TRUE(shake->defaultScreenShakeData);
    EXPECT_FLOAT_EQ(shake->DataFor(lexiburst::ScreenShakeIntensity::Low)->ScreenShakeData.duration, 0.25f);

    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    engine::SceneObject* rig = camera->sceneObject()->parent();
    ASSERT_TRUE(rig);
    auto* listener = rig->GetComponent<ScreenShakeCameraListenerCtrl>();
    ASSERT_TRUE(listener);

    // The frames of the requests, and of the release that plays the word.
    std::vector<int> requests;
    int offsets = 0, playedFrame = -1;
    bool played = false;
    engine::Subscription a = lexiburst::VfxEvents::TriggerCameraShakeScreenIntensity.Add(
        [&](auto) { requests.push_back(engine::Time::frameCount); });
    engine::Subscription b = lexiburst::VfxEvents::CameraScreenShake.Add([&](auto) { ++offsets; });
    engine::Subscription c = lexiburst::GameEvents::PlayedWordStarted.Add([&](const auto&) {
        played = true;
        playedFrame = engine::Time::frameCount;
    });
    bool shookWhileHeld = false;
    ASSERT_TRUE(StepUntil([&] {
        if (!played) shookWhileHeld = shookWhileHeld || rig->transform().position() != listener->startPosition();
        return engine::InputScript::IsFinished();
    }, 20000));
    EXPECT_EQ(engine::InputScript::RunError(), "");
    const auto whileHeld = std::count_if(requests.begin(), requests.end(), [&](int f) { return f < playedFrame; });
    EXPECT_EQ(whileHeld, 3) << "the sixth, seventh and eighth letters climb to shaking rungs";
    EXPECT_GT(offsets, 0);
    EXPECT_TRUE(shookWhileHeld);
    StepFrames(90);
    ASSERT_TRUE(played);
    EXPECT_EQ(requests.size() - static_cast<std::size_t>(whileHeld), 8u) << "one small shake per letter of the played word";
    EXPECT_EQ(rig->transform().position(), listener->startPosition());
}

}  // namespace
