/*
 * Checks how an orthographic camera converts between world, screen and viewport points, where its
 * aspect comes from, which camera counts as the main one, and what the safe area is by default.
 * The expected numbers rest on a 1080 x 1920 screen, which is the size in force when a test
 * starts.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Camera;
using engine::Vector3;
using lexiburst::test::EngineTest;

class CameraTest : public EngineTest {
protected:
    // The size is half the visible height: 5 shows 10 world units from bottom to top.
    Camera* MakeCamera(Vector3 at, float size) {
        auto* object = engine::SceneObject::Create("camera");
        object->transform().localPosition = at;
        auto* camera = object->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }
};

TEST_F(CameraTest, WorldAndScreenPointsConvertBothWays) {
    // A 1080 x 1920 screen seen 10 units high: aspect 0.5625, 192 pixels per unit.
    Camera* camera = MakeCamera({2, 3, -10}, 5);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    const Vector3 screen = camera->WorldToScreenPoint({2, 3, 0});
    EXPECT_FLOAT_EQ(screen.x, 540);
    EXPECT_FLOAT_EQ(screen.y, 960);
    EXPECT_FLOAT_EQ(screen.z, 10);  // distance in front of the camera
    // Half the visible width is 5 * 0.5625 = 2.8125, so this point lies on the right edge, and y =
    // 3 + 5 on the top one. That is the screen's far corner.
    const Vector3 topRight = camera->WorldToScreenPoint({2 + 5 * 0.5625f, 8, 0});
    EXPECT_NEAR(topRight.x, 1080, 1e-3);
    EXPECT_NEAR(topRight.y, 1920, 1e-3);

    // The z passed in is the distance from the camera, so world z is -10 + 10 = 0. Screen y counts
    // up from the bottom edge, which lies at world y 3 - 5 = -2.
    const Vector3 world = camera->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(world.x, 2 - 5 * 0.5625f, 1e-4);
    EXPECT_NEAR(world.y, -2, 1e-4);
    EXPECT_NEAR(world.z, 0, 1e-4);
    const Vector3 viewport = camera->WorldToViewportPoint({2, 8, 0});
    EXPECT_FLOAT_EQ(viewport.x, 0.5f);
    EXPECT_FLOAT_EQ(viewport.y, 1.0f);
}

TEST_F(CameraTest, ViewportBoundsFollowSizeAndAspect) {
    Camera* camera = MakeCamera({1, -1, -10}, 5);
    // A set aspect takes the place of the screen's: 10 units high times 0.5 gives a width of 5.
    camera->SetAspect(0.5f);
    const auto bounds = camera->viewportBounds();
    EXPECT_EQ(bounds.center, (Vector3{1, -1, 0}));
    EXPECT_EQ(bounds.size(), (Vector3{5, 10, 0}));
    camera->ResetAspect();
    engine::Screen::width = 1000;
    engine::Screen::height = 1000;
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // The screen size is static, so it has to be put back after the change above.
    engine::Screen::Reset();
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    Camera* plain = MakeCamera({}, 5);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* tagged = MakeCamera({}, 5);
    tagged->sceneObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // A disabled camera drops out of this list as well, not just out of the search for the main
    // one.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{plain}));
}

TEST_F(CameraTest, TheSafeAreaIsTheScreenUnlessSet) {
    EXPECT_EQ(engine::SafeArea::Get(), (engine::Rect{0, 0, 1080, 1920}));
    engine::SafeArea::Set({0, 80, 1080, 1760});
    EXPECT_EQ(engine::SafeArea::Get(), (engine::Rect{0, 80, 1080, 1760}));
}

}  // namespace
