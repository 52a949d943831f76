/*
 * Checks a gradient whose colour keys and alpha keys are separate lists, each looked up on its own
 * for the asked time. Blend mixes the two neighbouring keys linearly, while Fixed takes one key's
 * value unmixed. The other tests cover times beyond the end keys, unsorted and empty lists, and
 * the JSON form.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/math/gradient.h"

namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares with a tolerance because blended channels carry float rounding; the text tells which
// case failed.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

TEST(GradientTest, ColorsAtKeysAndBetweenThemInBothModes) {
    Gradient gradient;
    // Alpha keys sit elsewhere than the colour keys: the two are read apart.
    gradient.SetKeys({{kRed, 0.0f}, {kGreen, 0.5f}, {kBlue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.8f}});
    struct Case {
        GradientMode mode;
        float time;
        Color expected;
    };
    // Alpha falls from 1 at time 0 to 0 at 0.8, so at 0.25 it is 1 - 0.25 / 0.8 = 0.6875, while
    // the colour is half way from red to green. Under Fixed, 0.5 still reads the green key there
    // and 0.51 already reads blue.
    const std::vector<Case> cases{
        {GradientMode::Blend, 0.0f, {1, 0, 0, 1}},
        {GradientMode::Blend, 0.25f, {0.5f, 0.5f, 0, 0.6875f}},
        {GradientMode::Blend, 0.5f, {0, 1, 0, 0.375f}},
        {GradientMode::Blend, 0.75f, {0, 0.5f, 0.5f, 0.0625f}},
        {GradientMode::Blend, 1.0f, {0, 0, 1, 0}},
        {GradientMode::Blend, -1.0f, {1, 0, 0, 1}},
        {GradientMode::Blend, 2.0f, {0, 0, 1, 0}},
        // Fixed: the next key's value holds up to that key.
        {GradientMode::Fixed, 0.0f, {1, 0, 0, 1}},
        {GradientMode::Fixed, 0.25f, {0, 1, 0, 0}},
        {GradientMode::Fixed, 0.5f, {0, 1, 0, 0}},
        {GradientMode::Fixed, 0.51f, {0, 0, 1, 0}},
        {GradientMode::Fixed, 1.0f, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // Changing the mode leaves the keys alone, so one gradient serves both halves of the
        // table.
        gradient.mode = c.mode;
        ExpectColor(gradient.Evaluate(c.time), c.expected,
                    std::string(c.mode == GradientMode::Fixed ? "fixed" : "blend") + " at " + std::to_string(c.time));
    }
}

TEST(GradientTest, EndsHoldTheirKeysAndNoKeysReadWhite) {
    Gradient gradient;
    gradient.SetKeys({{kBlue, 0.8f}, {kRed, 0.2f}}, {});
    ExpectColor(gradient.Evaluate(0.1f), kRed, "before the first key");
    ExpectColor(gradient.Evaluate(0.9f), kBlue, "after the last key");
    // 0.5 is midway between the keys at 0.2 and 0.8, and without alpha keys the result is opaque.
    ExpectColor(gradient.Evaluate(0.5f), {0.5f, 0, 0.5f, 1}, "unsorted keys, no alpha keys");
    gradient.SetKeys({}, {});
    ExpectColor(gradient.Evaluate(0.5f), Color::white(), "no keys");
}

TEST(GradientTest, ReadsAndWritesItsJsonForm) {
    const auto gradient = engine::FromJson<Gradient>(engine::ParseJson(R"({
        "colorKeys":[{"color":"#FF0000","time":0},{"color":"#0000ff","time":1}],
        "alphaKeys":[{"alpha":0.5,"time":0}],
        "mode":"Fixed"})"));
    EXPECT_EQ(gradient.mode, GradientMode::Fixed);
    // Fixed at 0.4 takes the next colour key, blue at 1; the single alpha key applies past its own
    // time too.
    ExpectColor(gradient.Evaluate(0.4f), {0, 0, 1, 0.5f}, "read");
    EXPECT_EQ(engine::FromJson<Gradient>(engine::ToJson(gradient)), gradient);
    // The colour text has six digits and no alpha, which travels in "alphaKeys" alone.
    EXPECT_EQ(engine::ToJsonText(Gradient{}),
              R"({"colorKeys":[{"color":"#FFFFFF","time":0.0},{"color":"#FFFFFF","time":1.0}],)"
              R"("alphaKeys":[{"alpha":1.0,"time":0.0},{"alpha":1.0,"time":1.0}],"mode":"Blend"})");
    EXPECT_EQ(engine::FromJson<Gradient>(engine::ParseJson(R"({"mode":"Blend"})")), Gradient{})
        << "missing keys keep the default white";
    EXPECT_THROW(engine::FromJson<Gradient>(engine::ParseJson(R"({"colorKeys":[{"color":"#12"}]})")), engine::JsonError);
    EXPECT_THROW(engine::FromJson<Gradient>(engine::ParseJson(R"({"mode":"Smooth"})")), engine::JsonError);
}

}  // namespace
