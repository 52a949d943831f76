/*
 * Checks the quads that sliced, tiled, filled and aspect-preserving images are cut into, first as
 * plain arithmetic on rects and uvs, then through the components. The free tests call the geometry
 * functions directly; the fixture tests build scene objects and read Image::BuildMesh or
 * SpriteRenderer::BuildQuads. Edges, Area and Covers boil a list of quads down to its grid lines,
 * its surface and a hit test, none of which depends on the order of the quads. Tests that index
 * corners rely on 0 and 2 being opposite, the minimum and the maximum in an unflipped rectangle.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Image;
using engine::ImageQuad;
using engine::Rect;
using engine::Vector2;
using engine::Vector4;
namespace geometry = engine::ImageGeometry;

// With the whole texture as uv, a uv coordinate equals the fraction of the rect, so expected
// values can be read off the positions.
constexpr Rect kWhole{0, 0, 1, 1};

// The distinct x (or y) edges of a set of quads, sorted.
std::vector<float> Edges(const std::vector<ImageQuad>& quads, bool x) {
    // Coordinates are rounded to thousandths so that results such as -1.5 + 0.2 compare equal to
    // the literal -1.3 in an exact vector comparison.
    std::vector<float> edges;
    for (const ImageQuad& q : quads)
        for (const Vector2& p : q.position) edges.push_back(std::round((x ? p.x : p.y) * 1000.0f) / 1000.0f);
    // std::unique drops adjacent repeats and nothing else, so the sort has to come first.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }),
                edges.end());
    return edges;
}

// Twice the area a quad's two triangles cover, by the shoelace formula.
float Area(const std::vector<ImageQuad>& quads) {
    // Each triangle adds half its absolute cross product, so the sum is in square units: a 200 x
    // 100 frame gives 20000. The absolute value makes winding irrelevant, and overlapping quads
    // count twice.
    float area = 0.0f;
    for (const ImageQuad& q : quads) {
        for (int t : {0, 2}) {
            // The quad splits along the diagonal from corner 0 to corner 2: t = 0 takes corners 0,
            // 1, 2 and t = 2 takes 2, 3, 0. A triangle with a repeated corner adds nothing.
            const Vector2 a = q.position[t == 0 ? 0 : 2], b = q.position[t == 0 ? 1 : 3], c = q.position[t == 0 ? 2 : 0];
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
    }
    return area;
}

bool Covers(const std::vector<ImageQuad>& quads, Vector2 p) {
    // The sign tells on which side of the line from a to b the point lies; zero means it is on the
    // line.
    auto side = [](Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    auto inTriangle = [&](Vector2 a, Vector2 b, Vector2 c) {
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // Mixed signs put the point outside. Accepting all negative as well as all positive lets
        // either winding pass, which mirrored quads need, and a zero counts as inside, so points
        // on an edge are covered.
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
        return !(negative && positive);
    };
    for (const ImageQuad& q : quads)
        if (inTriangle(q.position[0], q.position[1], q.position[2]) || inTriangle(q.position[2], q.position[3], q.position[0]))
            return true;
    return false;
}

TEST(ImageGeometryTest, ASlicedFrameKeepsItsBordersAndStretchesTheRest) {
    // A 200 x 100 frame at (10, 20) with borders left 10, bottom 20, right 30, top 40,
    // drawn from the middle half of its texture.
    const Rect uv{0.25f, 0.25f, 0.5f, 0.5f};
    // The last argument repeats the borders in uv units of the whole texture, not of the uv rect:
    // the left cut falls at 0.25 + 0.05 = 0.30.
    const auto quads = geometry::Sliced({10, 20, 200, 100}, uv, {10, 20, 30, 40}, {0.05f, 0.1f, 0.15f, 0.2f});
    ASSERT_EQ(quads.size(), 9u);
    // The inner x edges are 10 + 10 = 20 and 210 - 30 = 180; the inner y edges are 20 + 20 = 40
    // and 120 - 40 = 80.
    EXPECT_EQ(Edges(quads, true), (std::vector<float>{10, 20, 180, 210}));
    EXPECT_EQ(Edges(quads, false), (std::vector<float>{20, 40, 80, 120}));
    // The bottom-left corner quad shows the sprite's bottom-left corner unstretched.
    const ImageQuad& corner = quads.front();
    EXPECT_EQ(corner.position[0], (Vector2{10, 20}));
    EXPECT_EQ(corner.position[2], (Vector2{20, 40}));
    EXPECT_FLOAT_EQ(corner.uv[0].x, 0.25f);
    EXPECT_FLOAT_EQ(corner.uv[2].x, 0.30f);
    EXPECT_FLOAT_EQ(corner.uv[2].y, 0.35f);
    // The centre quad spans the inner rect and the inner uv.
    const ImageQuad& center = quads[4];
    EXPECT_EQ(center.position[0], (Vector2{20, 40}));
    EXPECT_EQ(center.position[2], (Vector2{180, 80}));
    // The uv rect ends at 0.75 on both axes, so the inner uv ends at 0.75 - 0.15 = 0.60 across and
    // 0.75 - 0.20 = 0.55 up.
    EXPECT_FLOAT_EQ(center.uv[2].x, 0.60f);
    EXPECT_FLOAT_EQ(center.uv[2].y, 0.55f);
    EXPECT_FLOAT_EQ(Area(quads), 200.0f * 100.0f);
}

TEST(ImageGeometryTest, BordersWiderThanTheRectShrinkInProportionAndEmptySlicesGo) {
    // Borders of 20 and 40 need 60 units where 30 are there, so both are halved and keep their 1:2
    // ratio.
    EXPECT_EQ(geometry::FitBorders({0, 0, 30, 100}, {20, 0, 40, 0}), (Vector4{10, 0, 20, 0}));
    const auto quads = geometry::Sliced({0, 0, 30, 100}, kWhole, {20, 0, 40, 0}, {0.2f, 0, 0.4f, 0});
    EXPECT_EQ(Edges(quads, true), (std::vector<float>{0, 10, 30})) << "no centre column is left";
    // Of the nine slices, the centre column has no width and the top and bottom rows have no
    // height, which leaves the left and right pieces of the middle row.
    EXPECT_EQ(quads.size(), 2u);
}

// Without the limit, tiles of 0.01 over a 1000 x 1000 rect would come to 100000 along each axis,
// which is why the tile size has to grow.
TEST(ImageGeometryTest, TilesRepeatAtTheirSizeAndTheLastOneIsCut) {
    // A width of 250 holds two and a half tiles of 100, so the third is cut at 250. The empty
    // borders leave the whole rect to be tiled.
    const auto quads = geometry::Tiled({0, 0, 250, 100}, kWhole, {}, {}, {100, 100});
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(Edges(quads, true), (std::vector<float>{0, 100, 200, 250}));
    EXPECT_FLOAT_EQ(quads[2].uv[2].x, 0.5f) << "half a tile shows half the sprite";
    // A tiny tile size grows until the count is bounded.
    EXPECT_LE(geometry::Tiled({0, 0, 1000, 1000}, kWhole, {}, {}, {0.01f, 0.01f}).size(),
              static_cast<std::size_t>(geometry::kMaxTiles));
    EXPECT_EQ(geometry::Tiled({0, 0, 250, 100}, kWhole, {}, {}, {0, 0}).size(), 1u) << "no size: stretched";
}

TEST(ImageGeometryTest, LinearFillsCutTheRectAndItsUvFromTheirOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect shown;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, {0, 0, 25, 40}},
        {Image::FillMethod::Horizontal, 1, {75, 0, 25, 40}},
        {Image::FillMethod::Vertical, 0, {0, 0, 100, 10}},
        {Image::FillMethod::Vertical, 1, {0, 30, 100, 10}},
    };
    for (const Case& c : cases) {
        // A quarter of the 100 x 40 rect is 25 wide when filled across and 10 high when filled
        // upwards. Origin 0 starts at the left or bottom, origin 1 at the right or top.
        const auto quads = geometry::Filled({0, 0, 100, 40}, kWhole, c.method, c.origin, true, 0.25f);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].position[0], c.shown.min()) << "origin " << c.origin;
        EXPECT_EQ(quads[0].position[2], c.shown.max()) << "origin " << c.origin;
        // The uv is cut along with the rect rather than squeezed into it: filling from the right
        // starts at 75 / 100 = 0.75.
        EXPECT_EQ(quads[0].uv[0], (Vector2{c.shown.x / 100, c.shown.y / 40}));
    }
    // An amount of zero gives no quads at all, not one of zero width.
    EXPECT_TRUE(geometry::Filled({0, 0, 100, 40}, kWhole, Image::FillMethod::Horizontal, 0, true, 0.0f).empty());
}

TEST(ImageGeometryTest, AHalfRadialFillCoversOneSideOfTheRect) {
    // A 100 x 100 square about its centre, from the bottom.
    const Rect square{0, 0, 100, 100};
    // Origin 0 is the bottom here, and clockwise from there the sweep climbs the left side first.
    const auto clockwise = geometry::Filled(square, kWhole, Image::FillMethod::Radial360, 0, true, 0.5f);
    EXPECT_FLOAT_EQ(Area(clockwise), 5000.0f);
    EXPECT_TRUE(Covers(clockwise, {25, 50}));
    EXPECT_FALSE(Covers(clockwise, {75, 50}));
    // The fan's outline: pivot, the bottom middle, the two left corners, the top middle.
    EXPECT_EQ(Edges(clockwise, true), (std::vector<float>{0, 50}));
    EXPECT_EQ(Edges(clockwise, false), (std::vector<float>{0, 50, 100}));
    // Corner 0 is the pivot in each quad of the fan, so its uv is the middle of the sprite.
    for (const ImageQuad& q : clockwise) EXPECT_EQ(q.position[0], (Vector2{50, 50}));
    EXPECT_EQ(clockwise.front().uv[0], (Vector2{0.5f, 0.5f}));

    const auto counter = geometry::Filled(square, kWhole, Image::FillMethod::Radial360, 0, false, 0.5f);
    EXPECT_TRUE(Covers(counter, {75, 50}));
    EXPECT_FALSE(Covers(counter, {25, 50}));
}

// The probe points hug the edge where the sweep starts or the one where it would end. Seen from
// (0, 0), the point (5, 90) is about 3 degrees off the left edge, well inside a quarter of 90
// degrees, while (90, 5) is about 87 degrees off.
TEST(ImageGeometryTest, RadialFillsSweepFromTheirOrigin) {
    const Rect square{0, 0, 100, 100};
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        Vector2 shown, hidden;  // a point inside and one outside a quarter fill
    } cases[] = {
        // Radial 90 about the bottom-left corner: clockwise starts up the left edge.
        {Image::FillMethod::Radial90, 0, true, {5, 90}, {90, 5}},
        {Image::FillMethod::Radial90, 0, false, {90, 5}, {5, 90}},
        // About the top-right corner, clockwise starts along the bottom-going right edge.
        {Image::FillMethod::Radial90, 2, true, {95, 10}, {10, 95}},
        // Radial 180 about the bottom middle: clockwise starts at the left.
        {Image::FillMethod::Radial180, 0, true, {5, 20}, {95, 20}},
        {Image::FillMethod::Radial180, 0, false, {95, 20}, {5, 20}},
        // Radial 360 from the top, clockwise: the top-right quarter.
        {Image::FillMethod::Radial360, 2, true, {70, 90}, {30, 90}},
    };
    for (const Case& c : cases) {
        const auto quads = geometry::Filled(square, kWhole, c.method, c.origin, c.clockwise, 0.25f);
        EXPECT_TRUE(Covers(quads, c.shown)) << static_cast<int>(c.method) << " origin " << c.origin;
        EXPECT_FALSE(Covers(quads, c.hidden)) << static_cast<int>(c.method) << " origin " << c.origin;
    }
    // Half of a corner sweep ends on the diagonal, which leaves a triangle of half the square.
    EXPECT_FLOAT_EQ(Area(geometry::Filled(square, kWhole, Image::FillMethod::Radial90, 0, true, 0.5f)), 5000.0f);
    // Each quarter turn about the centre of a square covers a quarter of it.
    EXPECT_NEAR(Area(geometry::Filled(square, kWhole, Image::FillMethod::Radial360, 1, true, 0.75f)), 7500.0f, 0.01f);
}

TEST(ImageGeometryTest, PreservingAspectCentersTheSpritesShape) {
    // The scale is the smaller of the two ratios: min(200 / 50, 100 / 50) = 2 gives 100 x 100, and
    // the spare 100 units of width are split evenly, so x is 50.
    EXPECT_EQ(geometry::PreserveAspect({0, 0, 200, 100}, {50, 50}), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(geometry::PreserveAspect({0, 0, 100, 200}, {100, 50}), (Rect{0, 75, 100, 50}));
}

class ImageMeshTest : public lexiburst::test::EngineTest {
protected:
    Image* MakeImage(Vector2 size) {
        auto* object = engine::SceneObject::Create("image");
        object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return object->AddComponent<Image>();
    }
};

TEST_F(ImageMeshTest, AnImagesMeshCarriesItsSpritesPartOfTheTexture) {
    auto texture = std::make_shared<engine::Texture2D>(200, 100);
    Image* image = MakeImage({100, 100});
    // The sprite is the right half of a 200 pixel wide texture, so its u starts at 100 / 200 =
    // 0.5.
    image->sprite = engine::Sprite::Create(texture, {100, 0, 100, 100}, {0.5f, 0.5f}, 100, {25, 25, 25, 25});
    image->type = Image::Type::Sliced;
    auto mesh = image->BuildMesh();
    // The mesh holds four vertices per quad, so index 2 is the far corner of the first slice.
    ASSERT_EQ(mesh.size(), 9u * 4u);
    EXPECT_FLOAT_EQ(mesh[0].position.x, -50.0f);
    EXPECT_FLOAT_EQ(mesh[0].uv0.x, 0.5f);
    EXPECT_FLOAT_EQ(mesh[2].position.x, -25.0f) << "a 25 pixel border at 100 pixels per unit";
    // Doubling the multiplier halves the border to 12.5, which puts the cut at -50 + 12.5 = -37.5.
    // The field is read on the next BuildMesh call.
    image->pixelsPerUnitMultiplier = 2.0f;
    EXPECT_FLOAT_EQ(image->BuildMesh()[2].position.x, -37.5f);

    image->sprite->border = {};
    EXPECT_EQ(image->BuildMesh().size(), 4u) << "no borders: drawn simple";
    image->sprite = nullptr;
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->SetFillAmount(0.5f);
    mesh = image->BuildMesh();
    ASSERT_EQ(mesh.size(), 4u) << "a plain colour still fills";
    // The rect runs from -50 to 50, so half a fill from the left stops at 0.
    EXPECT_FLOAT_EQ(mesh[2].position.x, 0.0f);
}

TEST_F(ImageMeshTest, ASpriteRendererDrawsSlicedAndTiledAtItsDrawSize) {
    auto* renderer = engine::SceneObject::Create("frame")->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(100, 100), {0, 0, 100, 100},
                                              {0.5f, 0.5f}, 100, {20, 20, 20, 20});
    // Borders alone do not slice; the draw mode has to ask for it.
    EXPECT_EQ(renderer->BuildQuads().size(), 1u);
    renderer->drawMode = engine::SpriteDrawMode::Sliced;
    renderer->size = {3, 2};
    auto quads = renderer->BuildQuads();
    EXPECT_EQ(quads.size(), 9u);
    // Twenty pixels at 100 per unit make a border of 0.2, so the cuts lie at -1.5 + 0.2 and 1.5 -
    // 0.2.
    EXPECT_EQ(Edges(quads, true), (std::vector<float>{-1.5f, -1.3f, 1.3f, 1.5f}));
    EXPECT_EQ(renderer->localBounds().size(), (engine::Vector3{3, 2, 0}));

    renderer->drawMode = engine::SpriteDrawMode::Tiled;
    renderer->sprite->border = {};
    // Without borders the tile is the whole sprite, one unit square, so a width of 2.5 takes three
    // tiles.
    renderer->size = {2.5f, 1};
    EXPECT_EQ(renderer->BuildQuads().size(), 3u);

    // A flip mirrors within the box: the left tile now shows the cut end.
    renderer->flipX = true;
    // Unflipped, the cut tile spans 0.75 to 1.25. Mirroring negates x and keeps the corner order,
    // so corner 0 now lies to the right of corner 2.
    quads = renderer->BuildQuads();
    EXPECT_FLOAT_EQ(quads[2].position[0].x, -0.75f);
    EXPECT_FLOAT_EQ(quads[2].position[2].x, -1.25f);
}

}  // namespace
