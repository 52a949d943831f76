/*
 * Drives particle, animator and audio components with a hand-stepped clock and checks how each one
 * ends, then checks the arithmetic behind sprite bounds. Every test builds a scene object, sets
 * its component's fields and steps frames of a chosen length, so the expected moment of each
 * change can be added up from the steps. The particle test also shows that liveness can be asked
 * for a system alone or together with its children.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

class MediaTest : public EngineTest {};

TEST_F(MediaTest, AParticleSystemLivesForItsDurationAndItsParticlesLifetime) {
    auto* object = engine::SceneObject::Create("burst");
    auto* effect = object->AddComponent<engine::ParticleSystem>();  // plays on awake by default
    effect->Stop();
    effect->main.loop = false;
    effect->main.duration = 1.0f;
    effect->main.startLifetime = 0.5f;
    effect->main.startColor = engine::ParticleSystem::MinMaxGradient::Between(engine::Color::black(),
                                                                           engine::Color::white());
    // Emitted up to the end of the duration, the last particles outlive it.
    effect->emission.rateOverTimeMultiplier = 8;
    // The twelve particles at time zero make the effect alive right after Play, before a frame has
    // been stepped.
    effect->emission.bursts = {{0.0f, 12}};
    auto* child = engine::SceneObject::Create("trail", object)->AddComponent<engine::ParticleSystem>();
    child->main.loop = false;
    child->main.duration = 2.0f;
    // With no particle lifetime to add, the child counts as alive for exactly its own 2 s
    // duration.
    child->main.startLifetime = 0.0f;

    effect->Play();
    EXPECT_TRUE(effect->IsAlive());
    StepFrames(5, 0.25);  // 1.25 s: emission over, the last particles still fly
    EXPECT_TRUE(effect->IsAlive(false));
    EXPECT_FALSE(effect->isEmitting());
    // This reaches 1.5 s, the 1 s duration plus the 0.5 s lifetime, so even a particle born at the
    // very end is gone.
    StepFrame(0.25);
    EXPECT_FALSE(effect->IsAlive(false));
    EXPECT_TRUE(effect->IsAlive());  // the child runs for 2 s
    StepFrames(2, 0.25);
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_TRUE(effect->isStopped());
}

TEST_F(MediaTest, AnAnimatorReportsTheEndOfANonLoopingClipOnce) {
    auto* animator = engine::SceneObject::Create("thumb")->AddComponent<engine::Animator>();
    animator->AddState("ThumbsUp_IdleOff", 1.0f, true);
    const int trigger = animator->AddState("ThumbsUp_Trigger", 0.5f);
    std::vector<std::string> ended;
    animator->clipEnded.Add([&](const engine::AnimatorStateInfo& info) { ended.push_back(info.name); });

    // Eleven steps make 1.1 s, which passes the end of the 1 s clip once and stays well short of a
    // second loop.
    StepFrames(11, 0.1);
    EXPECT_EQ(ended, (std::vector<std::string>{"ThumbsUp_IdleOff"}));  // looped once
    // A fade of zero length makes the new state current at once, so the next line can see it
    // without a frame in between.
    animator->CrossFade(trigger, 0.0f, -1, 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("ThumbsUp_Trigger"));
    EXPECT_FLOAT_EQ(animator->GetClipLength("ThumbsUp_Trigger"), 0.5f);
    StepFrames(10, 0.1);
    EXPECT_EQ(ended, (std::vector<std::string>{"ThumbsUp_IdleOff", "ThumbsUp_Trigger"}));
    // A full second has run over a 0.5 s clip, yet normalized time stays at 1 instead of growing
    // to 2, and the end was reported once.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);

    // An unknown state name logs a warning and leaves the current state as it was.
    animator->Play("Nope");
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Warning, "found no state"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("ThumbsUp_Trigger"));
}

TEST_F(MediaTest, AnAudioSourceStopsAtTheEndOfItsClipUnlessLooping) {
    auto* source = engine::SceneObject::Create("sfx")->AddComponent<engine::AudioSource>();
    EXPECT_FALSE(source->isPlaying());  // no clip to play on awake
    source->clip = std::make_shared<engine::AudioClip>();
    source->clip->name = "land";
    source->clip->length = 0.5f;
    source->volume = 0.5f;
    source->Play();
    EXPECT_EQ(source->clipName(), "land");
    StepFrame(0.25);
    EXPECT_TRUE(source->isPlaying());
    StepFrame(0.25);
    EXPECT_FALSE(source->isPlaying());
    source->loop = true;
    source->Play();
    // 1.25 s is two and a half times the clip's 0.5 s, so the source has to have wrapped round to
    // be still playing.
    StepFrames(5, 0.25);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MediaTest, SpriteBoundsComeFromPixelsPerUnitAndPivot) {
    auto texture = std::make_shared<engine::Texture2D>(256, 128);
    EXPECT_EQ(texture->width, 256);
    // 200 x 100 pixels at 100 pixels per unit give 2 x 1 units. A pivot of {0, 0} puts the origin
    // on the rect's corner, so the centre lies half the size away, at (1, 0.5).
    auto sprite = engine::Sprite::Create(texture, {0, 0, 200, 100}, {0, 0}, 100);
    EXPECT_EQ(sprite->bounds().center, (engine::Vector3{1, 0.5f, 0}));
    EXPECT_EQ(sprite->bounds().size(), (engine::Vector3{2, 1, 0}));
}

}  // namespace
