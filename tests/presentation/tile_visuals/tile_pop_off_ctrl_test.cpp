/*
 * Checks the flight of a tile popped off the board: its random launch, the pull of gravity, the
 * scale tween and the single completion. A seeded generator makes the launch repeatable, and a
 * fixed frame time lets positions be computed by hand. Popping off runs one movement step within
 * the call, so the time of the frame before it matters and step counts are one higher than the
 * frames stepped afterwards.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"
#include "presentation/tile_visuals/tile_pop_off_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

constexpr float Frame = 1.0f / 60.0f;

class TilePopOffTest : public test::EngineTest {
protected:
    void SetUp() override {
        // Without a frame behind it the step inside the call would have no time to move by, and
        // the expected first positions would be wrong.
        StepFrame(Frame);  // a frame time for the first movement step
        tileObject = engine::SceneObject::Create("Tile");
        display = engine::SceneObject::Create("Display", tileObject);
        popOff = tileObject->AddComponent<TilePopOffCtrl>();
        popOff->moveRoot = tileObject;
        // Movement and scaling use different objects: the tile travels while its child shrinks.
        popOff->scaleRoot = display;
        // The component keeps a pointer to the fixture's generator, which therefore has to live as
        // long as the tile is in use.
        popOff->randomGenerator = &random;
        completed = popOff->onComplete.Add([this] { ++completions; });
    }

    engine::RandomGenerator random{1234};
    engine::SceneObject* tileObject = nullptr;
    engine::SceneObject* display = nullptr;
    TilePopOffCtrl* popOff = nullptr;
    engine::Subscription completed;
    int completions = 0;
};

TEST_F(TilePopOffTest, WithoutAMoveRootItCompletesAtOnceAndNothingMoves) {
    popOff->moveRoot = nullptr;
    tileObject->transform().localPosition = {1, 2, 0};
    popOff->PopOff();
    // Checked before any frame is stepped, so the completion must come from within the call; the
    // later check shows it is not repeated.
    EXPECT_EQ(completions, 1);
    StepFrames(10);
    EXPECT_EQ(tileObject->transform().position(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(completions, 1);
}

// The draws, in order: z lift, offset x, offset y, speed, spin. From a tile
// at z = 2 the launch aims at (x + rx, y + ry, 0).
TEST_F(TilePopOffTest, TheLaunchTakesItsDrawsInOrder) {
    popOff->zOffset = -1.0f;
    popOff->zRange = {-0.5f, 0.5f};
    popOff->startDirectionOffsetMin = {-2.0f, 1.0f};
    popOff->startDirectionOffsetMax = {2.0f, 3.0f};
    popOff->speedRange = {3.0f, 5.0f};
    popOff->torqueRange = {90.0f, 270.0f};
    popOff->lifetime = 10.0f;
    tileObject->transform().localPosition = {1, 2, 2};

    // The same seed yields the same numbers only when they are drawn in the same order, so
    // swapping two draws in the component breaks this test.
    engine::RandomGenerator expected{1234};
    const float lift = expected.Range(-0.5f, 0.5f);
    const float rx = expected.Range(-2.0f, 2.0f);
    const float ry = expected.Range(1.0f, 3.0f);
    const float speed = expected.Range(3.0f, 5.0f);
    const float spin = expected.Range(90.0f, 270.0f);
    // The tile starts at z = 2 and aims at z = 0, hence the -2. Depth counts when the direction is
    // normalized but is then left out of the velocity, so the speed across the board is lower than
    // the one drawn.
    const engine::Vector3 direction = engine::Vector3{rx, ry, -2.0f}.normalized();

    engine::Physics2D::gravity = {0.0f, 0.0f};  // the launch alone
    popOff->PopOff();
    EXPECT_NEAR(popOff->velocity().x, direction.x * speed, 1e-5f);
    EXPECT_NEAR(popOff->velocity().y, direction.y * speed, 1e-5f);
    EXPECT_EQ(popOff->velocity().z, 0.0f);
    EXPECT_FLOAT_EQ(popOff->rotationVelocity(), spin);
    // One movement step has run with the frame's time.
    const engine::Vector3 at = tileObject->transform().position();
    // Depth is set once at launch, to 2 - 1 plus the drawn lift, and does not change with the
    // movement step.
    EXPECT_NEAR(at.z, 2.0f - 1.0f + lift, 1e-5f);
    EXPECT_NEAR(at.x, 1.0f + direction.x * speed * Frame, 1e-5f);
    EXPECT_NEAR(at.y, 2.0f + direction.y * speed * Frame, 1e-5f);
    EXPECT_NEAR(tileObject->transform().eulerAngles().z, spin * Frame, 1e-3f) << "spun about the world z axis";
    // Gravity is shared by all tests, so it has to be put back. The checks above do not end the
    // test when they fail, so this line is still reached.
    engine::Physics2D::gravity = {0.0f, -9.81f};
}

TEST_F(TilePopOffTest, NoOffsetAtTheBoardsPlaneFallsStraightDown) {
    popOff->gravityModifier = 2.0f;
    popOff->lifetime = 0.5f;
    tileObject->transform().localPosition = {3, 4, 0};
    // With no offset and z = 0 the aim is the tile's own position, which leaves a zero direction.
    popOff->PopOff();
    EXPECT_EQ(popOff->velocity().x, 0.0f) << "no direction, so no launch: only gravity pulls";
    StepFrames(10, Frame);
    const engine::Vector3 at = tileObject->transform().position();
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_LT(at.y, 4.0f);
    // Ten stepped frames and the one inside the call: -9.81 * 2 * 11 / 60 is about -3.6. That is
    // well short of the half-second lifetime, so nothing has completed.
    EXPECT_NEAR(popOff->velocity().y, -9.81f * 2.0f * Frame * 11, 1e-3f) << "eleven steps of gravity";
    EXPECT_EQ(completions, 0);
}

TEST_F(TilePopOffTest, ALifetimeOfZeroRunsOneMovementStepThenCompletes) {
    popOff->gravityModifier = 1.0f;
    tileObject->transform().localPosition = {0, 0, 0};
    popOff->PopOff();
    // The lifetime is left at its default here, and the movement inside the call still happens;
    // completion waits for the next frame.
    const float afterOne = tileObject->transform().position().y;
    EXPECT_LT(afterOne, 0.0f);
    EXPECT_EQ(completions, 0);
    StepFrame(Frame);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(tileObject->transform().position().y, afterOne) << "no second step";
    StepFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TilePopOffTest, TheScaleTweenPlaysOnTheScaleRootWhileItFlies) {
    popOff->lifetime = 0.5f;
    popOff->scaleData.duration = 0.25f;
    popOff->scaleData.easeType = EaseUtils::EaseType::Linear;
    popOff->scaleData.targetScale = {0.25f, 0.25f, 1.0f};
    popOff->PopOff();
    // Twenty frames are a third of a second: past the 0.25 s tween but before the 0.5 s lifetime,
    // so the scale is final while the flight still runs.
    StepFrames(20, Frame);
    EXPECT_NEAR(display->transform().localScale.x, 0.25f, 1e-4f);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(StepUntil([&] { return completions == 1; }, 30, Frame));
}

}  // namespace
}  // namespace lexiburst
