/*
 * Checks how a command meets its target: which error an unfit target raises, how a sequencer
 * carries on past such a step, which kinds the registry builds from JSON, and what the instant
 * commands do on completion and on Disable. The validation functions are called directly, while
 * the sequencer test reads the misfit from the log. The command tests go through Make, which
 * creates and initialises an instance, and then Execute, which counts completions in a counter
 * shared by the whole test.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/media/animator.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "presentation/audio/sound_config.h"
#include "presentation/sequencer/command_object_validation.h"
#include "presentation/sequencer/fade_sequencer_commands.h"
#include "presentation/sequencer/instant_sequencer_commands.h"
#include "presentation/sequencer/sequencer_command_registry.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "tests/presentation/sequencer/command_test_support.h"

namespace lexiburst {
namespace {

using CommandObjectValidationTest = test::CommandTest;

TEST_F(CommandObjectValidationTest, EachKindOfMisfitThrowsItsOwnError) {
    auto* panel = engine::SceneObject::Create("Panel");
    auto* gone = engine::SceneObject::Create("Gone");
    // A destroyed object has to count as a missing reference, just as null does, although the
    // pointer to it is still held.
    engine::Destroy(gone);
    auto* rect = engine::CreateUIObject("Rect")->GetComponent<engine::RectTransform>();

    try {
        CommandObjectValidation::GetCanvasGroupFromObject(nullptr);
        // FAIL returns from the test when nothing was thrown, so the message check in the catch
        // block cannot be passed over silently. An exception of another type escapes the catch and
        // fails the test as well.
        FAIL();
    } catch (const MissingReferenceError& error) {
        EXPECT_STREQ(error.what(), "Missing reference to a target object");
    }
    EXPECT_THROW(CommandObjectValidation::ValidateTargetObject(gone), MissingReferenceError);
    try {
        // A component is an engine object but not a scene object. It has to be rejected as a wrong
        // kind of target, not resolved to the object that carries it.
        CommandObjectValidation::GetRectTransformFromObject(rect);
        FAIL();
    } catch (const InvalidCastError& error) {
        EXPECT_STREQ(error.what(), "The target object is not a scene object");
    }
    // An asset held by a shared pointer can also be given as a target, and it ends in the same
    // cast error as the component above.
    EXPECT_THROW(CommandObjectValidation::ValidateTargetObject(std::make_shared<SoundConfig>()), InvalidCastError);
    try {
        CommandObjectValidation::GetCanvasGroupFromObject(panel);
        FAIL();
    } catch (const MissingComponentError& error) {
        EXPECT_STREQ(error.what(), "Panel is missing a CanvasGroup component");
    }
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // Addresses are compared because the getters must hand back the very component on the object,
    // not a copy of it.
    EXPECT_EQ(&CommandObjectValidation::GetCanvasGroupFromObject(panel), group);
    EXPECT_EQ(&CommandObjectValidation::GetTransformFromObject(panel), &panel->transform());
}

TEST_F(CommandObjectValidationTest, AMisfitStepIsSkippedAndTheOthersStillPlay) {
    auto* object = engine::SceneObject::Create("Host");
    // Activating the object is what initialises its steps, so it stays inactive until the list is
    // filled.
    object->SetActive(false);
    auto* sequencer = object->AddComponent<SequencerCtrl>();
    auto misfit = std::make_shared<SequencerStepCtrl>();
    // The two steps share one target and differ only in what their commands need: the fade wants a
    // CanvasGroup, which Host lacks, and the nested play wants a sequencer, which Host has.
    misfit->command = SequencerCommandRegistry::Create({{"$type", "FadeCanvasGroupSequencerCommandSo"}});
    misfit->targetObject = object;
    auto fits = std::make_shared<SequencerStepCtrl>();
    fits->command = SequencerCommandRegistry::Create({{"$type", "PlaySequenceSequencerCommandSo"}});
    fits->targetObject = object;
    sequencer->sequenceSteps = {misfit, fits};
    object->SetActive(true);

    EXPECT_FALSE(misfit->HasCommandInstance());
    EXPECT_TRUE(fits->HasCommandInstance());
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "Host is missing a CanvasGroup component"));
}

// Every kind a sequence file may name, read with its defaults.
TEST_F(CommandObjectValidationTest, EveryCommandKindIsRegisteredForTheSequenceFiles) {
    // Only the type is given, so each kind must also build when the file names none of its
    // members.
    for (const char* type :
         {"ArcAnchorSequencerCommandSo", "CrossFadeSpriteColorSequencerCommandSo", "FadeCanvasGroupSequencerCommandSo",
          "FadeImageSequencerCommandSo", "FadeSpriteSequencerCommandSo", "FadeTmpTextSequencerCommandSo",
          "MoveAnchorSequencerCommandSo", "PathTweenSequencerCommandSo", "PlayAnimationSequencerCommandSo",
          "PlayParticleSystemSequencerCommandSo", "PlaySequenceSequencerCommandSo",
          "PlaySoundConfigSequencerCommandSo", "PulseFadeCanvasGroupSequencerCommandSo",
          "PulseScaleSequencerCommandSo", "PunchAnchorSequencerCommandSo", "RotateSequencerCommandSo",
          "RotateTransformSequencerCommandSo", "ScaleSequencerCommandSo", "ShakeAnchorSequencerCommandSo"}) {
        EXPECT_NE(SequencerCommandRegistry::Create({{"$type", type}}), nullptr) << type;
    }
    // The opacity is written as the integer 1 and has to arrive in the float member as 1.0, next
    // to a duration that is a fraction in the text.
    const auto fade = std::dynamic_pointer_cast<const FadeCanvasGroupSequencerCommandSo>(SequencerCommandRegistry::Create(
        {{"$type", "FadeCanvasGroupSequencerCommandSo"}, {"duration", 0.25}, {"fadeToOpacity", 1}}));
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration, 0.25f);
    EXPECT_FLOAT_EQ(fade->fadeToOpacity, 1.0f);
    EXPECT_TRUE(fade->setOnCommandInit) << "a member the text leaves out keeps its default";
}

// The instant commands finish inside Execute, target or not.
TEST_F(CommandObjectValidationTest, InstantCommandsCompleteWithoutATarget) {
    auto* particles = engine::SceneObject::Create("Particles")->AddComponent<engine::ParticleSystem>();
    auto* animated = engine::SceneObject::Create("Animated")->AddComponent<engine::Animator>();
    auto* nested = engine::SceneObject::Create("Nested")->AddComponent<SequencerCtrl>();
    struct Case {
        std::shared_ptr<BaseSequencerCommandSo> asset;
        engine::Object* target;
    };
    const Case cases[] = {{std::make_shared<PlayParticleSystemSequencerCommandSo>(), particles->sceneObject()},
                          {std::make_shared<PlayAnimationSequencerCommandSo>(), animated->sceneObject()},
                          {std::make_shared<PlaySequenceSequencerCommandSo>(), nested->sceneObject()},
                          {std::make_shared<PlaySoundConfigSequencerCommandSo>(), nullptr}};
    for (const Case& c : cases) {
        // The instance is made and initialised while its target still exists, and the target is
        // destroyed only then. Execute therefore meets a reference that was lost after Init; the
        // sound command has had no target from the start.
        Make(*c.asset, c.target);
        if (c.target) engine::Destroy(static_cast<engine::SceneObject*>(c.target));
        // The counter runs on across cases, so without this reset the second case would already
        // read 2.
        completions = 0;
        Execute();
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(CommandObjectValidationTest, DisablingTheParticleAndAnimationCommandsStopsThem) {
    auto* particles = engine::SceneObject::Create("Particles")->AddComponent<engine::ParticleSystem>();
    // With playOnAwake off on both systems, only the command can have set them playing.
    particles->main.playOnAwake = false;
    auto* child = engine::SceneObject::Create("Child", particles->sceneObject())->AddComponent<engine::ParticleSystem>();
    child->main.playOnAwake = false;
    Make(PlayParticleSystemSequencerCommandSo{}, particles->sceneObject());
    Execute();
    StepFrames(30);
    // These must hold before Disable: had nothing been playing or no particle been alive, the
    // checks after it would pass without proving a thing.
    ASSERT_TRUE(particles->isPlaying());
    ASSERT_TRUE(child->isPlaying()) << "children play too by default";
    ASSERT_GT(particles->particleCount(), 0);
    // Disable has to do more than end the emission: particles already alive are removed too, on
    // the child as well as on the target.
    command->Disable();
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_FALSE(child->isEmitting());
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);

    auto* animator = engine::SceneObject::Create("Animated")->AddComponent<engine::Animator>();
    animator->AddState("Idle", 1.0f, true);
    animator->AddState("Pop", 1.0f);
    // The trigger is the only transition into Pop set up here, so finding the animator in Pop
    // shows that Execute fired it.
    animator->AddTriggerTransition("Show", "Pop");
    PlayAnimationSequencerCommandSo trigger;
    trigger.animatorTriggerKey = "Show";
    Make(trigger, animator->sceneObject());
    Execute();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Pop"));
    StepFrames(6);
    command->Disable();
    // The time is sampled right after Disable and compared again six frames later. Equal values
    // show that playback is frozen where it stood, partway through the state.
    const float stoppedAt = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    StepFrames(6);
    EXPECT_TRUE(animator->IsPlaybackStopped());
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, stoppedAt);
}

}  // namespace
}  // namespace lexiburst
