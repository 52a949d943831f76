/*
 * Draws the same quads twice into one surface in memory, once with a blended SDL_RenderGeometry
 * call per quad and once through QuadBatch, and counts the pixels that differ. Both ways start by
 * clearing the surface to one background and end by copying its pixels out, so the two pictures
 * stay independent although they share target, renderer and texture. The quads are random but
 * seeded in two tests and written out by hand in a third. The last test needs no renderer: it
 * checks which quads UprightRect accepts and how their corners become whole pixels.
 */
#include "engine/render_sdl/quad_batch.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::QuadBatch;

constexpr int kWidth = 160, kHeight = 120;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

struct Quad {
    SDL_Texture* texture;
    SDL_Vertex corners[4];  // bottom-left, top-left, top-right, bottom-right as built
};

// SDL's software renderer on a picture in memory, as the off-screen
// back-end draws, with a reference drawn the way the painter drew before
// batching: one blended SDL_RenderGeometry call per quad.
class QuadBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        _target.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(_target);
        _renderer.reset(SDL_CreateSoftwareRenderer(_target.get()));
        ASSERT_TRUE(_renderer) << SDL_GetError();
        // SDL_RenderGeometry blends a quad without a texture by this mode, while a textured one
        // goes by the texture's own mode, set below.
        SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
        // A texture with a soft edge, so blending shows in its pixels.
        _texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
        ASSERT_TRUE(_texture);
        std::vector<std::uint32_t> pixels(16);
        // The alpha byte climbs from 0 at pixel 0 through 136 at pixel 8 to 255 at pixel 15, while
        // the colour stays the same.
        for (int i = 0; i < 16; ++i) pixels[i] = 0x00FF8040u | (static_cast<std::uint32_t>(i * 17) << 24);
        // The last argument is the bytes in a row: 4 pixels of 4 bytes.
        SDL_UpdateTexture(_texture, nullptr, pixels.data(), 16);
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    }
    // Runs before the members are destroyed, so the texture goes while its renderer still exists.
    void TearDown() override {
        if (_texture) SDL_DestroyTexture(_texture);
    }

    std::vector<std::uint32_t> DrawEachBlended(const std::vector<Quad>& quads, const SDL_Rect& clip) {
        Clear(clip);
        // Two triangles sharing the diagonal from corner 0 to corner 2, which together cover the
        // quad.
        static const int kIndices[6] = {0, 1, 2, 2, 3, 0};
        for (const Quad& q : quads) SDL_RenderGeometry(_renderer.get(), q.texture, q.corners, 4, kIndices, 6);
        return Picture();
    }
    std::vector<std::uint32_t> DrawBatched(const std::vector<Quad>& quads, const SDL_Rect& clip) {
        Clear(clip);
        QuadBatch batch(_renderer.get(), true);
        batch.SetClip(clip);
        for (const Quad& q : quads) batch.Add(q.texture, q.corners);
        // Quads may still be waiting in the batch; the flush in Picture only reaches what SDL has
        // already been given.
        batch.Flush();
        return Picture();
    }

    // Members are destroyed in reverse order, so the renderer goes before the surface it draws on.
    std::unique_ptr<SDL_Surface, SurfaceFree> _target;
    std::unique_ptr<SDL_Renderer, RendererFree> _renderer;
    SDL_Texture* _texture = nullptr;

private:
    // The new clip is set only after the clear, so the background also fills the area outside it.
    // A quad drawn past the clip then shows up as differing pixels.
    void Clear(const SDL_Rect& clip) {
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        SDL_SetRenderDrawColor(_renderer.get(), 20, 40, 60, 255);
        SDL_RenderClear(_renderer.get());
        SDL_RenderSetClipRect(_renderer.get(), &clip);
    }
    // SDL may queue draw calls, so they are flushed before the surface is read. The result is a
    // copy because the next drawing reuses the surface. Reading it as one block relies on rows
    // without padding: 160 pixels of 4 bytes make a pitch of 640.
    std::vector<std::uint32_t> Picture() {
        SDL_RenderFlush(_renderer.get());
        const auto* first = static_cast<const std::uint32_t*>(_target->pixels);
        return {first, first + kWidth * kHeight};
    }
};

