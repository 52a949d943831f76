/*
 * Covers helpers that edit or await particle systems, and reset tools that delete saved state. The
 * effect tests set known values, call the helpers and read the system's modules back, or step time
 * until an awaited effect ends. The reset tests write real settings and files, clear them, then
 * check both the storage and the log, since the log messages are part of what is expected.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "foundation/debug/progression_utils.h"
#include "foundation/drawing/vfx_extensions.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Color;
using engine::ParticleSystem;
using test::EngineTest;

class VfxExtensionsTest : public EngineTest {};

TEST_F(VfxExtensionsTest, SettersChangeOnlyWhatTheyName) {
    auto* ps = engine::SceneObject::Create("vfx")->AddComponent<ParticleSystem>();
    // Distinct numbers on each axis show which ones a setter leaves alone: position and scale take
    // x and y and keep z, while rotation replaces z and keeps x and y.
    ps->shape.position = {1, 2, 3};
    ps->shape.scale = {4, 5, 6};
    ps->shape.rotation = {7, 8, 9};
    ps->emission.bursts = {{0.5f, 3}, {1.0f, 4}};

    VfxExtensions::SetDuration(ps, 2.5f);
    VfxExtensions::SetLifeTime(ps, 0.75f);
    VfxExtensions::SetRateOverTime(ps, 12.0f);
    VfxExtensions::SetRateOverDistance(ps, 3.0f);
    VfxExtensions::SetBurstCount(ps, 20);
    VfxExtensions::SetShapePosition(ps, 10, 20);
    VfxExtensions::SetShapeScale(ps, 30, 40);
    VfxExtensions::SetShapeRotation(ps, 90);

    EXPECT_FLOAT_EQ(ps->main.duration, 2.5f);
    EXPECT_FLOAT_EQ(ps->main.startLifetime.constant(), 0.75f);
    EXPECT_FLOAT_EQ(ps->emission.rateOverTimeMultiplier, 12.0f);
    EXPECT_FLOAT_EQ(ps->emission.rateOverDistanceMultiplier, 3.0f);
    // Setting a burst count replaces the whole list: the two bursts from above become a single one
    // at time 0.
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_FLOAT_EQ(ps->emission.bursts[0].time, 0.0f);
    EXPECT_EQ(ps->emission.bursts[0].count, 20);
    EXPECT_EQ(ps->shape.position, (engine::Vector3{10, 20, 3}));
    EXPECT_EQ(ps->shape.scale, (engine::Vector3{30, 40, 6}));
    EXPECT_EQ(ps->shape.rotation, (engine::Vector3{7, 8, 90}));

    VfxExtensions::SetStartColor(ps, Color::black());
    EXPECT_EQ(ps->main.startColor.mode, ParticleSystem::MinMaxGradient::Mode::Color);
    EXPECT_EQ(ps->main.startColor.color(), Color::black());
    VfxExtensions::SetStartColorMinMaxGradient(ps, Color::black(), Color::white());
    EXPECT_EQ(ps->main.startColor.mode, ParticleSystem::MinMaxGradient::Mode::TwoColors);
    EXPECT_EQ(ps->main.startColor.colorMin, Color::black());
    EXPECT_EQ(ps->main.startColor.colorMax, Color::white());

    // A null system is accepted and ignored; the test passes if these calls simply return.
    VfxExtensions::SetDuration(nullptr, 1.0f);
    VfxExtensions::SetBurstCount(nullptr, 1);
}

TEST_F(VfxExtensionsTest, WaitingForAnEffectEndsWhenItDiesOrGoes) {
    auto* parent = engine::SceneObject::Create("vfx");
    auto* ps = parent->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    // An effect lasts up to its duration plus its particles' lifetime: 0.5 + 0.5 = 1 s for the
    // parent and 1.5 + 0.5 = 2 s for the child. At 1.5 s the parent alone is over, and the wait
    // must still be pending because it includes children.
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.5f;
    auto* child = engine::SceneObject::Create("child", parent)->AddComponent<ParticleSystem>();
    child->main.loop = false;
    child->main.duration = 1.5f;
    child->main.startLifetime = 0.5f;
    StepFrame(0.0);  // both start playing

    auto done = VfxExtensions::WaitForCompleteAsync(ps);
    StepFrames(3, 0.5);  // the parent is over, its child still has particles
    EXPECT_FALSE(ps->IsAlive(false));
    EXPECT_FALSE(done.IsCompleted());
    EXPECT_TRUE(StepUntil([&] { return done.IsCompleted(); }, 10, 0.5));

    // A looping effect does not run out by itself, so the wait can end here through the object's
    // destruction, which counts as success and not as an error.
    auto* looping = engine::SceneObject::Create("loop")->AddComponent<ParticleSystem>();
    StepFrame();
    auto gone = VfxExtensions::WaitForCompleteAsync(looping);
    StepFrames(3);
    EXPECT_FALSE(gone.IsCompleted());
    engine::Destroy(looping->sceneObject());
    StepFrames(2);
    EXPECT_TRUE(gone.IsCompletedSuccessfully());
    EXPECT_TRUE(VfxExtensions::WaitForCompleteAsync(nullptr).IsCompletedSuccessfully());
}

class ProgressionUtilsTest : public EngineTest {};

TEST_F(ProgressionUtilsTest, ResetToolsThrowSavedStateAway) {
    ProgressionUtils::ClearCacheLocation();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Cleared Cache!"));

    engine::StoredSettings::SetInt("lives", 3);
    ProgressionUtils::ClearStoredSettings();
    EXPECT_FALSE(engine::StoredSettings::HasKey("lives"));
    // Drops the loaded settings, so the next lookup shows that the key does not come back after
    // the clear.
    engine::StoredSettings::Unload();
    EXPECT_FALSE(engine::StoredSettings::HasKey("lives"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Cleared stored settings!"));

    const std::filesystem::path folder = engine::Storage::PersistentDataPath();
    // The file sits in a subfolder, so the clear has to remove the tree recursively, along with
    // the root folder itself.
    engine::Storage::WriteFileAtomic(folder / "economy" / "economy-progression.json", "{}");
    ProgressionUtils::ClearPersistent();
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Cleared persistent data folder!"));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ProgressionUtilsTest, AnUnsetFolderIsNeverGuessed) {
    const std::filesystem::path folder = engine::Storage::PersistentDataPath();
    // With no path set, the clear must log one error and delete nothing, not fall back to some
    // other folder. The closing log message still appears in that case. The real path is put back
    // straight after the call, so nothing later runs without it.
    engine::Storage::SetPersistentDataPath({});
    ProgressionUtils::ClearPersistent();
    engine::Storage::SetPersistentDataPath(folder);
    EXPECT_TRUE(std::filesystem::exists(folder));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Cleared persistent data folder!"));
}

}  // namespace
}  // namespace lexiburst
