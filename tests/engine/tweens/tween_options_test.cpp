/*
 * Runs tweens through their options, such as relative ends, running from the end value, loops,
 * update steps, speed-based timing and sequences, by stepping the frame loop with chosen frame
 * times. A tween reads its start through a getter when it initialises, not when it is created, and
 * writes each new value through a setter, so the tests watch plain floats or transforms. Progress
 * is linear unless an ease is set, which makes the expected values simple fractions. Step counts
 * often go one past the exact duration, because sums of 0.1 can fall just short of it.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LoopType;
using engine::SceneObject;
using engine::Tweens;
using engine::UpdateType;
using engine::Vector3;
using lexiburst::test::EngineTest;

class TweenOptionsTest : public EngineTest {
protected:
    float value = 0.0f;
    // The start is not passed in: the getter reads the member when the tween initialises, so a
    // test can set the value before that.
    engine::FloatTween ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenOptionsTest, ARelativeEndIsAnOffsetFromTheStart) {
    auto* object = SceneObject::Create("mover");
    object->transform().localPosition = {2, 3, 0};
    Tweens::LocalMove(object->transform(), {1, -1, 0}, 1.0f)->SetRelative();
    StepFrames(11, 0.1);
    // The end is (2, 3, 0) + (1, -1, 0), compared exactly because a finished tween must land on
    // its end value.
    EXPECT_EQ(object->transform().localPosition, (Vector3{3, 2, 0}));
}

TEST_F(TweenOptionsTest, AFromTweenRunsFromTheEndValueBackToTheCurrentOne) {
    struct Case {
        bool setImmediately;
        bool isRelative;
        float shownAtOnce;  // the value right after the call
        float halfway;
    };
    // From 5 with an end of 10, the absolute tween runs 10 to 5 and is at 7.5 halfway. The
    // relative one starts at 5 + 10 = 15 and is at 10 halfway. Without setImmediately the value
    // stays at 5 until the first step.
    for (const Case& c : {Case{true, false, 10.0f, 7.5f}, Case{false, false, 5.0f, 7.5f},
                          Case{true, true, 15.0f, 10.0f}}) {
        value = 5.0f;
        auto tween = ValueTo(10.0f, 1.0f);
        tween->From(c.setImmediately, c.isRelative);
        EXPECT_TRUE(tween->IsFrom());
        EXPECT_EQ(value, c.shownAtOnce) << c.setImmediately << c.isRelative;
        StepFrame(0.5);
        EXPECT_NEAR(value, c.halfway, 1e-4f) << c.setImmediately << c.isRelative;
        StepFrames(6, 0.1);
        EXPECT_EQ(value, 5.0f) << "ends where the value stood";
    }
}

TEST_F(TweenOptionsTest, FromIsRefusedOnceStartedAndByTweensThatCannotRunBackwards) {
    auto started = ValueTo(1.0f, 1.0f);
    StepFrames(2, 0.1);
    // The call is refused with a logged error and the tween carries on forwards; the sequence
    // below adds the second error.
    started->From();
    EXPECT_FALSE(started->IsFrom());
    auto sequence = Tweens::Sequence();
    sequence->From();
    EXPECT_FALSE(sequence->IsFrom());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2);
}

TEST_F(TweenOptionsTest, IncrementalLoopsAddUpEachCycle) {
    value = 1.0f;
    auto tween = ValueTo(3.0f, 1.0f);  // +2 a cycle
    tween->SetLoops(3, LoopType::Incremental);
    // 1.6 s is one full cycle from 1 to 3 and 0.6 of the next: 3 + 0.6 * 2 = 4.2. After the third
    // cycle the value is 1 + 3 * 2 = 7.
    StepFrames(16, 0.1);
    EXPECT_NEAR(value, 4.2f, 1e-4f) << "0.6 into the second cycle, from 3 to 5";
    StepFrames(20, 0.1);
    EXPECT_EQ(value, 7.0f);
    EXPECT_FALSE(tween->IsActive());

    value = 0.0f;
    auto endless = ValueTo(1.0f, 1.0f);
    endless->SetLoops(-1, LoopType::Incremental);
    StepFrames(31, 0.1);
    EXPECT_NEAR(value, 3.1f, 1e-4f);
    EXPECT_TRUE(endless->IsPlaying());
    // True asks for the time with all loops, which has no end here; false asks for a single cycle.
    EXPECT_EQ(endless->Duration(true), std::numeric_limits<float>::infinity());
    EXPECT_EQ(endless->Duration(false), 1.0f);
}

TEST_F(TweenOptionsTest, LoopsOfZeroPlayOnceAndMinusOneNeverComplete) {
    auto once = ValueTo(1.0f, 0.5f);
    once->SetLoops(0);
    auto forever = Tweens::Virtual(0.0f, 1.0f, 0.5f, nullptr);
    forever->SetLoops(-1);
    int completions = 0;
    forever->OnComplete([&] { ++completions; });
    StepFrames(100, 0.1);
    EXPECT_FALSE(once->IsActive());
    // Zero loops count as one, so the full duration equals one cycle.
    EXPECT_EQ(once->Duration(true), 0.5f);
    EXPECT_TRUE(forever->IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenOptionsTest, LateAndFixedTweensStepInTheirOwnFrameStep) {
    // Copies both values at Update and at LateUpdate, so the order of steps within a frame can
    // still be read after the frame is over.
    struct Watcher : engine::Behaviour {
        float* late = nullptr;
        float* normal = nullptr;
        float lateInUpdate = 0, lateInLateUpdate = 0, normalInUpdate = 0, normalInLateUpdate = 0;
        void Update() override {
            lateInUpdate = *late;
            normalInUpdate = *normal;
        }
        void LateUpdate() override {
            lateInLateUpdate = *late;
            normalInLateUpdate = *normal;
        }
    };
    float late = 0, normal = 0, fixed = 0;
    Tweens::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f)->SetUpdate(UpdateType::Late);
    Tweens::To([&] { return normal; }, [&](float v) { normal = v; }, 1.0f, 1.0f);
    auto fixedTween = Tweens::To([&] { return fixed; }, [&](float v) { fixed = v; }, 1.0f, 1.0f);
    fixedTween->SetUpdate(UpdateType::Fixed);
    auto* watcher = SceneObject::Create("watcher")->AddComponent<Watcher>();
    // The pointers must be set before the first step, because Update dereferences them.
    watcher->late = &late;
    watcher->normal = &normal;
    engine::Time::fixedDeltaTime = 0.02f;
    StepFrame(0.1);
    EXPECT_NEAR(normal, 0.1f, 1e-5f);
    EXPECT_NEAR(watcher->normalInLateUpdate, 0.1f, 1e-5f) << "normal tweens step before LateUpdate";
    EXPECT_NEAR(watcher->lateInLateUpdate, 0.0f, 1e-5f) << "late tweens step after LateUpdate";
    EXPECT_NEAR(late, 0.1f, 1e-5f);
    EXPECT_NEAR(fixed, 0.1f, 1e-4f) << "five fixed steps of 0.02 s";
    StepFrame(0.1);
    // Update still sees what the previous frame left, 0.1 for both, so normal tweens step after
    // Update as well.
    EXPECT_NEAR(watcher->lateInUpdate, 0.1f, 1e-5f);
    EXPECT_NEAR(watcher->normalInUpdate, 0.1f, 1e-5f);
    EXPECT_NEAR(fixed, 0.2f, 1e-4f);
}

TEST_F(TweenOptionsTest, ASpeedBasedTweenWithNoSpeedOrNoDistanceEndsOnItsFirstStep) {
    struct Case {
        float start, end, speed;
    };
    // With a speed in place of a duration the time is distance / speed, which would be infinite
    // for 5 / 0, negative for 5 / -2 and zero for 0 / 4. All three must come out as a duration of
    // 0 that jumps to the end without a NaN.
    for (const Case& c : {Case{0, 5, 0}, Case{0, 5, -2}, Case{3, 3, 4}}) {
        value = c.start;
        int completions = 0;
        auto tween = ValueTo(c.end, c.speed);
        tween->SetSpeedBased().OnComplete([&] { ++completions; });
        StepFrame(0.1);
        // The second step shows that completion is not reported again.
        StepFrame(0.1);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tween->Duration(), 0.0f);
        EXPECT_FALSE(std::isnan(value));
    }
    value = 0;
    auto paced = ValueTo(6.0f, 2.0f);
    paced->SetSpeedBased();
    // The duration depends on the distance, which is unknown until the start is read; ForceInit
    // reads it without a step, giving 6 / 2 = 3 s.
    paced->ForceInit();
    EXPECT_EQ(paced->Duration(), 3.0f);
}

TEST_F(TweenOptionsTest, ForceInitReadsTheStartNowAndGotoShowsAPointAtOnce) {
    value = 2.0f;
    auto tween = ValueTo(4.0f, 1.0f);
    bool started = false;
    tween->OnStart([&] { started = true; });
    tween->ForceInit();
    // Changed after initialising on purpose: a start read again later would be 100 and not 2.
    value = 100.0f;
    EXPECT_FALSE(started) << "initialising is not starting";
    // Halfway from 2 to 4 is 3. The false leaves the tween paused, so the frames stepped below do
    // not move it.
    tween->Goto(0.5f, false);
    EXPECT_EQ(value, 3.0f) << "from the start read at ForceInit";
    EXPECT_FALSE(tween->IsPlaying());
    StepFrames(3, 0.1);
    EXPECT_EQ(value, 3.0f);
    // Going to 0 with true sets it playing again, and a quarter second later it is at 2 + 0.25 * 2
    // = 2.5.
    tween->Goto(0.0f, true);
    EXPECT_EQ(value, 2.0f);
    StepFrame(0.25);
    EXPECT_NEAR(value, 2.5f, 1e-5f);
}

TEST_F(TweenOptionsTest, ASequenceLoopsAndEasesOverItsWhole) {
    float a = 0, b = 0;
    auto sequence = Tweens::Sequence();
    sequence->Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f));
    sequence->Append(Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f));
    // The ease bends the time of the whole cycle, not of each child: at 1 s of 2 the progress 0.5
    // becomes 0.25, which is 0.5 s into the sequence, before the second child begins.
    sequence->SetEase([](float t) { return t * t; }).SetLoops(2, LoopType::Yoyo);
    EXPECT_EQ(sequence->Duration(false), 2.0f);
    EXPECT_EQ(sequence->Duration(true), 4.0f);
    StepFrames(10, 0.1);  // 1 s of 2: eased to a quarter, the first tween halfway
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    StepFrames(10, 0.1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    StepFrames(20, 0.1);
    EXPECT_EQ(a, 0.0f) << "the yoyo cycle runs the sequence back";
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenOptionsTest, KillingByTargetStopsOnlyThatTargetsTweens) {
    auto* one = SceneObject::Create("one");
    auto* two = SceneObject::Create("two");
    auto a = Tweens::Scale(one->transform(), 2.0f, 1.0f);
    auto b = Tweens::LocalMove(one->transform(), {1, 0, 0}, 1.0f);
    auto c = Tweens::Scale(two->transform(), 2.0f, 1.0f);
    // The transform's address is the target key, so both tweens of the first object match. The
    // true moves them to their end values before they are removed.
    EXPECT_EQ(Tweens::Kill(&one->transform(), true), 2);
    EXPECT_EQ(one->transform().localScale, Vector3::one() * 2.0f) << "completed on the way out";
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_TRUE(c->IsActive());
    EXPECT_TRUE(Tweens::IsTweening(&two->transform()));
}

}  // namespace
