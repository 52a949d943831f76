/*
 * Follows a played word and a shattered tile through TileShatterEffectsCtrl. PlayedWordStarted
 * starts a timed run that gives a sound, a haptic and a camera shake per letter, while
 * RaiseTileShattered takes a burst from a pool, plays it and puts it back once its particles are
 * gone. The fixture records the three outputs and exposes the pool's holder. A test must add the
 * effects and step a frame before raising events, so that the component has started and its pool
 * is warm.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/model/played_word_data_model.h"
#include "engine/core/time.h"
#include "engine/media/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "presentation/effects/tile_shatter_effects_ctrl.h"
#include "presentation/effects/tile_shatter_instance_ctrl.h"
#include "presentation/vfx/vfx_events.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/presentation/audio/sound_test_rig.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording_haptic_feedback.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

// A small burst: a root effect over pieces and shadows that live `lifetime`.
void BuildBurst(engine::SceneObject& object, float lifetime) {
    // The zero rate and the single burst at time 0 make the particle count exactly 8 per system.
    // With playOnAwake off, a pooled copy stays silent until the controller plays it.
    auto makeSystem = [lifetime](engine::SceneObject& on) {
        auto* system = on.AddComponent<engine::ParticleSystem>();
        system->main.loop = false;
        system->main.duration = 0.05f;
        system->main.playOnAwake = false;
        system->main.startLifetime = lifetime;
        system->emission.rateOverTimeMultiplier = 0.0f;
        system->emission.bursts = {{0.0f, 8}};
        return system;
    };
    auto* root = makeSystem(object);
    // The root emits nothing itself, so whether the effect is still alive depends on the pieces
    // and shadows below it.
    root->emission.enabled = false;
    auto* instance = object.AddComponent<TileShatterInstanceCtrl>();
    instance->rootVisualEffect = root;
    instance->shatterEffect = makeSystem(*engine::SceneObject::Create("Pieces", &object));
    instance->shatterShadowsEffect = makeSystem(*engine::SceneObject::Create("Shadows", &object));
}

class TileShatterEffectsTest : public test::EngineTest {
protected:
    void SetUp() override {
        sound.Install();
        crumble = sound.AddConfig("TileCrumble");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a host
        // that did not come up.
        ASSERT_TRUE(test::BringUp(*test::CreateHostBuilderWithHaptics(device)));
        // The handler captures this, so its subscription is held by the same fixture. Storing
        // times rather than a count lets the tests check the spacing of the letters.
        shakes = VfxEvents::TriggerCameraShakeScreenIntensity.Add([this](ScreenShakeIntensity intensity) {
            shakeTimes.push_back(engine::Time::time);
            EXPECT_EQ(intensity, ScreenShakeIntensity::Low);
        });
    }

    // Built inactive and woken once set, as the scene does.
    TileShatterEffectsCtrl* AddEffects(bool withTemplate, float lifetime = 0.3f) {
        holder = engine::SceneObject::Create("TileShatterEffects");
        holder->SetActive(false);
        auto* effects = holder->AddComponent<TileShatterEffectsCtrl>();
        // Without a template the pool has nothing to build from, which is how the exhausted pool
        // is set up.
        if (withTemplate)
            effects->poolConfig->template_ =
                engine::Prefab{"Burst", [lifetime](engine::SceneObject& o) { BuildBurst(o, lifetime); }};
        // Bursts become children of the holder, so a test can find the ones in use by looking for
        // its active children.
        effects->poolConfig->container = holder;
        effects->poolConfig->preWarmCount = 2;
        effects->crumbleAudio = crumble;
        effects->spawnDelay = 0.1f;
        holder->SetActive(true);
        return effects;
    }

    static void PlayWord(const std::string& word) {
        auto played = std::make_shared<PlayedWordDataModel>();
        played->word = word;
        GameEvents::PlayedWordStarted.Raise(played);
    }

    std::size_t Sounds() const { return sound.Played().size(); }
    std::size_t Haptics() const { return device->Plays().size(); }

    test::SoundTestRig sound;
    std::shared_ptr<SoundConfig> crumble;
    std::shared_ptr<test::RecordingHapticFeedback> device = std::make_shared<test::RecordingHapticFeedback>();
    engine::Subscription shakes;
    std::vector<double> shakeTimes;
    engine::SceneObject* holder = nullptr;
};

TEST_F(TileShatterEffectsTest, AFiveLetterWordCrumblesFiveTimesASpawnDelayApart) {
    auto* effects = AddEffects(true);
    StepFrame(0.01);
    const double start = engine::Time::time;
    PlayWord("SHARE");
    double ended = -1.0;
    // Runs past the expected end at 0.5 seconds, so a sixth letter would be caught as well.
    while (engine::Time::time - start < 0.8f) {
        // Compared on each frame, so the sound, haptic and shake of a letter must come in the same
        // frame, not merely add up at the end.
        EXPECT_EQ(Sounds(), shakeTimes.size());
        EXPECT_EQ(Haptics(), shakeTimes.size());
        // Keeps just the first moment at which nothing runs; the negative start value means it has
        // not been seen yet.
        if (ended < 0.0 && effects->runningCrumbles() == 0) ended = engine::Time::time - start;
        StepFrame(0.01);
    }
    ASSERT_EQ(shakeTimes.size(), 5u);
    for (std::size_t i = 0; i < shakeTimes.size(); ++i)
        EXPECT_NEAR(shakeTimes[i] - start, 0.1 * static_cast<double>(i), 0.011) << "letter " << i;
    EXPECT_EQ(device->Plays()[0].type, HapticType::ImpactLight);
    // The last letter falls at 4 * 0.1 = 0.4, but its own wait takes the run to 5 * 0.1 = 0.5. The
    // tolerance is one 0.01 frame and a little slack.
    EXPECT_NEAR(ended, 0.5, 0.011) << "the wait follows the last letter too";
}

TEST_F(TileShatterEffectsTest, WithoutACrumbleSoundAPlayedWordGivesNoSoundHapticOrShake) {
    auto* effects = AddEffects(true);
    // Cleared after the component has woken, so the check for a missing sound has to hold when the
    // word is played.
    effects->crumbleAudio = nullptr;
    StepFrame();
    PlayWord("SHARE");
    StepFrames(60);
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_EQ(Haptics(), 0u);
    EXPECT_TRUE(shakeTimes.empty());
    EXPECT_EQ(effects->runningCrumbles(), 0);
}

TEST_F(TileShatterEffectsTest, TwoWordsInQuickSuccessionCrumbleSideBySide) {
    auto* effects = AddEffects(true);
    StepFrame(0.01);
    const double start = engine::Time::time;
    PlayWord("AB");
    // Five frames of 0.01 put the second word 0.05 behind the first, between its two letters.
    StepFrames(5, 0.01);
    PlayWord("CDE");
    EXPECT_EQ(effects->runningCrumbles(), 2);
    // The longer run ends at 0.05 + 3 * 0.1 = 0.35, well inside these 0.6 seconds.
    StepFrames(60, 0.01);
    ASSERT_EQ(shakeTimes.size(), 5u);
    const double expected[] = {0.0, 0.05, 0.1, 0.15, 0.25};  // AB at 0 and 0.1, CDE at 0.05, 0.15, 0.25
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(shakeTimes[i] - start, expected[i], 0.011) << i;
    EXPECT_EQ(effects->runningCrumbles(), 0);
}

TEST_F(TileShatterEffectsTest, TheBurstStandsInTheBoardsPlaneWithOneSeedAndReturnsToThePoolOnceEnded) {
    auto* effects = AddEffects(true, 0.3f);
    StepFrame();
    ASSERT_EQ(effects->pool()->CountInactive(), 2) << "pre-warmed at start";
    // The z of 4 must not survive: the burst is expected at z = 0, with x and y kept.
    TileShatterEvents::RaiseTileShattered({{1.5f, -2.0f, 4.0f}, engine::Color::white()});
    ASSERT_EQ(effects->pool()->CountInactive(), 1);
    TileShatterInstanceCtrl* instance = nullptr;
    // Pooled bursts are inactive, so the one active child is the burst just taken.
    for (engine::SceneObject* child : holder->children())
        if (child->activeSelf()) instance = child->GetComponent<TileShatterInstanceCtrl>();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->transform().position(), (engine::Vector3{1.5f, -2.0f, 0.0f}));
    const auto* pieces = instance->shatterEffect.Get();
    const auto* shadows = instance->shatterShadowsEffect.Get();
    // A fixed seed holds only while automatic seeding is off. With the same seed on both systems,
    // each shadow can follow its piece.
    EXPECT_FALSE(pieces->useAutoRandomSeed);
    EXPECT_FALSE(shadows->useAutoRandomSeed);
    EXPECT_EQ(pieces->randomSeed, shadows->randomSeed);
    EXPECT_TRUE(instance->rootVisualEffect->isPlaying());

    StepFrames(2);
    EXPECT_TRUE(instance->rootVisualEffect->IsAlive(true));
    EXPECT_EQ(pieces->particleCount(), 8);
    // The object going inactive marks the return to the pool. The checks after it make sure this
    // came after the last particle died and that both copies are back.
    ASSERT_TRUE(StepUntil([&] { return !instance->sceneObject()->activeSelf(); }, 60));
    EXPECT_FALSE(instance->rootVisualEffect->IsAlive(true));
    EXPECT_EQ(effects->pool()->CountInactive(), 2);
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Error, ""));
}

TEST_F(TileShatterEffectsTest, EachBurstDrawsItsOwnSeed) {
    auto* effects = AddEffects(true);
    StepFrame();
    TileShatterEvents::RaiseTileShattered({{0, 0, 0}, engine::Color::white()});
    // Raised without a frame in between, so both bursts are out together and the pre-warmed pool
    // of 2 is down to 0.
    TileShatterEvents::RaiseTileShattered({{1, 0, 0}, engine::Color::white()});
    std::vector<std::uint32_t> seeds;
    for (engine::SceneObject* child : holder->children())
        if (child->activeSelf()) seeds.push_back(child->GetComponent<TileShatterInstanceCtrl>()->shatterEffect->randomSeed);
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_EQ(effects->pool()->CountInactive(), 0);
}

TEST_F(TileShatterEffectsTest, AnExhaustedPoolShowsNoBurstAndNothingFails) {
    auto* effects = AddEffects(false);
    StepFrame();
    TileShatterEvents::RaiseTileShattered({{0, 0, 0}, engine::Color::white()});
    StepFrames(5);
    // Even the pre-warm count of 2 makes nothing without a template, and a shattered tile then
    // passes without a warning.
    EXPECT_TRUE(holder->children().empty());
    EXPECT_EQ(effects->pool()->CountInactive(), 0);
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Error, ""));
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Warning, ""));
}

TEST_F(TileShatterEffectsTest, ABurstDestroyedWhileItPlaysIsNeverReleased) {
    auto* effects = AddEffects(true, 0.3f);
    StepFrame();
    TileShatterEvents::RaiseTileShattered({{0, 0, 0}, engine::Color::white()});
    engine::SceneObject* playing = nullptr;
    for (engine::SceneObject* child : holder->children())
        if (child->activeSelf()) playing = child;
    ASSERT_TRUE(playing);
    // Destroyed from outside while the controller is still waiting for it to end; that wait must
    // notice the loss and not hand a dead object back.
    engine::Destroy(playing);
    StepFrames(60);
    // A release would bring the count back to 2. The 60 frames match the limit within which an
    // undisturbed burst returns.
    EXPECT_EQ(effects->pool()->CountInactive(), 1) << "only the one that was never taken";
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Error, ""));
}

TEST_F(TileShatterEffectsTest, WithTheEffectDisabledNoBurstIsTaken) {
    auto* effects = AddEffects(true);
    StepFrame();
    // Disabling has to drop the subscriptions, not merely ignore the events, as the HasHandlers
    // check below shows.
    effects->SetEnabled(false);
    TileShatterEvents::RaiseTileShattered({{0, 0, 0}, engine::Color::white()});
    PlayWord("SHARE");
    StepFrames(5);
    EXPECT_EQ(effects->pool()->CountInactive(), 2);
    EXPECT_TRUE(shakeTimes.empty());
    EXPECT_FALSE(TileShatterEvents::tileShattered.HasHandlers());
}

}  // namespace
}  // namespace lexiburst
