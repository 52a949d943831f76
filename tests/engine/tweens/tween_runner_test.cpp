#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LoopType;
using engine::SceneObject;
using engine::Tweens;
using engine::Vector3;
using lexiburst::test::EngineTest;

class TweenTest : public EngineTest {
protected:
    SceneObject* object = nullptr;
    void SetUp() override { object = SceneObject::Create("mover"); }
    engine::Transform& transform() { return object->transform(); }
};

TEST_F(TweenTest, APathOverFourWaypointsReportsThreeWaypointsInOrderAndCompletesAtItsDuration) {
    std::vector<int> reached;
    std::vector<float> reachedAt;
    int completions = 0;
    auto path = Tweens::Path(transform(), {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 1.0f);
    path->OnWaypointChange([&](int index) {
        reached.push_back(index);
        reachedAt.push_back(static_cast<float>(engine::Time::time));
    });
    path->OnComplete([&] { ++completions; });

    StepFrames(9, 0.1);
    EXPECT_NEAR(transform().position().x, 3.6f, 1e-4f);
    EXPECT_TRUE(path->IsActive());
    EXPECT_EQ(completions, 0);
    StepFrame(0.1);  // t = 1.0 exactly on the manual clock
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(path->IsActive());
    EXPECT_EQ(transform().position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(reachedAt.size(), 3u);
    EXPECT_NEAR(reachedAt[0], 0.3, 1e-4);
    EXPECT_NEAR(reachedAt[2], 0.8, 1e-4);
}

TEST_F(TweenTest, ASpeedBasedPathTakesItsLengthOverTheSpeed) {
    transform().localPosition = {0, 0, 0};
    auto path = Tweens::Path(transform(), {{0, 3, 0}, {4, 3, 0}}, 2.0f);  // 7 units at 2 per second
    path->SetSpeedBased();
    StepFrames(34, 0.1);
    EXPECT_TRUE(path->IsActive());
    EXPECT_FLOAT_EQ(path->Duration(), 3.5f);
    StepFrame(0.1);
    EXPECT_FALSE(path->IsActive());
    EXPECT_EQ(transform().position(), (Vector3{4, 3, 0}));
}

TEST_F(TweenTest, KillWithoutCompletingFiresNoCompleteAndLeavesTheValue) {
    std::vector<std::string> calls;
    auto move = Tweens::Move(transform(), {10, 0, 0}, 1.0f);
    move->OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
    StepFrames(5, 0.1);
    move->Kill();
    StepFrames(10, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
    EXPECT_NEAR(transform().position().x, 5.0f, 1e-4f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(move->IsPlaying());

    auto again = Tweens::Move(transform(), {20, 0, 0}, 1.0f);
    again->OnComplete([&] { calls.push_back("complete"); });
    StepFrame(0.1);
    EXPECT_EQ(Tweens::Kill(&transform(), true), 1);
    EXPECT_EQ(transform().position().x, 20.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill", "complete"}));
}

TEST_F(TweenTest, ASequenceOfMoveThenScaleWithAJoinEndsWhenTheLongestEnds) {
    auto sequence = Tweens::Sequence();
    bool done = false;
    sequence->Append(Tweens::Move(transform(), {1, 0, 0}, 0.5f))
        .Append(Tweens::Scale(transform(), 2.0f, 0.5f))
        .Join(Tweens::LocalMove(transform(), {1, 5, 0}, 1.5f));
    sequence->OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);

    StepFrames(5, 0.1);
    EXPECT_NEAR(transform().localPosition.x, 1.0f, 1e-5f);  // the move is done; the joined move starts from here
    StepFrames(5, 0.1);
    EXPECT_EQ(transform().localScale, (Vector3{2, 2, 2}));
    EXPECT_FALSE(done);
    StepFrames(9, 0.1);
    EXPECT_FALSE(done);
    StepFrame(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(transform().localPosition, (Vector3{1, 5, 0}));
}

TEST_F(TweenTest, SequencesRunIntervalsCallbacksAndTheirTweensCallbacksInOrder) {
    std::vector<std::string> calls;
    auto sequence = Tweens::Sequence();
    auto first = Tweens::LocalMove(transform(), {1, 0, 0}, 0.2f);
    first->OnStart([&] { calls.push_back("first start"); }).OnComplete([&] { calls.push_back("first done"); });
    sequence->AppendCallback([&] { calls.push_back("at 0"); })
        .Append(first)
        .AppendInterval(0.3f)
        .AppendCallback([&] { calls.push_back("at 0.5"); });
    sequence->OnComplete([&] { calls.push_back("sequence done"); });
    first->Kill();  // refused: the sequence owns it
    StepFrames(2, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0", "first start", "first done"}));
    StepFrames(3, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0", "first start", "first done", "at 0.5", "sequence done"}));
    EXPECT_TRUE(log().Count(engine::LogLevel::Warning) == 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    float value = 0;
    auto restart = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    restart->SetLoops(2, LoopType::Restart);
    int steps = 0;
    restart->OnStepComplete([&] { ++steps; });
    StepFrames(15, 0.1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    StepFrames(5, 0.1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(restart->IsActive());

    float swing = 0;
    auto yoyo = Tweens::To([&] { return swing; }, [&](float v) { swing = v; }, 10.0f, 1.0f);
    yoyo->SetLoops(-1, LoopType::Yoyo).SetEase([](float t) { return t * t; });
    StepFrames(15, 0.1);  // halfway back, eased the same way: 10 x 0.5^2
    EXPECT_NEAR(swing, 2.5f, 1e-3f);
    StepFrames(5, 0.1);
    EXPECT_NEAR(swing, 0.0f, 1e-4f);
    EXPECT_TRUE(yoyo->IsPlaying());
    yoyo->Kill(true);  // completes the cycle it is in
    EXPECT_TRUE(yoyo->IsComplete());
}

TEST_F(TweenTest, DelaysScaledAndUnscaledTimeAndPause) {
    float scaled = 0, unscaled = 0;
    auto a = Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
    auto b = Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f);
    a->SetDelay(0.5f);
    b->SetUnscaledTime();
    engine::Time::timeScale = 0.5f;
    StepFrames(10, 0.1);  // 0.5 s of scaled time: the delay only
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_TRUE(a->HasStarted());
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(unscaled, 1.0f);
    a->Pause();
    StepFrames(4, 0.1);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FALSE(a->IsPlaying());
    a->Play();
    StepFrames(4, 0.1);
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsTheNextFrameAndDiesWithItsObject) {
    struct Starter : engine::Behaviour {
        engine::TweenPtr tween;
        void Update() override {
            if (!tween) tween = Tweens::LocalMove(sceneObject()->transform(), {1, 0, 0}, 1.0f);
        }
    };
    auto* starter = object->AddComponent<Starter>();
    StepFrame(0.5);
    EXPECT_EQ(transform().localPosition.x, 0.0f);
    StepFrame(0.5);
    EXPECT_NEAR(transform().localPosition.x, 0.5f, 1e-5f);

    const engine::TweenPtr move = starter->tween;
    auto fade = Tweens::Fade(*object->AddComponent<engine::CanvasGroup>(), 0.0f, 1.0f);
    engine::Destroy(object);
    StepFrame(0.1);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(move->IsComplete());
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    float value = 0;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.2f);
    tween->OnUpdate([] { throw std::runtime_error("update failed"); });
    StepFrames(2, 0.1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Exception, "update failed"));
}

}  // namespace
