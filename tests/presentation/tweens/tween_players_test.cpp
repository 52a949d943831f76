/*
 * Runs the move, jump, scale, rotate, punch, pulse and fade players against small scene objects
 * and checks the values they leave behind. A parameterised suite plays a table of cases twice,
 * with the authored record and with an override, and compares the end values. Separate tests cover
 * refused targets, delays, from values, loops, the two halves of a pulse and speed-based timing.
 * They share one pattern: fill a record, call Play, step engine time, then read the component. A
 * last suite samples the ease functions directly and needs no engine.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "presentation/tweens/fade_tween_players.h"
#include "presentation/tweens/move_tween_players.h"
#include "presentation/tweens/pulse_scale_to_target_tween_player.h"
#include "presentation/tweens/punch_tween_players.h"
#include "presentation/tweens/rotate_tween_player.h"
#include "presentation/tweens/scale_tween_player.h"
#include "presentation/tweens/tween_player_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Takes the record by value and returns the changed copy, so a call can wrap a temporary. It works
// with a record type that has duration and easeType fields. A linear ease lets the tests work out
// values partway through as plain fractions.
template <typename T>
T Linear(T data, float duration = 1.0f) {
    data.duration = duration;
    data.easeType = EaseUtils::EaseType::Linear;
    return data;
}

// The target starts at (1, 1, 0) and not at the origin, so that distances and relative moves count
// from a position that is not zero.
class TweenPlayersTest : public test::EngineTest {
protected:
    void SetUp() override {
        object = SceneObject::Create("target");
        object->transform().localPosition = {1, 1, 0};
    }
    engine::Transform& transform() { return object->transform(); }
    SceneObject* object = nullptr;
};

// One player's play and the value it ends on, with and without an override.
struct EndCase {
    std::string name;
    // Starts the player on the given object. The flag picks the override over the record's own end
    // value, so one case covers both paths.
    std::function<engine::TweenPtr(SceneObject*, bool overridden)> play;
    std::function<Vector3(SceneObject*)> read;
    Vector3 authoredEnd;
    Vector3 overriddenEnd;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages.
// Without it the struct would be shown as raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TweenPlayerEndTest : public test::EngineTest, public ::testing::WithParamInterface<EndCase> {};

// A new object is made for each round, so the overridden play does not start from where the
// authored one ended. Twelve steps of 0.1 run to 1.2 seconds, past the one-second duration, so
// float rounding in the steps cannot leave a tween just short of its end.
TEST_P(TweenPlayerEndTest, EndsOnTheAuthoredValueOrTheOverride) {
    for (bool overridden : {false, true}) {
        auto* object = SceneObject::Create("target");
        object->transform().localPosition = {1, 1, 0};
        engine::TweenPtr tween = GetParam().play(object, overridden);
        // Fatal on purpose: a refused target gives an empty tween pointer, which the lines below
        // would dereference.
        ASSERT_TRUE(tween);
        StepFrames(12, 0.1);
        EXPECT_FALSE(tween->IsActive());
        ExpectNear(GetParam().read(object), overridden ? GetParam().overriddenEnd : GetParam().authoredEnd);
    }
}

// Reads the world position, while some cases move the local one. The two agree here because the
// test objects have no parent.
Vector3 PositionOf(SceneObject* o) { return o->transform().position(); }
Vector3 ScaleOf(SceneObject* o) { return o->transform().localScale; }
Vector3 AnglesOf(SceneObject* o) { return o->transform().eulerAngles(); }

// The last argument turns each case's name into part of the test name, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Players, TweenPlayerEndTest,
    ::testing::Values(
        EndCase{"Move",
                [](SceneObject* o, bool over) {
                    MoveTweenData data = Linear(MoveTweenData{});
                    // An absolute end: the object leaves (1, 1, 0) and lands on exactly (5, 0, 0),
                    // with no trace of its start.
                    data.endValue = {5, 0, 0};
                    return MoveTweenPlayer{}.Play(o, data, over ? MoveTweenOverride{Vector3{0, 7, 0}}
                                                                : MoveTweenOverride::Default);
                },
                PositionOf, {5, 0, 0}, {0, 7, 0}},
        EndCase{"LocalMoveRelative",
                [](SceneObject* o, bool over) {
                    MoveTweenData data = Linear(MoveTweenData{});
                    data.endValue = {2, 0, 0};
                    // Relative ends add to the starting position, and the override follows the
                    // same flag: (1, 1) + (2, 0) = (3, 1) as authored and (1, 1) + (0, 2) = (1, 3)
                    // when overridden.
                    data.isRelative = true;
                    return LocalMoveTweenPlayer{}.Play(o, data, over ? MoveTweenOverride{Vector3{0, 2, 0}}
                                                                     : MoveTweenOverride::Default);
                },
                PositionOf, {3, 1, 0}, {1, 3, 0}},
        EndCase{"Jump",
                [](SceneObject* o, bool over) {
                    JumpTweenData data = Linear(JumpTweenData{});
                    data.endValue = {4, 1, 0};
                    // Start and end share y = 1, so a hop that had not come down by the end would
                    // show up in the final y.
                    data.numJumps = 2;
                    return JumpTweenPlayer{}.Play(o, data, over ? JumpTweenOverride{Vector3{-4, 1, 0}}
                                                                : JumpTweenOverride::Default);
                },
                PositionOf, {4, 1, 0}, {-4, 1, 0}},
        EndCase{"Scale",
                [](SceneObject* o, bool over) {
                    ScaleTweenData data = Linear(ScaleTweenData{});
                    data.targetScale = {2, 2, 1};
                    return ScaleTweenPlayer{}.Play(o, data, over ? ScaleTweenOverride{Vector3{3, 3, 3}, 0.5f}
                                                                 : ScaleTweenOverride::Default);
                },
                ScaleOf, {2, 2, 1}, {3, 3, 3}},
        EndCase{"Rotate",
                [](SceneObject* o, bool over) {
                    RotateTweenData data = Linear(RotateTweenData{});
                    // Rotation ends are compared as Euler angles, so the values stay between 0 and
                    // 360, where an angle reads back as it was written.
                    data.endValue = {0, 0, 90};
                    return RotateTweenPlayer{}.Play(o, data, over ? RotateTweenOverride{Vector3{0, 0, 45}}
                                                                  : RotateTweenOverride::Default);
                },
                AnglesOf, {0, 0, 90}, {0, 0, 45}},
        EndCase{"PunchPosition",
                [](SceneObject* o, bool over) {
                    PunchPositionTweenData data = Linear(PunchPositionTweenData{});
                    // A punch swings out and returns, so both expected ends equal the start. This
                    // case proves the return to base, not the size or direction of the punch.
                    data.punch = {1, 0, 0};
                    return PunchPositionTweenPlayer{}.Play(
                        o, data, over ? PunchPositionTweenOverride{Vector3{0, 3, 0}} : PunchPositionTweenOverride::Default);
                },
                PositionOf, {1, 1, 0}, {1, 1, 0}},
        EndCase{"PunchScale",
                [](SceneObject* o, bool over) {
                    PunchScaleTweenData data = Linear(PunchScaleTweenData{});
                    return PunchScaleTweenPlayer{}.Play(
                        o, data, over ? PunchScaleTweenOverride{Vector3{2, 2, 2}} : PunchScaleTweenOverride::Default);
                },
                ScaleOf, {1, 1, 1}, {1, 1, 1}},
        EndCase{"PulseScaleToTarget",
                [](SceneObject* o, bool over) {
                    PulseScaleToTargetTweenData data = Linear(PulseScaleToTargetTweenData{});
                    // The overridden end of (3, 3, 3) shows that the override's vector replaces
                    // the target scale. If it replaced the pulse scale, the object would still end
                    // on 0.5.
                    data.pulseScale = {2, 2, 2};
                    data.targetScale = {0.5f, 0.5f, 0.5f};
                    return PulseScaleToTargetTweenPlayer{}.Play(
                        o, data,
                        over ? PulseScaleToTargetTweenOverride{Vector3{3, 3, 3}, 0.4f}
                             : PulseScaleToTargetTweenOverride::Default);
                },
                ScaleOf, {0.5f, 0.5f, 0.5f}, {3, 3, 3}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

// Covers components of the wrong type as well as a null target. A refusal is an empty tween, not
// an exception.
TEST_F(TweenPlayersTest, AWrongKindOfTargetGetsNoTweenAndNothingMoves) {
    auto* sprite = SceneObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    auto* image = SceneObject::Create("image")->AddComponent<engine::Image>();
    auto* text = SceneObject::Create("text")->AddComponent<engine::Text>();
    FadeTweenData fade = Linear(FadeTweenData{});
    EXPECT_FALSE(MoveTweenPlayer{}.Play(sprite, MoveTweenData{}));
    EXPECT_FALSE(ScaleTweenPlayer{}.Play(nullptr, ScaleTweenData{}));
    EXPECT_FALSE(RotateTweenPlayer{}.Play(image, RotateTweenData{}));
    EXPECT_FALSE(FadeImageTweenPlayer{}.Play(object, fade));
    EXPECT_FALSE(FadeImageTweenPlayer{}.Play(text, fade)) << "a text is a graphic, not an image";
    EXPECT_FALSE(FadeSpriteTweenPlayer{}.Play(image, fade));
    EXPECT_FALSE(PulseScaleToTargetTweenPlayer{}.Play(text, PulseScaleToTargetTweenData{}));
    // Checks the engine's own count too: a player that started a tween and then returned an empty
    // pointer would pass the checks above but fail here.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    StepFrames(5, 0.1);
    EXPECT_EQ(sprite->color.a, 1.0f);
    EXPECT_EQ(image->color.a, 1.0f);

    // A rect transform is the UI kind of transform: it moves.
    auto* rect = SceneObject::Create("ui")->AddComponent<engine::RectTransform>();
    EXPECT_TRUE(MoveTweenPlayer{}.Play(rect, MoveTweenData{}));
}

TEST_F(TweenPlayersTest, FadesTakeTheOverrideEaseDelayAndFrom) {
    auto* image = SceneObject::Create("image")->AddComponent<engine::Image>();
    auto* sprite = SceneObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    FadeTweenData data = Linear(FadeTweenData{});
    data.delay = 0.5f;
    auto imageFade = FadeImageTweenPlayer{}.Play(image, data, FadeTweenOverride{0.5f});
    // The record is changed after the image fade has started. That fade must keep its linear ease:
    // with InQuad it would read 1 - 0.5 x 0.25 = 0.875 at its midpoint instead of 0.75.
    data.easeType = EaseUtils::EaseType::InQuad;
    auto spriteFade = FadeSpriteTweenPlayer{}.Play(sprite, data);
    StepFrames(5, 0.1);
    EXPECT_EQ(image->color.a, 1.0f) << "still in its delay";
    // One second in, the delay has used 0.5 and each fade is halfway. The image has gone half of
    // the way from 1 to 0.5, and the sprite a quarter of the way from 1 to 0; both read 0.75.
    StepFrames(5, 0.1);
    EXPECT_NEAR(image->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-4f) << "1 - 0.5^2";
    StepFrames(6, 0.1);
    EXPECT_EQ(image->color.a, 0.5f);
    EXPECT_EQ(sprite->color.a, 0.0f);

    FadeTweenData from = Linear(FadeTweenData{});
    // In from mode the given alpha is the start and the sprite's present alpha, 0 after the fade
    // above, is the end. The override of 0.2 replaces the authored from value, and the sprite
    // takes it before a frame has passed.
    from.isFrom = true;
    from.setFromImmediately = true;
    from.targetAlpha = 0.0f;
    FadeSpriteTweenPlayer{}.Play(sprite, from, FadeTweenOverride{0.2f});
    EXPECT_EQ(sprite->color.a, 0.2f) << "set at once to the from value";
    StepFrames(11, 0.1);
    EXPECT_EQ(sprite->color.a, 0.0f) << "back to the alpha it had";
}

TEST_F(TweenPlayersTest, AnOutBackEaseOvershootsBeforeSettling) {
    ScaleTweenData data;  // OutBack by default
    data.targetScale = {2, 2, 2};
    ScaleTweenPlayer{}.Play(object, data);
    // Tracks the largest sampled scale, because the end value alone cannot show an overshoot. The
    // usual back ease peaks about 10% past its end, so going from 1 to 2 reaches about 2.1, clear
    // of the 2.05 bound.
    float most = 0;
    for (int i = 0; i < 11; ++i) {
        StepFrame(0.1);
        most = std::max(most, transform().localScale.x);
    }
    EXPECT_GT(most, 2.05f);
    // Exact equality: the last step must write the end value itself, not a result that is merely
    // close to it.
    EXPECT_EQ(transform().localScale.x, 2.0f);
}

TEST_F(TweenPlayersTest, LoopCountZeroPlaysOnceAndMinusOneNeverCompletes) {
    ScaleTweenData once = Linear(ScaleTweenData{}, 0.5f);
    once.targetScale = {2, 2, 2};
    once.loopType = engine::LoopType::Yoyo;  // ignored: no loops are set
    auto single = ScaleTweenPlayer{}.Play(object, once);
    EXPECT_EQ(single->Duration(true), 0.5f);
    // One second is twice the tween's length. A second yoyo run would have brought the scale back
    // to 1, so a scale of 2 shows that it played once.
    StepFrames(10, 0.1);
    EXPECT_FALSE(single->IsActive());
    EXPECT_EQ(transform().localScale.x, 2.0f);

    ScaleTweenData endless = once;
    endless.loopCount = -1;
    bool completed = false;
    auto forever = ScaleTweenPlayer{}.Play(object, endless);
    forever->OnComplete([&] { completed = true; });
    // Ten seconds cover twenty runs of half a second. The scale is not checked, because the object
    // already stands at the target from the first tween.
    StepFrames(100, 0.1);
    EXPECT_TRUE(forever->IsPlaying());
    EXPECT_FALSE(completed);
}

TEST_F(TweenPlayersTest, APulseToTargetSpendsItsShareOfTheDurationOnEachHalf) {
    PulseScaleToTargetTweenData data = Linear(PulseScaleToTargetTweenData{});
    data.pulseScale = {2, 2, 2};
    data.targetScale = {1, 1, 1};
    // Half of the one-second duration goes to growing from 0 to 2, and the rest to settling from 2
    // to 1.
    data.pulseScaleDurationPercentage = 0.5f;
    data.setStartingScale = true;
    data.startingScale = {0, 0, 0};
    // The second half has an ease of its own, which Linear does not set. Without this line the 1.4
    // expected below would depend on that field's default.
    data.targetScaleEaseType = EaseUtils::EaseType::Linear;
    auto pulse = PulseScaleToTargetTweenPlayer{}.Play(object, data);
    EXPECT_EQ(transform().localScale, Vector3::zero()) << "the starting scale is set at once";
    EXPECT_EQ(pulse->Duration(), 1.0f);
    // At 0.3 seconds the first half is 0.3 / 0.5 = 60% done, giving 0.6 x 2 = 1.2. At 0.8 seconds
    // the second half is also 60% done, giving 2 - 0.6 = 1.4.
    StepFrames(3, 0.1);
    ExpectNear(transform().localScale, {1.2f, 1.2f, 1.2f});
    StepFrames(2, 0.1);
    ExpectNear(transform().localScale, {2, 2, 2});
    StepFrames(3, 0.1);
    ExpectNear(transform().localScale, {1.4f, 1.4f, 1.4f});
    StepFrames(2, 0.1);
    ExpectNear(transform().localScale, {1, 1, 1});
    EXPECT_FALSE(pulse->IsActive());
}

TEST_F(TweenPlayersTest, ASpeedBasedMoveTakesItsDistanceOverTheSpeed) {
    // With isSpeedBased set, the duration field is read as a speed. The distance from (1, 1) to
    // (1, 5) is 4 units, which takes 4 / 2 = 2 seconds, and after one second y is 1 + 2 = 3.
    MoveTweenData data = Linear(MoveTweenData{}, 2.0f);  // 2 units a second
    data.isSpeedBased = true;
    data.endValue = {1, 5, 0};
    auto move = MoveTweenPlayer{}.Play(object, data);
    StepFrame(1.0);
    ExpectNear(transform().position(), {1, 3, 0});
    StepFrame(1.0);
    EXPECT_FALSE(move->IsActive());
}

}  // namespace
}  // namespace lexiburst

namespace lexiburst {
namespace {

TEST(TweenPlayerEaseTest, TheBackEasesTakeTheirOvershoot) {
    // 1.70158 is the customary back overshoot, so this ease must match the fixed EaseUtils curve.
    // An overshoot of 0 leaves a curve that does not pass 1.
    const auto usual = TweenPlayerSupport::Ease(EaseUtils::EaseType::OutBack, 1.70158f);
    const auto none = TweenPlayerSupport::Ease(EaseUtils::EaseType::OutBack, 0.0f);
    const auto strong = TweenPlayerSupport::Ease(EaseUtils::EaseType::OutBack, 4.0f);
    float noneMost = 0, usualMost = 0, strongMost = 0;
    // Samples 101 points, both ends included. The peaks are about 1.10 for the usual overshoot and
    // about 1.38 for 4, so the comparison after the loop has a wide margin.
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        EXPECT_NEAR(usual(t), EaseUtils::OutBack(t), 1e-5f);
        EXPECT_NEAR(TweenPlayerSupport::Ease(EaseUtils::EaseType::InOutBack, 1.70158f)(t), EaseUtils::InOutBack(t),
                    1e-5f);
        noneMost = std::max(noneMost, none(t));
        usualMost = std::max(usualMost, usual(t));
        strongMost = std::max(strongMost, strong(t));
    }
    EXPECT_LE(noneMost, 1.0f + 1e-6f);
    EXPECT_GT(strongMost, usualMost);
    // However strong the overshoot, the ease must end on exactly 1, or a tween would miss its end
    // value.
    EXPECT_EQ(strong(1.0f), 1.0f);
    // The overshoot argument has no effect on an ease that is not a back ease: InQuad still gives
    // 0.5 x 0.5 = 0.25.
    EXPECT_NEAR(TweenPlayerSupport::Ease(EaseUtils::EaseType::InQuad, 3.0f)(0.5f), 0.25f, 1e-6f);
}

}  // namespace
}  // namespace lexiburst
