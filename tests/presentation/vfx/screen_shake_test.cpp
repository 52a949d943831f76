/*
 * Checks camera shake, HUD shake and camera punch by raising VfxEvents and stepping the tweens
 * they start. A broadcaster turns a request into tweens and publishes offsets on
 * CameraScreenShake; the rig's listener adds them to its resting position, and the fixture records
 * the same offsets for comparison. Rest values matter throughout, so the fixture places the rig
 * and sizes the camera before it adds the components that rely on them. The parameterised tests at
 * the end look at the trigger component alone and count which events it raises.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/rect_transform.h"
#include "presentation/board_layout/gameplay_camera_manager.h"
#include "presentation/vfx/screen_shake_broadcast_ctrl.h"
#include "presentation/vfx/screen_shake_camera_broadcast_ctrl.h"
#include "presentation/vfx/screen_shake_camera_listener_ctrl.h"
#include "presentation/vfx/screen_shake_rect_transform_listener_ctrl.h"
#include "presentation/vfx/trigger_screen_shake_camera_ctrl.h"
#include "presentation/vfx/vfx_events.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

std::shared_ptr<ScreenShakeDataObject> ShakeAsset(float strength, float duration = 0.5f) {
    auto asset = std::make_shared<ScreenShakeDataObject>();
    // Equal bounds fix the strength, which gives tests a known limit for the offsets.
    asset->ScreenShakeData.strengthMin = asset->ScreenShakeData.strengthMax = strength;
    asset->ScreenShakeData.duration = duration;
    return asset;
}

class ScreenShakeTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto* cameraObject = SceneObject::Create("GameplayCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        cameraObject->AddComponent<GameplayCameraManager>();
        rig = SceneObject::Create("CameraRig");
        // Away from the origin, so that returning to zero instead of to the resting position would
        // fail the tests.
        rig->transform().localPosition = {1, 2, -10};
        listener = rig->AddComponent<ScreenShakeCameraListenerCtrl>();
        broadcaster = SceneObject::Create("CameraShake")->AddComponent<ScreenShakeCameraBroadcastCtrl>();
        broadcaster->defaultScreenShakeData = ShakeAsset(0.3f);
        offsets = VfxEvents::CameraScreenShake.Add([this](Vector2 offset) { published.push_back(offset); });
    }
    void TearDown() override {
        // Tests here may stop scaled time, so it is set running again for whatever follows.
        engine::Time::timeScale = 1.0f;
        // The recorder captures this, so its subscription ends while the fixture is still whole.
        offsets.Reset();
        EngineTest::TearDown();
    }

    Vector3 rigPosition() const { return rig->transform().position(); }

    engine::Camera* camera = nullptr;
    SceneObject* rig = nullptr;
    ScreenShakeCameraListenerCtrl* listener = nullptr;
    ScreenShakeCameraBroadcastCtrl* broadcaster = nullptr;
    std::vector<Vector2> published;
    engine::Subscription offsets;
};

TEST_F(ScreenShakeTest, ASecondShakeInTheSameFrameCancelsTheFirst) {
    // The strengths lie far apart on purpose: offsets from a surviving first shake could reach
    // 100, well beyond the 0.5 allowed below.
    auto strong = ScreenShakeInstance::From(ShakeAsset(100.0f)->ScreenShakeData);
    auto gentle = ScreenShakeInstance::From(ShakeAsset(0.5f)->ScreenShakeData);
    VfxEvents::TriggerCameraShakeScreenData.Raise(&strong);
    VfxEvents::TriggerCameraShakeScreenData.Raise(&gentle);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    // Drops whatever was published while the two requests were raised, so only offsets from
    // stepped frames are judged.
    published.clear();
    bool moved = false;
    for (int frame = 0; frame < 10; ++frame) {
        StepFrame();
        ASSERT_FALSE(published.empty());
        const Vector2 last = published.back();
        EXPECT_LE(std::abs(last.x), 0.5f + 1e-4f);
        EXPECT_LE(std::abs(last.y), 0.5f + 1e-4f);
        // The rig stands at rest plus the latest offset, not at a running sum. An offset of (0.3,
        // -0.1) puts it at (1.3, 1.9), with z unchanged.
        EXPECT_EQ(rigPosition(), (Vector3{1 + last.x, 2 + last.y, -10}));
        moved = moved || last.x != 0.0f || last.y != 0.0f;
    }
    // Without this, a shake that published nothing but zeros would pass every bound above.
    EXPECT_TRUE(moved);
}

TEST_F(ScreenShakeTest, AShakeEndsWithAZeroOffsetAndTheRigAtRest) {
    VfxEvents::TriggerCameraShakeScreenIntensity.Raise(ScreenShakeIntensity::Low);
    StepFrames(5);
    EXPECT_NE(rigPosition(), (Vector3{1, 2, -10}));
    ASSERT_TRUE(StepUntil([] { return engine::Tweens::ActiveCount() == 0; }, 120));
    ASSERT_FALSE(published.empty());
    // The final offset has to be exactly zero, because the listener adds it to the rest position
    // and any remainder would leave the rig displaced.
    EXPECT_EQ(published.back(), (Vector2{0, 0}));
    EXPECT_EQ(rigPosition(), (Vector3{1, 2, -10}));
}

TEST_F(ScreenShakeTest, APausedGameHoldsTheCameraShakeButNotTheUiShake) {
    auto* panel = SceneObject::Create("Hud");
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // Set before the listener is added, since the listener takes the position it finds as its
    // rest.
    rect->SetAnchoredPosition({10, 20});
    auto* uiListener = panel->AddComponent<ScreenShakeRectTransformListenerCtrl>();
    auto* uiShake = SceneObject::Create("UiShake")->AddComponent<ScreenShakeBroadcastCtrl>();
    EXPECT_EQ(uiListener->startPosition(), (Vector2{10, 20}));

    engine::Time::timeScale = 0.0f;
    VfxEvents::TriggerCameraShakeScreenIntensity.Raise(ScreenShakeIntensity::High);
    uiShake->Shake(3.0f, 20);
    StepFrames(6);
    EXPECT_EQ(rigPosition(), (Vector3{1, 2, -10}));
    EXPECT_NE(rect->anchoredPosition(), (Vector2{10, 20}));
    // The HUD shake runs to its end and returns to rest while scaled time stands still, and the
    // camera has not moved even then.
    ASSERT_TRUE(StepUntil([&] { return rect->anchoredPosition() == Vector2{10, 20}; }, 120));
    EXPECT_EQ(rigPosition(), (Vector3{1, 2, -10}));
}

TEST_F(ScreenShakeTest, AUiShakeRequestShakesTheHud) {
    auto* panel = SceneObject::Create("Hud");
    auto* rect = panel->AddComponent<engine::RectTransform>();
    panel->AddComponent<ScreenShakeRectTransformListenerCtrl>();
    SceneObject::Create("UiShake")->AddComponent<ScreenShakeBroadcastCtrl>();
    // Goes through the event rather than calling Shake, so it covers the broadcaster's
    // subscription. The panel was never placed, so its rest is (0, 0).
    VfxEvents::RectTransformShakeScreen.Raise(5.0f, 20);
    StepFrames(3);
    EXPECT_NE(rect->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(ScreenShakeTest, AZeroDurationPunchLastsTheFloorWithItsBackTime) {
    CameraPunchData punch;
    punch.duration = 0.0f;
    punch.elasticity = 0.45f;
    // ShapeOf works from the punch data and a resting size alone, so the numbers can be checked
    // without starting a tween. The zero duration is raised to 0.01 s, and the back time comes on
    // top of it: 0.01 + 0.00379 s in all. The overshoot is 0.6 + 0.8 * 0.45 = 0.96.
    const auto shape = ScreenShakeCameraBroadcastCtrl::ShapeOf(punch, 5.0f);
    EXPECT_FLOAT_EQ(shape.duration, 0.01f);
    EXPECT_FLOAT_EQ(shape.backTime, 0.01f * 0.379f);
    EXPECT_FLOAT_EQ(shape.zoomInTime, 0.01f);
    EXPECT_FLOAT_EQ(shape.overshoot, 0.6f + 0.8f * 0.45f);

    punch.elasticity = 7.0f;  // clamped to 1
    // Both expected back times fit a share of 0.28 + 0.22 * elasticity: 0.379 at 0.45, and 0.5 at
    // the limit of 1. Unclamped, 7 would give 1.82.
    EXPECT_FLOAT_EQ(ScreenShakeCameraBroadcastCtrl::ShapeOf(punch, 5.0f).backTime, 0.01f * 0.5f);

    // Raised with the elasticity still at 7, so zoom and return last about 0.015 s together. After
    // two frames the size is back and no tween is left.
    VfxEvents::TriggerCameraPunch.Raise(&punch);
    StepFrames(2);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(ScreenShakeTest, APunchStopsAtTheZoomFloorAndReturnsToRest) {
    CameraPunchData punch;
    punch.duration = 0.5f;
    punch.zoomAmount = 10.0f;
    // Zooming by 10 from a resting size of 5 would go below zero, so the size stops at 0.01.
    EXPECT_FLOAT_EQ(ScreenShakeCameraBroadcastCtrl::ShapeOf(punch, 5.0f).zoomedSize, 0.01f);
    VfxEvents::TriggerCameraPunch.Raise(&punch);
    float smallest = camera->orthographicSize;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrame();
        // The lowest size may last a single frame, so it is tracked on each one rather than read
        // at a chosen moment.
        smallest = std::min(smallest, camera->orthographicSize);
    }
    EXPECT_GE(smallest, 0.01f);
    // Shows that the zoom really came close to the floor; the check above would also hold if the
    // camera had never zoomed.
    EXPECT_LT(smallest, 0.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

TEST_F(ScreenShakeTest, ANewRequestPutsTheZoomBackFirst) {
    CameraPunchData punch;
    punch.duration = 1.0f;
    VfxEvents::TriggerCameraPunch.Raise(&punch);
    StepFrames(10);
    EXPECT_LT(camera->orthographicSize, 5.0f);
    VfxEvents::TriggerCameraShakeScreenIntensity.Raise(ScreenShakeIntensity::Low);
    // No frame is stepped after the request, so the size has to be restored inside the raise and
    // not by a tween running back.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    broadcaster->ResetEffects();
    EXPECT_EQ(published.back(), (Vector2{0, 0}));
}

TEST_F(ScreenShakeTest, NoCameraMeansNoPunch) {
    // The GameplayCameraManager sits on the same object, so both go. With nothing to zoom, a punch
    // must start no tween.
    engine::Destroy(camera->sceneObject());
    StepFrame();
    CameraPunchData punch;
    VfxEvents::TriggerCameraPunch.Raise(&punch);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(ScreenShakeTest, IntensityUsesTheLastMatchingContainerElseTheDefault) {
    auto early = ShakeAsset(1.0f);
    auto late = ShakeAsset(2.0f);
    auto other = ShakeAsset(3.0f);
    // High is listed on both sides of Low, so a search that stopped at the first match would
    // return early instead of late. Mega is left out to reach the default.
    broadcaster->screenShakeIntensityContainers = {
        {ScreenShakeIntensity::High, early}, {ScreenShakeIntensity::Low, other}, {ScreenShakeIntensity::High, late}};
    EXPECT_EQ(broadcaster->DataFor(ScreenShakeIntensity::High), late);
    EXPECT_EQ(broadcaster->DataFor(ScreenShakeIntensity::Low), other);
    EXPECT_EQ(broadcaster->DataFor(ScreenShakeIntensity::Mega), broadcaster->defaultScreenShakeData);
}

TEST_F(ScreenShakeTest, BoardPositioningMovesTheRestAndTheRestingSize) {
    EXPECT_EQ(broadcaster->restingOrthoSize(), 5.0f);
    rig->transform().localPosition = {4, 4, -10};
    camera->orthographicSize = 7.0f;
    // Moving the rig or resizing the camera does not change the rest by itself; this event makes
    // both components take the current values. The offset raised below is then added to (4, 4),
    // giving (4.5, 3.5), and not to the old (1, 2).
    GameEvents::BoardPositioningCompleted.Raise();
    EXPECT_EQ(listener->startPosition(), (Vector3{4, 4, -10}));
    EXPECT_EQ(broadcaster->restingOrthoSize(), 7.0f);
    VfxEvents::CameraScreenShake.Raise({0.5f, -0.5f});
    EXPECT_EQ(rigPosition(), (Vector3{4.5f, 3.5f, -10}));
}

TEST(ScreenShakeInstanceTest, EqualVibratoBoundsGiveThatVibratoAndStrengthStaysInRange) {
    ScreenShakeData data;
    data.vibratoMin = data.vibratoMax = 12;
    data.strengthMin = 0.25f;
    data.strengthMax = 0.5f;
    // The strength is drawn anew for each instance, so many draws are checked; a single one could
    // fall within range by luck.
    for (int i = 0; i < 50; ++i) {
        const auto instance = ScreenShakeInstance::From(data);
        // A range from 12 to 12 would be empty if its upper bound were excluded, so equal bounds
        // have to yield the value itself.
        EXPECT_EQ(instance.vibrato, 12);
        EXPECT_GE(instance.strength, 0.25f);
        EXPECT_LE(instance.strength, 0.5f);
    }
}

struct TriggerCase {
    std::string name;
    TriggerScreenShakeCameraCtrl::TriggerMode mode;
    bool withAssets;
    int data, intensity, punch;  // raises expected of each event
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TriggerScreenShakeCameraTest : public test::EngineTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerScreenShakeCameraTest, RaisesTheEventOfItsMode) {
    int data = 0, intensity = 0, punch = 0;
    // All three events are watched whatever the mode, so a raise on the wrong one fails the test
    // just as a missing one does.
    auto a = VfxEvents::TriggerCameraShakeScreenData.Add([&](const ScreenShakeInstance* i) {
        EXPECT_NE(i, nullptr);
        ++data;
    });
    auto b = VfxEvents::TriggerCameraShakeScreenIntensity.Add([&](ScreenShakeIntensity i) {
        EXPECT_EQ(i, ScreenShakeIntensity::Mega);
        ++intensity;
    });
    auto c = VfxEvents::TriggerCameraPunch.Add([&](const CameraPunchData* p) {
        EXPECT_NE(p, nullptr);
        ++punch;
    });
    auto* trigger = SceneObject::Create("Trigger")->AddComponent<TriggerScreenShakeCameraCtrl>();
    trigger->triggerMode = GetParam().mode;
    trigger->intensity = ScreenShakeIntensity::Mega;
    // The two branches touch different fields: the shake asset is unset on a new component and has
    // to be supplied, while punch data is there from the start and has to be removed to make it
    // missing.
    if (GetParam().withAssets) {
        trigger->screenShakeData = ShakeAsset(0.2f);
    } else {
        trigger->punchData.reset();
    }
    trigger->TriggerConfiguredEffect();
    EXPECT_EQ(data, GetParam().data);
    EXPECT_EQ(intensity, GetParam().intensity);
    EXPECT_EQ(punch, GetParam().punch);
}

using Mode = TriggerScreenShakeCameraCtrl::TriggerMode;
// The last argument turns each case name into a test name suffix, so the names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, TriggerScreenShakeCameraTest,
                         ::testing::Values(TriggerCase{"ShakeData", Mode::ShakeData, true, 1, 0, 0},
                                           TriggerCase{"ShakeDataMissing", Mode::ShakeData, false, 0, 0, 0},
                                           TriggerCase{"ShakeIntensity", Mode::ShakeIntensity, true, 0, 1, 0},
                                           TriggerCase{"Punch", Mode::Punch, true, 0, 0, 1},
                                           TriggerCase{"PunchMissing", Mode::Punch, false, 0, 0, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lexiburst
