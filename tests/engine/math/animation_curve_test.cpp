/*
 * Checks a keyframe curve: its cubic Hermite reading between keys, its wrap modes outside them,
 * adding keys, and its JSON form. The first two tests are tables whose rows each build a curve and
 * evaluate it at one time. Later tests reuse the same hand-worked numbers, so a curve read from
 * JSON can be held against one built in code.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/math/animation_curve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

// As an out tangent this marks a step that holds the key's value until the next key; put into the
// cubic, it would not give a finite result.
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, HermiteSegmentsFollowTheirKeysAndTangents) {
    struct Case {
        const char* name;
        // A key's braces read time, value, in tangent, out tangent: {0, 0, 0, 2} leaves the origin
        // with slope 2.
        std::vector<Keyframe> keys;
        float time;
        float expected;
    };
    const std::vector<Case> cases{
        {"no keys read 0", {}, 0.3f, 0.0f},
        {"one key reads its value anywhere", {{2, 7, 5, 5}}, -4.0f, 7.0f},
        // Flat tangents: 3s^2 - 2s^3.
        {"flat ease at the middle", {{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.5f, 0.5f},
        {"flat ease at a quarter", {{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.25f, 0.15625f},
        // Span 2, m0 = 2 * 2 = 4, m1 = 0; at s = 0.5: 0.125 * 4 + 0.5 * 4.
        {"out tangent scaled by the span", {{0, 0, 0, 2}, {2, 4, 0, 0}}, 1.0f, 2.5f},
        // 0.5 * 1 + (-0.125) * (-3).
        {"in tangent of the next key", {{0, 1, 0, 0}, {1, 0, -3, 0}}, 0.5f, 0.875f},
        {"a key's own time reads its value", {{0, 1, 0, 0}, {1, 0, -3, 0}, {2, 9, 0, 0}}, 1.0f, 0.0f},
        {"an infinite tangent steps", {{0, 1, 0, kInf}, {1, 5, 0, 0}}, 0.99f, 1.0f},
        {"a step reaches the next key at its time", {{0, 1, 0, kInf}, {1, 5, 0, 0}}, 1.0f, 5.0f},
        {"keys given out of order are sorted", {{1, 1, 0, 0}, {0, 0, 0, 0}}, 0.25f, 0.15625f},
    };
    for (const Case& c : cases) {
        const AnimationCurve curve(c.keys);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6f) << c.name;
    }
}

TEST(AnimationCurveTest, WrapModesBringOutsideTimesIntoTheKeySpan) {
    // y = x on [1, 3]: the wrapped time can be read straight off the value.
    const std::vector<Keyframe> line{{1, 1, 1, 1}, {3, 3, 1, 1}};
    struct Case {
        WrapMode pre;
        WrapMode post;
        float time;
        float expected;
    };
    // The span starts at 1 and is 2 long. Loop at 3.5 is 2.5 past the start, remainder 0.5, so it
    // reads 1.5. At -2.5 the offset is -3.5, and the remainder must again be 0.5, where fmod would
    // give -1.5. PingPong repeats after 4: at 3.5 the offset 2.5 folds back to 4 - 2.5 = 1.5 and
    // reads 2.5.
    const std::vector<Case> cases{
        {WrapMode::Clamp, WrapMode::Clamp, -5.0f, 1.0f},
        {WrapMode::Clamp, WrapMode::Clamp, 8.0f, 3.0f},
        {WrapMode::Clamp, WrapMode::Clamp, 2.5f, 2.5f},
        {WrapMode::Clamp, WrapMode::Loop, 3.5f, 1.5f},
        {WrapMode::Clamp, WrapMode::Loop, 7.5f, 1.5f},
        {WrapMode::Loop, WrapMode::Clamp, 0.5f, 2.5f},
        {WrapMode::Loop, WrapMode::Clamp, -2.5f, 1.5f},
        {WrapMode::Clamp, WrapMode::PingPong, 3.5f, 2.5f},
        {WrapMode::Clamp, WrapMode::PingPong, 5.0f, 1.0f},
        {WrapMode::Clamp, WrapMode::PingPong, 5.5f, 1.5f},
        {WrapMode::PingPong, WrapMode::Clamp, 0.5f, 1.5f},
        {WrapMode::PingPong, WrapMode::Clamp, -1.5f, 2.5f},
        // Each end follows only its own mode.
        {WrapMode::Loop, WrapMode::Clamp, 4.0f, 3.0f},
        {WrapMode::Clamp, WrapMode::PingPong, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve(line);
        curve.preWrapMode = c.pre;
        curve.postWrapMode = c.post;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << "pre " << static_cast<int>(c.pre) << " post " << static_cast<int>(c.post) << " at " << c.time;
    }
    AnimationCurve looping(line);
    looping.postWrapMode = WrapMode::Loop;
    // Infinity has no remainder, so looping it would give NaN; the end key is read instead.
    EXPECT_EQ(looping.Evaluate(kInf), 3.0f) << "an infinite time reads the end key";
    // NaN compares false with both ends of the span, so it needs an outcome of its own: the first
    // key's value.
    EXPECT_EQ(looping.Evaluate(std::nanf("")), 1.0f);
}

TEST(AnimationCurveTest, KeysAtATimeAlreadyTakenAreRefused) {
    AnimationCurve curve;
    // AddKey returns the index where the key lands after sorting. The key at time 0 goes in front,
    // moving the first one to index 1; a taken time gives -1 and leaves the old value 10 in place.
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 5), 0);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[1].value, 10.0f);
    // From (0, 2) to (4, 6) the slope is 1, so time 1 reads 3.
    EXPECT_EQ(AnimationCurve::Linear(0, 2, 4, 6).Evaluate(1), 3.0f);
}

TEST(AnimationCurveTest, ReadsAndWritesItsJsonForm) {
    // The keys are listed backwards and the wrap modes left out, to check sorting and the Clamp
    // defaults.
    const auto curve = engine::FromJson<AnimationCurve>(engine::ParseJson(R"({"keys":[
        {"time":2,"value":4,"inTangent":0,"outTangent":0},
        {"time":0,"value":0,"inTangent":0,"outTangent":2}]})"));
    EXPECT_EQ(curve.preWrapMode, WrapMode::Clamp);
    EXPECT_EQ(curve.postWrapMode, WrapMode::Clamp);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2.5f);

    const auto wrapped = engine::FromJson<AnimationCurve>(engine::ParseJson(
        R"({"keys":[{"time":0,"value":0},{"time":1,"value":1}],"preWrapMode":"PingPong","postWrapMode":"Loop"})"));
    EXPECT_EQ(wrapped.preWrapMode, WrapMode::PingPong);
    EXPECT_EQ(wrapped.postWrapMode, WrapMode::Loop);
    EXPECT_EQ(wrapped.keys()[1].inTangent, 0.0f) << "a missing tangent is flat";
    EXPECT_EQ(engine::FromJson<AnimationCurve>(engine::ToJson(wrapped)), wrapped);
    EXPECT_EQ(engine::ToJsonText(AnimationCurve({{0, 1, 0, 0}})),
              R"({"keys":[{"time":0.0,"value":1.0,"inTangent":0.0,"outTangent":0.0}],"preWrapMode":"Clamp","postWrapMode":"Clamp"})");

    // An unknown mode name or a time that is not a number must throw, not fall back to a default.
    EXPECT_THROW(engine::FromJson<AnimationCurve>(engine::ParseJson(R"({"keys":[],"postWrapMode":"Bounce"})")),
                 engine::JsonError);
    EXPECT_THROW(engine::FromJson<AnimationCurve>(engine::ParseJson(R"({"keys":[{"time":"soon"}]})")),
                 engine::JsonError);
}

}  // namespace