// An upright quad from (x0, y0) to (x1, y1) on the screen (rows down), in the
// corner order the engine builds, or turned and mirrored when asked.
Quad Rect(SDL_Texture* texture, float x0, float y0, float x1, float y1, SDL_Color color) {
    Quad q{texture, {}};
    // Screen rows count down, so the bottom corners take the larger y1, and the texture's v is 1
    // there too.
    const SDL_FPoint corners[4] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
    const SDL_FPoint uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int k = 0; k < 4; ++k) q.corners[k] = {corners[k], color, uvs[k]};
    return q;
}

// Compares whole pixels, alpha included, over the full picture; b must be at least as long as a.
int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
}

TEST_F(QuadBatchTest, BatchedQuadsLeaveExactlyThePixelsOfBlendingEachInTurn) {
    // A fixed seed repeats the same quads on each run, so a failing frame number can be looked
    // into again.
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> place(-30.0f, 180.0f), side(0.0f, 40.0f), unit(0.0f, 1.0f);
    const SDL_Color opaque[3] = {{200, 30, 30, 255}, {30, 200, 30, 255}, {30, 30, 200, 255}};
    for (int frame = 0; frame < 60; ++frame) {
        std::vector<Quad> quads;
        for (int i = 0; i < 40; ++i) {
            const float x = place(random), y = place(random);
            float w = side(random), h = side(random);
            // These cases can overlap, and the later one wins: i = 0 gets a height under 1.5
            // pixels here and then a width of 400, a thin strip across the picture.
            if (i % 9 == 0) w = h = unit(random) * 1.5f;  // under a pixel
            if (i % 13 == 0) w = 400.0f;                  // past both edges
            // Runs of one colour, so rectangles join, broken by other kinds.
            SDL_Color color = opaque[(i / 4) % 3];
            // At i = 38 both this and the next condition hold, and the alpha ends at 0.
            if (i % 7 == 3) color.a = 128;
            if (i % 11 == 5) color.a = 0;
            Quad q = Rect(i % 10 == 6 ? _texture : nullptr, x, y, x + w, y + h, color);
            if (i % 8 == 7) {  // mirrored: another corner order, left to the triangles
                // Only positions are swapped; texture coordinates stay with their corner index, so
                // a textured quad would show its picture reversed.
                std::swap(q.corners[0].position, q.corners[3].position);
                std::swap(q.corners[1].position, q.corners[2].position);
            }
            if (i % 12 == 1) {  // turned a little
                // The shift grows with the distance from the top edge, which stays in place. The
                // bottom of a quad 40 pixels high moves 12 pixels right, so its left corners no
                // longer share one x.
                for (SDL_Vertex& v : q.corners) v.position.x += (v.position.y - y) * 0.3f;
            }
            quads.push_back(q);
        }
        const SDL_Rect clip = frame % 2 ? SDL_Rect{7, 9, 131, 97} : SDL_Rect{0, 0, kWidth, kHeight};
        // C++ leaves open which of the two pictures is drawn first; each one clears and copies for
        // itself, so the order does not matter.
        EXPECT_EQ(Differing(DrawEachBlended(quads, clip), DrawBatched(quads, clip)), 0) << "frame " << frame;
    }
}

TEST_F(QuadBatchTest, LongRunsOfOneColorFillTheSamePixelsAsTheirQuads) {
    // Past a few dozen quads a run is filled as the union of its rectangles.
    std::mt19937 random(99);
    std::uniform_real_distribution<float> place(-20.0f, 170.0f), side(0.0f, 50.0f);
    for (int frame = 0; frame < 12; ++frame) {
        std::vector<Quad> quads;
        const int runs = 1 + frame % 3;
        for (int run = 0; run < runs; ++run) {
            const SDL_Color color{static_cast<Uint8>(60 * run + 50), 120, static_cast<Uint8>(200 - 40 * run), 255};
            // Grows from 30 quads a run in frame 0 to 305 in frame 11, so runs fall on both sides
            // of the switch to filling a union.
            for (int i = 0; i < 30 + frame * 25; ++i) {
                const float x = place(random), y = place(random);
                quads.push_back(Rect(nullptr, x, y, x + side(random), y + side(random) * (i % 2 ? 0.2f : 1.0f), color));
            }
        }
        const SDL_Rect clip = frame % 2 ? SDL_Rect{11, 5, 120, 101} : SDL_Rect{0, 0, kWidth, kHeight};
        EXPECT_EQ(Differing(DrawEachBlended(quads, clip), DrawBatched(quads, clip)), 0) << "frame " << frame;
    }
}

