#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/bound_utils.h"
#include "foundation/math/vector_extensions.h"
#include "foundation/math/vector_utils.h"
#include "foundation/text/color_extensions.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Vector2;
using engine::Vector3;

class ObjectBoundsTest : public test::EngineTest {};

TEST_F(ObjectBoundsTest, AParentsBoundsStartAtItsPositionAndEncloseItsDirectChildren) {
    auto* parent = engine::SceneObject::Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    EXPECT_EQ(BoundUtils::GetBoundsForObject(*parent), engine::Bounds({10, 0, 0}, {}));

    auto* near = engine::SceneObject::Create("near");
    near->SetParent(parent);
    near->transform().localPosition = {2, 0, 0};  // world (12, 0)
    near->AddComponent<engine::CircleCollider2D>()->radius = 1;
    auto* far = engine::SceneObject::Create("far");
    far->SetParent(parent);
    far->transform().localPosition = {0, -4, 0};  // world (10, -4), a point
    auto* grandchild = engine::SceneObject::Create("grandchild");
    grandchild->SetParent(near);
    grandchild->transform().localPosition = {50, 50, 0};  // not a direct child: left out

    EXPECT_EQ(BoundUtils::GetBoundsFromObject(*near).size(), (Vector3{2, 2, 0}));
    const engine::Bounds bounds = BoundUtils::GetBoundsForObject(*parent);
    EXPECT_EQ(bounds.min(), (Vector3{10, -4, 0}));
    EXPECT_EQ(bounds.max(), (Vector3{13, 1, 0}));
}

TEST_F(ObjectBoundsTest, ARectsCenterIsTakenIntoTheTargetsLocalSpace) {
    auto* source = engine::CreateUIObject("source");
    auto* rect = source->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 40});
    rect->SetPivot({0, 0});  // the rectangle runs from the pivot: its centre is (50, 20)
    source->transform().localPosition = {10, 10, 0};
    auto* target = engine::SceneObject::Create("target");
    target->transform().localPosition = {60, 0, 0};
    target->transform().localScale = {2, 2, 2};

    EXPECT_EQ(VectorUtils::GetRelativePosition(rect, &target->transform()), (Vector3{0, 15, 0}));
    EXPECT_EQ(VectorUtils::GetRelativePosition(nullptr, &target->transform()), Vector3{});
    EXPECT_EQ(VectorUtils::GetRelativePosition(rect, nullptr), Vector3{});
}

TEST(VectorUtilsTest, LinesAndCurves) {
    EXPECT_EQ(VectorUtils::GetPerpendicular({1, 1}, {1, 1}), Vector2::zero());
    EXPECT_EQ(VectorUtils::GetPerpendicular({0, 0}, {2, 0}), Vector2(0, 1));
    EXPECT_EQ(VectorUtils::GetLineCenter({0, 0}, {4, 2}), Vector2(2, 1));
    EXPECT_EQ(VectorUtils::GetPointAlongLine({0, 0}, {4, 2}, 1.5f), Vector2(6, 3));
    EXPECT_FLOAT_EQ(VectorUtils::GetLineLength({0, 0}, {3, 4}), 5.0f);
    EXPECT_EQ(VectorUtils::GetPointAlongQuadratic({0, 0}, {2, 0}, {1, 2}, 0.5f), Vector2(1, 1));
    // The legs run on past the control point; only the last blend stops at 1.
    EXPECT_EQ(VectorUtils::GetPointAlongQuadratic({0, 0}, {2, 0}, {1, 1}, 2.0f), Vector2(3, -1));
}

TEST(VectorUtilsTest, BoundsOfPoints) {
    const std::vector<Vector2> points{{1, 5}, {-2, 3}, {4, -1}};
    EXPECT_EQ(VectorUtils::GetBounds(points), (engine::Rect{-2, -1, 6, 6}));
    try {
        VectorUtils::GetBounds(std::vector<Vector2>{});
        FAIL() << "no points must be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "UV points array is null or empty");
    }
}

TEST(BoundUtilsTest, ClampKeepsTheTargetInsideTheConstraintWithItsMargin) {
    const engine::Bounds constraint({0, 0, 0}, {20, 20, 0});  // extent 10
    const engine::Bounds target({0, 0, 0}, {4, 4, 0});        // extent 2
    const std::pair<float, float> cases[] = {{9, 7}, {-20, -7}, {3, 3}, {7, 7}};
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(BoundUtils::ClampBoundsWithinBounds({x, x}, target, constraint, 1.0f), Vector2(expected, expected))
            << x;
    }
    // A target too large to fit ends at the lower limit.
    const engine::Bounds huge({0, 0, 0}, {30, 30, 0});
    EXPECT_EQ(BoundUtils::ClampBoundsWithinBounds({0, 0}, huge, constraint, 0.0f), Vector2(5, 5));
}

TEST(VectorExtensionsTest, ComponentHelpers) {
    EXPECT_TRUE(Vector2Extensions::IsNaN({std::nanf(""), 0}));
    EXPECT_FALSE(Vector2Extensions::IsNaN({1, 2}));
    EXPECT_EQ(Vector2Extensions::ToVector2Int({1.9f, -1.9f}), (engine::Vector2Int{1, -1}));
    EXPECT_EQ(Vector3Extensions::Inverse({2, 4, -0.5f}), Vector3(0.5f, 0.25f, -2));
    EXPECT_EQ(Vector3Extensions::With({1, 2, 3}, std::nullopt, 7.0f), Vector3(1, 7, 3));
    EXPECT_TRUE(Vector3Extensions::RoughlyEqualsIgnoreZ({0, 0, 5}, {3, 4, -5}, 5.0f));
    EXPECT_FALSE(Vector3Extensions::RoughlyEqualsIgnoreZ({0, 0, 0}, {3, 4.01f, 0}, 5.0f));
}

TEST(ColorExtensionsTest, ToHexTruncatesEachChannelAndDropsAlpha) {
    EXPECT_EQ(ColorExtensions::ToHex({0.5f, 0.25f, 1.0f, 0.1f}), "#7F3FFF");
    EXPECT_EQ(ColorExtensions::ToHex(engine::Color::white()), "#FFFFFF");
    EXPECT_EQ(ColorExtensions::ToHex(engine::Color::clear()), "#000000");
}

}  // namespace
}  // namespace lexiburst
