/*
 * Checks that the radius, width and color helpers each write one value to all four corners or
 * sides of a border style and touch no other group. One style object is carried through the three
 * calls, so each step also sees what the earlier ones left.
 */
#include "sdk/engagement/flow/safe_area/style_extensions.h"

#include <gtest/gtest.h>

namespace {

using bfn::BorderStyle;
using bfn::IStyleExtensions;

TEST(StyleExtensionsTest, EachHelperSetsAllFourSidesAndNothingElse) {
    BorderStyle style;
    IStyleExtensions::SetBorderRadius(style, 8.0f);
    EXPECT_EQ(style.borderTopLeftRadius, 8.0f);
    EXPECT_EQ(style.borderTopRightRadius, 8.0f);
    EXPECT_EQ(style.borderBottomLeftRadius, 8.0f);
    EXPECT_EQ(style.borderBottomRightRadius, 8.0f);
    EXPECT_EQ(style.borderTopWidth, 0.0f);

    IStyleExtensions::SetBorderWidth(style, 2.0f);
    EXPECT_EQ(style.borderTopWidth, 2.0f);
    EXPECT_EQ(style.borderRightWidth, 2.0f);
    EXPECT_EQ(style.borderBottomWidth, 2.0f);
    EXPECT_EQ(style.borderLeftWidth, 2.0f);
    EXPECT_EQ(style.borderTopColor, engine::Color{});

    const engine::Color red{1, 0, 0, 1};
    IStyleExtensions::SetBorderColor(style, red);
    EXPECT_EQ(style.borderTopColor, red);
    EXPECT_EQ(style.borderRightColor, red);
    EXPECT_EQ(style.borderBottomColor, red);
    EXPECT_EQ(style.borderLeftColor, red);
    // The radius from the first call has survived both later ones.
    EXPECT_EQ(style.borderTopLeftRadius, 8.0f);
}

}  // namespace
