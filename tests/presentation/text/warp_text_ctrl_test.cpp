/*
 * Checks that text bends into an arc by reading the mesh that was actually drawn, and that the
 * placement arithmetic behind it is right. The fixture builds a centred six-letter text with the
 * warp beside it; a test sets the radius and steps a frame so that the mesh is rebuilt before its
 * corners are read. Two tests skip the frame and call the change check and the placement function
 * directly.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/text/warp_text_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class WarpTextCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::SceneObject* object = engine::CreateUIObject("Arc");
        object->GetComponent<engine::RectTransform>()->SetSizeDelta({600.0f, 100.0f});
        text = object->AddComponent<engine::Text>();
        text->text = "ARCHED";
        text->fontSize = 40.0f;
        text->alignment = engine::TextAnchor::MiddleCenter;
        warp = object->AddComponent<WarpTextCtrl>();
    }

    // The drawn bottom-left and bottom-right corners of a character.
    std::pair<engine::Vector3, engine::Vector3> Bottom(int character) const {
        // A character owns a run of vertices starting at vertexIndex; offset 0 is its bottom-left
        // corner and offset 3 its bottom-right. The mesh must have been drawn once before this is
        // called.
        const int first = text->textInfo().characterInfo[static_cast<std::size_t>(character)].vertexIndex;
        const auto& vertices = text->drawnMesh().vertices;
        return {vertices[static_cast<std::size_t>(first)], vertices[static_cast<std::size_t>(first + 3)]};
    }

    engine::Text* text = nullptr;
    WarpTextCtrl* warp = nullptr;
};

TEST_F(WarpTextCtrlTest, ARadiusNearZeroLeavesTheTextStraightAndALargerOneBendsItTheNextFrame) {
    warp->Radius = 0.05f;
    StepFrame();
    // The height is taken from the first letter, not from a constant, so the check holds wherever
    // the layout puts the line.
    const float baseline = Bottom(0).first.y;
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(Bottom(i).first.y, baseline, 1e-4f) << i;
        EXPECT_NEAR(Bottom(i).second.y, baseline, 1e-4f) << i;
    }

    warp->Radius = 100.0f;
    StepFrame();
    // An arch: the ends lower than the middle, each leaning outwards.
    EXPECT_LT(Bottom(0).first.y, Bottom(2).first.y - 1.0f);
    EXPECT_LT(Bottom(5).second.y, Bottom(3).second.y - 1.0f);
    EXPECT_LT(Bottom(0).first.y, Bottom(0).second.y) << "the left end turns up towards the middle";
    EXPECT_GT(Bottom(5).first.y, Bottom(5).second.y) << "the right end turns down away from it";
}

TEST_F(WarpTextCtrlTest, ANegativeRadiusMakesABowl) {
    warp->Radius = -100.0f;
    StepFrame();
    EXPECT_GT(Bottom(0).first.y, Bottom(2).first.y + 1.0f);
}

TEST_F(WarpTextCtrlTest, OnlyAChangedRadiusCounts) {
    warp->Radius = 30.0f;
    // The call itself stores the radius it compared, so the order of these two checks matters: the
    // same question asked again answers false.
    EXPECT_TRUE(warp->ParametersHaveChanged());
    EXPECT_FALSE(warp->ParametersHaveChanged()) << "remembered";
    EXPECT_EQ(warp->m_oldRadius, 30.0f);
}

TEST_F(WarpTextCtrlTest, APlacementTranslatesStraightOrTurnsOnTheArc) {
    const auto straight = WarpTextCtrl::PlacementFor(0.09f, 12.0f, -3.0f, 0.9f, 200.0f);
    EXPECT_EQ(straight.position, (engine::Vector3{12.0f, -3.0f, 0.0f}));
    EXPECT_EQ(straight.angleRadians, 0.0f);
    const auto middle = WarpTextCtrl::PlacementFor(100.0f, 0.0f, -3.0f, 0.5f, 200.0f);
    EXPECT_EQ(middle.position, (engine::Vector3{0.0f, -3.0f, 0.0f}));
    // On radius 100, a point 100 units along from the middle sits at an angle of 100 / 100 = 1
    // radian. That puts it at x = 100 sin 1, about 84.1, and y = 100 (cos 1 - 1), about -46, below
    // the top of the arc.
    const auto end = WarpTextCtrl::PlacementFor(100.0f, 100.0f, 0.0f, 1.0f, 200.0f);
    EXPECT_FLOAT_EQ(end.angleRadians, 1.0f);
    EXPECT_NEAR(end.position.x, 100.0f * std::sin(1.0f), 1e-4f);
    EXPECT_NEAR(end.position.y, 100.0f * (std::cos(1.0f) - 1.0f), 1e-4f);
}

}  // namespace
}  // namespace lexiburst
