/*
 * Runs the small JSON-backed records through reading, writing and caching, and checks the grid
 * steps of the eight directions. JSON goes through the shared ReadJson and WriteJson helpers, so a
 * record is tested in the text form it is stored in. Two records keep the first value they work
 * out: SerializableColor its parsed colour and TextColorProfile its hash. A test that changes such
 * a record must do so before the first read or reset the cache, as the hash test does.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/records/direction.h"
#include "foundation/records/email_data_model.h"
#include "foundation/records/serializable_color.h"
#include "foundation/records/snapping_scroll_data_model.h"
#include "foundation/records/text_color_profile.h"
#include "tests/foundation/json_test_helpers.h"

namespace lexiburst {
namespace {

TEST(SerializableColorTest, ReadsHtmlColorTexts) {
    struct Case {
        std::string text;
        Color32 expected;
    };
    // Short forms double each digit: in #F0A8 the A becomes AA, 170, and the 8 becomes 88, 136.
    // Without an alpha part the colour is opaque. #FF00 has four digits, so it reads as red,
    // green, blue and alpha: yellow with alpha 0.
    const Case cases[] = {
        {"#FF000080", {255, 0, 0, 128}}, {"#ff000080", {255, 0, 0, 128}}, {"#00FF00", {0, 255, 0, 255}},
        {"#F0A", {255, 0, 170, 255}},    {"#F0A8", {255, 0, 170, 136}},    {"navy", {0, 0, 128, 255}},
        {"Red", {255, 0, 0, 255}},
        // Empty or unreadable texts read as white.
        {"", {255, 255, 255, 255}},      {"#GG0000", {255, 255, 255, 255}}, {"#FF00", {255, 255, 0, 0}},
        {"#FF000", {255, 255, 255, 255}}, {"FF0000", {255, 255, 255, 255}}, {"notacolour", {255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SerializableColor(c.text).ToColor32(), c.expected) << "'" << c.text << "'";
    }
    const engine::Color red = SerializableColor("#FF000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.a, 128.0f / 255.0f);
}

TEST(SerializableColorTest, TheFirstReadIsKept) {
    SerializableColor color("#0000FF");
    EXPECT_EQ(color.ToColor32(), (Color32{0, 0, 255, 255}));
    // The text changes after the colour was parsed, so the next read still gives blue.
    color.color = "#FF0000";
    EXPECT_EQ(color.ToColor32(), (Color32{0, 0, 255, 255}));
}

TEST(SerializableColorTest, LoadingAnEmptyTextMakesItWhite) {
    auto loaded = test::ReadJson<SerializableColor>(R"({"color": ""})");
    // Loading replaces the stored text too, not just the colour it gives.
    EXPECT_EQ(loaded.color, "#FFFFFF");
    EXPECT_EQ(loaded.Color(), engine::Color::white());
    auto blue = test::ReadJson<SerializableColor>(R"({"color": "#0000FF"})");
    EXPECT_EQ(blue.ToColor32(), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(test::WriteJson(blue), R"({"color":"#0000FF"})");
}

TEST(DirectionTest, StepsMoveAlongTheGrid) {
    const auto step = [](int row, int column, Direction d) {
        const DirectionStep s = DirectionValues::Directions.at(d);
        return DirectionStep{row + s.row, column + s.column};
    };
    // Rows grow southwards and columns eastwards, so NorthWest takes one from both: (2, 3) becomes
    // (1, 2).
    EXPECT_EQ(step(2, 3, Direction::East), (DirectionStep{2, 4}));
    EXPECT_EQ(step(2, 3, Direction::NorthWest), (DirectionStep{1, 2}));
    EXPECT_EQ(step(2, 3, Direction::SouthWest), (DirectionStep{3, 2}));
    // Every direction and its opposite cancel out.
    const std::pair<Direction, Direction> opposites[] = {{Direction::North, Direction::South},
                                                         {Direction::East, Direction::West},
                                                         {Direction::NorthEast, Direction::SouthWest},
                                                         {Direction::SouthEast, Direction::NorthWest}};
    for (const auto& [there, back] : opposites) {
        const DirectionStep away = step(5, 5, there);
        EXPECT_EQ(step(away.row, away.column, back), (DirectionStep{5, 5}));
    }
    EXPECT_EQ(DirectionValues::Directions.size(), 8u);
}

TEST(TextColorProfileTest, EqualProfilesHashAlikeAndTheHashIsKept) {
    TextColorProfile a;
    TextColorProfile b;
    a.outlineColor = SerializableColor("#000000");
    b.outlineColor = SerializableColor("#000000");
    EXPECT_EQ(a.GetHash(), b.GetHash());
    EXPECT_NE(a.GetHash(), 0);

    TextColorProfile c = b;
    // The copy brings along the hash b has already worked out. Setting it to 0, which stands for
    // no hash yet, makes GetHash compute it again with the glow on.
    c.cachedHash = 0;
    c.useGlow = true;
    EXPECT_NE(c.GetHash(), a.GetHash());

    const auto first = a.GetHash();
    // Without a reset the changed flag goes unnoticed and the old hash comes back.
    a.useGlow = true;
    EXPECT_EQ(a.GetHash(), first);
}

TEST(TextColorProfileTest, MissingMembersKeepTheirDefaults) {
    const auto profile =
        test::ReadJson<TextColorProfile>(R"({"useOutline": true, "outlineColor": {"color": "#112233"}})");
    EXPECT_TRUE(profile.useFaceColor);
    EXPECT_TRUE(profile.useOutline);
    EXPECT_EQ(profile.outlineColor.color, "#112233");
    EXPECT_FLOAT_EQ(profile.outlineWidth, 0.2f);
    EXPECT_FLOAT_EQ(profile.underlaySoftness, 0.5f);
    EXPECT_FLOAT_EQ(profile.glowOuter, 0.2f);
    const std::string text = test::WriteJson(profile);
    // Fifty characters cover the first two members, which pins their order and shows that defaults
    // are written out too.
    EXPECT_EQ(text.substr(0, 50), R"({"useFaceColor":true,"faceColor":{"color":""},"use)");
}

TEST(SmallRecordsTest, RoundTrip) {
    const auto scroll = test::ReadJson<SnappingScrollDataModel>(R"({"enabled": true, "snapSpeed": 4.5})");
    EXPECT_TRUE(scroll.enabled);
    EXPECT_EQ(scroll.maxMagnitudeForSnap, 0);
    EXPECT_FLOAT_EQ(scroll.snapSpeed, 4.5f);
    const EmailDataModel email{"help@example.com", "Hi", "Body", true};
    const auto back = test::ReadJson<EmailDataModel>(test::WriteJson(email));
    EXPECT_EQ(back.email, "help@example.com");
    EXPECT_TRUE(back.addIdfvToBody);
}

}  // namespace
}  // namespace lexiburst
