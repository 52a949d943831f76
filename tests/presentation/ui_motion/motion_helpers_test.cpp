/*
 * Steps small motion components frame by frame and compares the object's transform, or its
 * survival, with what the component should have done. The sine tests set the starting transform
 * before adding the component, then work out the expected value from the engine clock as it stands
 * after the last step. The lifetime tests hold engine Ref handles, which turn false once their
 * object is destroyed, because a raw pointer could not show that.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "presentation/ui_motion/cos_sin_movement_ctrl.h"
#include "presentation/ui_motion/destroy_particle_on_complete.h"
#include "presentation/ui_motion/persist_across_scenes_ctrl.h"
#include "presentation/ui_motion/rotate_object_ctrl.h"
#include "presentation/ui_motion/sin_rotation_ctrl.h"
#include "presentation/ui_motion/sin_scale_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Vector3;

class MotionHelpersTest : public test::EngineTest {};

TEST_F(MotionHelpersTest, TheSwayUsesTheSineOnBothAxes) {
    auto* object = engine::SceneObject::Create("Swaying");
    object->transform().localPosition = {1, 2, 3};
    auto* sway = object->AddComponent<CosSinMovementCtrl>();
    sway->cosModifier = 2.0f;
    sway->cosFrequency = 3.0f;
    sway->sinModifier = 0.5f;
    sway->sinFrequency = 1.0f;
    StepFrames(10, 0.05);
    // The wave is a function of the engine's clock, not of the time since the component was added,
    // so the clock is read after the steps and before anything else advances it.
    const double t = engine::Time::time;
    const Vector3 at = object->transform().localPosition;
    EXPECT_NEAR(at.x, 1.0 + 2.0 * std::sin(t * 3.0), 1e-4) << "the x term is a sine too";
    EXPECT_NEAR(at.y, 2.0 + 0.5 * std::sin(t), 1e-4);
    EXPECT_FLOAT_EQ(at.z, 3.0f);

    // Switching the sway off keeps the last offset. The exact comparison would fail if the object
    // went back to its starting position or moved for even one more frame.
    sway->SetActive(false);
    StepFrames(5, 0.05);
    EXPECT_EQ(object->transform().localPosition, at) << "an inactive sway holds still";
}

TEST_F(MotionHelpersTest, TheBreathScalesAboutTheStartingScale) {
    auto* object = engine::SceneObject::Create("Breathing");
    object->transform().localScale = {2, 2, 2};
    auto* breath = object->AddComponent<SinScaleCtrl>();
    breath->scaleModifier = 0.1f;
    breath->scaleFrequency = 2.0f;
    StepFrames(7, 0.05);
    // The wave multiplies the starting scale instead of adding to it: with a start of 2 and a
    // modifier of 0.1 the scale stays between 1.8 and 2.2.
    const float expected = 2.0f * (1.0f + 0.1f * static_cast<float>(std::sin(engine::Time::time * 2.0)));
    EXPECT_NEAR(object->transform().localScale.x, expected, 1e-5);
}

TEST_F(MotionHelpersTest, TheRockTurnsAboutTheStartingRotation) {
    auto* object = engine::SceneObject::Create("Rocking");
    object->transform().SetLocalEulerAngles({0, 0, 30});
    auto* rock = object->AddComponent<SinRotationCtrl>();
    rock->rotationVector = {0, 0, 1};
    rock->rotationModifier = 20.0f;
    rock->rotationFrequency = 1.5f;
    StepFrames(8, 0.05);
    // Here the wave is added, in degrees, so the angle stays between 10 and 50. It does not drop
    // below 0, where the Euler angle would read back near 360 and break the comparison.
    const float expected = 30.0f + 20.0f * static_cast<float>(std::sin(engine::Time::time * 1.5));
    EXPECT_NEAR(object->transform().eulerAngles().z, expected, 0.01f);
}

TEST_F(MotionHelpersTest, ARotatorWithNoListTurnsItsOwnObjectOnUnscaledTime) {
    auto* object = engine::SceneObject::Create("Turning");
    auto* rotator = object->AddComponent<RotateObjectCtrl>();
    rotator->rotationDegreesPerSecond = 90.0f;
    // A time scale of 0 stops scaled time, so only a rotator on unscaled time still turns: 5 x 0.1
    // seconds at 90 degrees a second is 45 degrees.
    engine::Time::timeScale = 0.0f;
    StepFrames(5, 0.1);
    EXPECT_NEAR(object->transform().localRotation().eulerAngles().z, 45.0f, 0.01f);
}

TEST_F(MotionHelpersTest, AParticleHolderIsDestroyedOnceNoParticleLives) {
    auto* empty = engine::SceneObject::Create("NoParticles");
    empty->AddComponent<DestroyParticleOnComplete>();
    engine::Ref<engine::SceneObject> emptyRef(empty);
    StepFrame();
    EXPECT_FALSE(emptyRef) << "with no particle system at all it goes at once";

    auto* holder = engine::SceneObject::Create("Burst");
    // The particle system sits on a child, so the holder must look below itself and not just at
    // its own components.
    auto* child = engine::SceneObject::Create("Sparks", holder);
    auto* sparks = child->AddComponent<engine::ParticleSystem>();
    // Emission stops after 0.2 seconds and a particle lives 0.3, so the last ones are gone by
    // about 0.5 seconds. The check after 0.15 seconds falls well inside that time.
    sparks->main.duration = 0.2f;
    sparks->main.loop = false;
    sparks->main.startLifetime = 0.3f;
    sparks->emission.rateOverTime = 50.0f;
    // Playback starts before the destroying component is added, so that component does not find a
    // system that has yet to begin and take it for a finished one.
    sparks->Play();
    holder->AddComponent<DestroyParticleOnComplete>();
    engine::Ref<engine::SceneObject> holderRef(holder);
    StepFrames(3, 0.05);
    EXPECT_TRUE(holderRef) << "its child's particles still live";
    EXPECT_TRUE(StepUntil([&] { return !holderRef; }, 100, 0.05));
}

TEST_F(MotionHelpersTest, APersistingObjectLeavesItsParentAndSurvivesASceneLoad) {
    engine::SceneManager::Register("Empty", [](engine::Scene&) {});
    auto* parent = engine::SceneObject::Create("Parent");
    auto* kept = engine::SceneObject::Create("Kept", parent);
    kept->AddComponent<PersistAcrossScenesCtrl>();
    engine::Ref<engine::SceneObject> keptRef(kept);
    engine::Ref<engine::SceneObject> parentRef(parent);
    // Checked without stepping a frame: adding the component is enough to detach the object. Left
    // under its parent, it would be destroyed with it when the scene changes.
    EXPECT_EQ(kept->parent(), nullptr);
    engine::SceneManager::LoadScene("Empty");
    StepFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(keptRef);
}

}  // namespace
}  // namespace lexiburst
