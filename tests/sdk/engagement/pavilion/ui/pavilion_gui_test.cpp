/*
 * Checks the rectangle maths of PavilionGUI and the pair of calls that draws a region scaled.
 * BeginScaledRegion stores the current matrix, opens a group and sets a scaled matrix;
 * EndScaledRegion closes the group and puts the stored matrix back, so the calls belong in pairs.
 */
#include <gtest/gtest.h>

#include "sdk/engagement/pavilion/ui/pavilion_gui.h"
#include "tests/support/engine_test.h"

namespace bfn::pavilion {
namespace {

class PavilionGuiTest : public lexiburst::test::EngineTest {};

TEST_F(PavilionGuiTest, AScaledRectScalesAboutItsPivot) {
    const engine::Rect rect{10.0f, 20.0f, 100.0f, 50.0f};
    EXPECT_EQ(PavilionGUI::GetScaledRect(rect, 2.0f, {0.0f, 0.0f}), (engine::Rect{20.0f, 40.0f, 200.0f, 100.0f}));
    EXPECT_EQ(PavilionGUI::GetScaledRect(rect, 2.0f, {10.0f, 20.0f}), (engine::Rect{10.0f, 20.0f, 200.0f, 100.0f}));
    // The pivot is the rectangle's centre, so the centre stays: x is 60 + (10 - 60) * 0.5 = 35 and
    // y is 45 + (20 - 45) * 0.5 = 32.5.
    EXPECT_EQ(PavilionGUI::GetScaledRect(rect, 0.5f, {60.0f, 45.0f}), (engine::Rect{35.0f, 32.5f, 50.0f, 25.0f}));
    EXPECT_EQ(PavilionGUI::TopLeft(rect), (engine::Vector2{10.0f, 20.0f}));
}

TEST_F(PavilionGuiTest, AScaledRegionDrawsAtItsScaleAndEndingRestoresTheTransform) {
    const GuiMatrix saved = GuiMatrix::Translate({5.0f, 7.0f, 0.0f});
    DebugGui::matrix = saved;

    PavilionGUI::BeginScaledRegion({100.0f, 50.0f, 400.0f, 200.0f}, 2.0f);
    // The group: the region at half size about its corner, below the tab strip.
    ASSERT_EQ(DebugGui::groups.size(), 1u);
    EXPECT_EQ(DebugGui::groups.back(), (engine::Rect{100.0f, 71.0f, 200.0f, 100.0f}));
    EXPECT_EQ(PavilionGUI::previousMatrix, saved);
    // The group's corner stays put (after the saved shift); points beyond it double their distance.
    const engine::Vector3 corner = DebugGui::matrix.MultiplyPoint({95.0f, 64.0f, 0.0f});
    // The saved shift of (5, 7) takes (95, 64) to (100, 71), the group's corner and the scaling
    // pivot.
    EXPECT_FLOAT_EQ(corner.x, 100.0f);
    EXPECT_FLOAT_EQ(corner.y, 71.0f);
    const engine::Vector3 beyond = DebugGui::matrix.MultiplyPoint({105.0f, 74.0f, 0.0f});
    // Shifted to (110, 81), this point lies 10 beyond the corner on both axes; scale 2 makes that
    // 20.
    EXPECT_FLOAT_EQ(beyond.x, 120.0f);
    EXPECT_FLOAT_EQ(beyond.y, 91.0f);

    PavilionGUI::EndScaledRegion();
    EXPECT_EQ(DebugGui::matrix, saved);
    EXPECT_TRUE(DebugGui::groups.empty());
}

}  // namespace
}  // namespace bfn::pavilion
