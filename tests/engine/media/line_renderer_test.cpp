/*
 * Checks the triangle meshes built for lines, first by handing points and a style to the mesh
 * builder, then through the components that own the points. The line component adds its object's
 * transform, tint, width curve and colour gradient before building. The trail component gathers
 * points as its object moves from frame to frame and drops them with age. Most checks use vertex
 * and index counts together with positions worked out from half the line's width.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/media/line_renderer.h"
#include "engine/media/texture.h"
#include "engine/media/trail_renderer.h"
#include "engine/ui/material.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LineMesh;
using engine::Vector3;
using lexiburst::test::EngineTest;

class LineRendererTest : public EngineTest {};

// The box around the mesh's vertices.
struct Extent {
    // The minimums start high and the maximums low, so the first vertex replaces all four; an
    // empty mesh leaves them inverted.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};
Extent ExtentOf(const LineMesh& mesh) {
    Extent e;
    for (const auto& v : mesh.vertices) {
        e.minX = std::min(e.minX, v.position.x);
        e.maxX = std::max(e.maxX, v.position.x);
        e.minY = std::min(e.minY, v.position.y);
        e.maxY = std::max(e.maxY, v.position.y);
    }
    return e;
}

TEST_F(LineRendererTest, AStraightLineIsAStripAsWideAsAskedWithCapsReachingPastItsEnds) {
    const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    engine::LineStyle style;
    style.startWidth = 1.0f;
    style.endWidth = 0.5f;
    style.startColor = engine::Color::black();
    style.endColor = engine::Color::white();
    LineMesh mesh;
    engine::BuildLineMesh(points, style, mesh);
    EXPECT_EQ(mesh.vertices.size(), 6u);  // two per point
    EXPECT_EQ(mesh.indices.size(), 12u);  // two triangles per segment
    // Vertices come in pairs, left then right of each point, half the width away. Start width 1
    // puts vertex 0 at y 0.5, and end width 0.5 puts vertex 5, the right side of the last point,
    // at -0.25.
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, 0.5f);
    EXPECT_FLOAT_EQ(mesh.vertices[5].position.y, -0.25f);
    EXPECT_EQ(mesh.vertices[2].color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));  // half way along

    style.capVertices = 4;
    engine::BuildLineMesh(points, style, mesh);
    const Extent capped = ExtentOf(mesh);
    // A cap reaches half the width past its end: 0 - 0.5 at the start and 4 + 0.25 at the other
    // end.
    EXPECT_NEAR(capped.minX, -0.5f, 1e-5f);
    EXPECT_NEAR(capped.maxX, 4.25f, 1e-5f);

    // One point makes no segment. The mesh still holds the capped line, so finding it empty shows
    // that the builder clears old contents.
    engine::BuildLineMesh(std::vector<Vector3>{{1, 1, 0}}, style, mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(LineRendererTest, RoundCornersAddFansAndALoopClosesTheShape) {
    const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    engine::LineStyle style;
    style.startWidth = style.endWidth = 0.2f;
    LineMesh open, closed, round;
    engine::BuildLineMesh(square, style, open);
    style.loop = true;
    engine::BuildLineMesh(square, style, closed);
    // Four open points have three segments of six indices; the loop adds a fourth segment from the
    // last point back to the first.
    EXPECT_EQ(open.indices.size(), 3u * 6u);
    EXPECT_EQ(closed.indices.size(), 4u * 6u);
    // The closing corner is mitred like the others: the outline's box is square.
    const Extent box = ExtentOf(closed);
    // Half the width is 0.1, so the outer edge lies 0.1 beyond the unit square on each side.
    EXPECT_NEAR(box.minX, -0.1f, 1e-4f);
    EXPECT_NEAR(box.maxY, 1.1f, 1e-4f);

    style.cornerVertices = 5;
    engine::BuildLineMesh(square, style, round);
    EXPECT_EQ(round.indices.size(), 4u * 6u + 4u * 5u * 3u);  // four quads and four fans of five
    const Extent rounded = ExtentOf(round);
    // Rounding cuts the outer corners, but the straight sides still reach as far out.
    EXPECT_NEAR(rounded.minX, -0.1f, 1e-4f);
}

TEST_F(LineRendererTest, LocalPositionsFollowTheObjectAndNotANumberIsSkippedWithOneWarning) {
    auto* object = engine::SceneObject::Create("line");
    object->transform().localPosition = {10, 0, 0};
    auto* line = object->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    line->SetPositions(std::vector<Vector3>{{0, 0, 0}, {nan, 0, 0}, {1, 0, 0}, {2, nan, 0}});
    // Bad positions stay stored and count here; they are left out when the mesh is built.
    EXPECT_EQ(line->positionCount(), 4);
    LineMesh mesh;
    line->BuildMesh(mesh);
    // The second build would repeat the warning if it were given per build; two bad points and two
    // builds must still log one.
    line->BuildMesh(mesh);
    // Two usable points remain, with two vertices each, so vertex 2 belongs to the second one:
    // local x 1 plus the object's 10 gives 11.
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 10.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 11.0f);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[LineRenderer] line skipped a position that is not a number"));

    line->SetPositionCount(1);
    line->BuildMesh(mesh);
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(LineRendererTest, ThePropertyBlockTintsOverTheMaterial) {
    auto* line = engine::SceneObject::Create("outline")->AddComponent<engine::LineRenderer>();
    // The tint starts white, then follows the material's colour, and a "_Color" in the property
    // block replaces that, alpha included.
    EXPECT_EQ(line->tint(), engine::Color::white());
    line->material().SetColor({0, 1, 0, 1});
    EXPECT_EQ(line->tint(), (engine::Color{0, 1, 0, 1}));
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", {1, 0, 0, 0.5f});
    // This value plays no part in the tint; it checks that other properties survive being set and
    // read back.
    block.SetFloat("_FireVisibility", 0.25f);
    line->SetPropertyBlock(block);
    EXPECT_EQ(line->tint(), (engine::Color{1, 0, 0, 0.5f}));
    engine::MaterialPropertyBlock read;
    line->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat("_FireVisibility"), 0.25f);

    line->SetPositions(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}});
    LineMesh mesh;
    line->BuildMesh(mesh);
    // The tint must also reach the vertices when the mesh is built.
    EXPECT_EQ(mesh.vertices[0].color, (engine::Color{1, 0, 0, 0.5f}));
}

TEST_F(LineRendererTest, AWidthCurveAndAColorGradientRunAlongTheLength) {
    auto* line = engine::SceneObject::Create("outline")->AddComponent<engine::LineRenderer>();
    line->SetPositions(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // Width is the curve times the multiplier: half way, 1 * 0.5 = 0.5, so the edge lies at 0.25.
    // At the end it is 2 * 0.5 = 1, edge at 0.5, and at the start it is 0.
    line->widthCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    engine::Gradient gradient;
    gradient.SetKeys({{engine::Color::black(), 0.0f}, {{0, 0, 1, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    line->colorGradient = gradient;
    line->widthMultiplier = 0.5f;
    LineMesh mesh;
    line->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 6u);
    EXPECT_NEAR(mesh.vertices[2].position.y, 0.25f, 1e-5f);  // width 0.5 half way
    EXPECT_NEAR(mesh.vertices[4].position.y, 0.5f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[2].color.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[0].position.y, 0.0f, 1e-5f);
}

TEST_F(LineRendererTest, TextureCoordinatesRunAlongTheLineAndAcrossIt) {
    const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    engine::LineStyle style;
    style.startWidth = style.endWidth = 0.2f;
    style.loop = true;
    // Runs once with mitred corners and once with rounded ones, whose fans add vertices on the
    // line's own points.
    for (const int corners : {0, 3}) {
        SCOPED_TRACE(corners);
        style.cornerVertices = corners;
        LineMesh mesh;
        engine::BuildLineMesh(square, style, mesh);
        for (const auto& v : mesh.vertices) {
            EXPECT_GE(v.uv.x, 0.0f);
            EXPECT_LE(v.uv.x, 1.0f);
            // The left edge of a counter-clockwise loop is its inside.
            const auto within = [](float c) { return c > -1e-5f && c < 1.0f + 1e-5f; };
            const bool inside = within(v.position.x) && within(v.position.y);
            const bool onPoint = std::abs(v.position.x - std::round(v.position.x)) < 1e-5f &&
                                 std::abs(v.position.y - std::round(v.position.y)) < 1e-5f;
            // A vertex on a corner point lies midway across the width and reads 0.5. This is
            // tested first because such a point also counts as inside, which would wrongly expect
            // 0.
            if (onPoint)
                EXPECT_FLOAT_EQ(v.uv.y, 0.5f);
            else
                EXPECT_FLOAT_EQ(v.uv.y, inside ? 0.0f : 1.0f) << v.position.x << ", " << v.position.y;
        }
        // Half way round the loop is half way along the texture.
        bool foundHalf = false;
        // The loop is 4 long and the corner (1, 1) lies 2 along it, so u is 0.5 there. The y
        // tolerance is wide because a rounded corner's outer vertex at x 1.1 sits lower than a
        // mitred one.
        for (const auto& v : mesh.vertices)
            if (std::abs(v.position.x - 1.1f) < 1e-4f && std::abs(v.position.y - 1.1f) < 0.2f) foundHalf |= std::abs(v.uv.x - 0.5f) < 1e-5f;
        EXPECT_TRUE(foundHalf);
    }
}

TEST_F(LineRendererTest, TheMainTextureComesFromTheSharedMaterial) {
    auto* line = engine::SceneObject::Create("outline")->AddComponent<engine::LineRenderer>();
    EXPECT_EQ(line->mainTexture(), nullptr);
    line->sharedMaterial = std::make_shared<engine::Material>("Outline");
    // A material without a texture must give null just as no material does.
    EXPECT_EQ(line->mainTexture(), nullptr);
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // Set after the material was assigned, so the getter has to look through the shared material
    // when called.
    line->sharedMaterial->SetTexture("_MainTex", texture);
    EXPECT_EQ(line->mainTexture(), texture);
}

TEST_F(LineRendererTest, ATrailKeepsOnlyPointsYoungerThanItsTime) {
    auto* object = engine::SceneObject::Create("comet");
    auto* trail = object->AddComponent<engine::TrailRenderer>();
    // Points live for half a second, and a new one needs a move of at least this distance from the
    // last.
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    // One unit per frame of 1/8 s, then a step too small to count.
    for (int i = 1; i <= 10; ++i) {
        object->transform().localPosition = {static_cast<float>(i), 0, 0};
        // An eighth of a second is exact in binary, so the frame times add up without rounding at
        // the age limit.
        StepFrame(0.125);
    }
    object->transform().localPosition = {10.2f, 0, 0};
    StepFrame(0.125);
    // At 1.375 s only the points dropped after 0.875 s are younger than 0.5 s.
    ASSERT_EQ(trail->positionCount(), 3);
    // Points are stored oldest first. Those at 8, 9 and 10 were dropped at 1.0, 1.125 and 1.25 s;
    // the step to 10.2 is too short to add another.
    EXPECT_EQ(trail->GetPosition(0), (Vector3{8, 0, 0}));
    EXPECT_EQ(trail->GetPosition(2), (Vector3{10, 0, 0}));

    LineMesh mesh;
    trail->BuildMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 8u);  // the head at the object, then three points
    // The mesh starts at the object's current position, so the trail stays attached even between
    // dropped points.
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 10.2f);

    // 0.75 s pass, longer than the 0.5 s lifetime, so the points at 8, 9 and 10 have run out.
    StepFrames(6, 0.125);  // standing still: the old points run out, one stays where it stands
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