TEST_F(QuadBatchTest, QuadsKeepTheirOrderAcrossTexturesAndColors) {
    const SDL_Rect all{0, 0, kWidth, kHeight};
    // Each covers the one before it where they overlap: the last one added shows.
    const std::vector<Quad> quads = {
        Rect(nullptr, 10, 10, 60, 60, {255, 0, 0, 255}),
        Rect(_texture, 20, 20, 70, 70, {255, 255, 255, 255}),
        Rect(nullptr, 30, 30, 80, 80, {0, 255, 0, 255}),
        Rect(nullptr, 40, 40, 90, 90, {0, 0, 255, 128}),
        Rect(nullptr, 50, 50, 100, 100, {255, 0, 0, 255}),
    };
    const auto batched = DrawBatched(quads, all);
    EXPECT_EQ(Differing(DrawEachBlended(quads, all), batched), 0);
    // The mask drops the alpha byte of ARGB8888 and leaves red, green and blue.
    auto at = [&](int x, int y) { return batched[static_cast<std::size_t>(y) * kWidth + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(15, 15), 0xFF0000u);
    EXPECT_EQ(at(35, 35), 0x00FF00u) << "green over the texture";
    EXPECT_EQ(at(55, 55), 0xFF0000u) << "the last red over the translucent blue";
    // Blue at alpha 128 over opaque green leaves about half of each, so the pixel equals neither
    // colour.
    EXPECT_NE(at(45, 45), 0x00FF00u) << "translucent blue mixes into the green";
    EXPECT_NE(at(45, 45), 0x0000FFu);
}

TEST(QuadBatchRectForm, TakesOnlyUprightQuadsInTheBuiltCornerOrder) {
    auto quad = [](SDL_FPoint bl, SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint br) {
        std::vector<SDL_Vertex> v(4);
        const SDL_FPoint p[4] = {bl, tl, tr, br};
        for (int k = 0; k < 4; ++k) v[k].position = p[k];
        return v;
    };
    SDL_Rect rect;
    ASSERT_TRUE(QuadBatch::UprightRect(quad({1.7f, 9.2f}, {1.7f, 2.9f}, {6.1f, 2.9f}, {6.1f, 9.2f}).data(), rect));
    EXPECT_EQ(rect.x, 1);
    EXPECT_EQ(rect.y, 2);
    // Each corner is cut before subtracting: 6.1 and 1.7 become 6 and 1, giving 5, where cutting
    // the width of 4.4 would give 4. Likewise the height is 9 - 2 = 7.
    EXPECT_EQ(rect.w, 5);
    EXPECT_EQ(rect.h, 7);
    // Corners cut towards zero, as SDL does: a quad over the left edge starts at 0.
    ASSERT_TRUE(QuadBatch::UprightRect(quad({-3.5f, 4}, {-3.5f, 1}, {2.5f, 1}, {2.5f, 4}).data(), rect));
    // Rounding down would give -4 and a width of 6 instead.
    EXPECT_EQ(rect.x, -3);
    EXPECT_EQ(rect.w, 5);
    EXPECT_FALSE(QuadBatch::UprightRect(quad({6, 9}, {6, 2}, {1, 2}, {1, 9}).data(), rect)) << "mirrored";
    EXPECT_FALSE(QuadBatch::UprightRect(quad({1, 9}, {2, 2}, {6, 2}, {6, 9}).data(), rect)) << "slanted";
    // NaN has no integer value, and converting it to int is undefined in C++, so such a quad must
    // be refused before its corners are cut.
    EXPECT_FALSE(QuadBatch::UprightRect(quad({NAN, 9}, {NAN, 2}, {6, 2}, {6, 9}).data(), rect));
    // This quad is upright and its corners would fit an int; it is refused for its distance alone.
    EXPECT_FALSE(QuadBatch::UprightRect(quad({-1e6f, 9}, {-1e6f, 2}, {6, 2}, {6, 9}).data(), rect)) << "far out";
}

}  // namespace
