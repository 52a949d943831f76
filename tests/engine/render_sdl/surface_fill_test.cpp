/*
 * Holds SurfaceFill to SDL's own software rendering, pixel for pixel. Two equal pictures in memory
 * start from the same background; a test gives the same rectangles to SDL on one and to
 * SurfaceFill on the other, and FirstDifference compares them. Clip rectangle, scale and viewport
 * belong to the renderer, so a test sets them there before asking Ours for a filler. The tests
 * cover whole and fractional rectangles, clipping, the order relative to SDL's queued drawing, and
 * refused input.
 */
#include "engine/render_sdl/surface_fill.h"

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::SurfaceFill;

constexpr int kWidth = 96, kHeight = 80;

// Two software renderers on pictures in memory: one fills with SDL, the
// other with SurfaceFill; every pixel must come out the same.
class SurfaceFillTest : public ::testing::Test {
protected:
    // The renderer draws straight into the surface's pixels, so the surface has to outlive it;
    // TearDown destroys them in that order.
    struct Target {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
    };

    void SetUp() override {
        for (Target* t : {&_sdl, &_ours}) {
            t->surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_TRUE(t->surface);
            t->renderer = SDL_CreateSoftwareRenderer(t->surface);
            ASSERT_TRUE(t->renderer) << SDL_GetError();
            // This mode stays set for the later SdlFill calls, so SDL replaces pixels with the
            // given colour and blends nothing.
            SDL_SetRenderDrawBlendMode(t->renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(t->renderer, 20, 40, 60, 255);
            SDL_RenderClear(t->renderer);
        }
    }
    void TearDown() override {
        for (Target* t : {&_sdl, &_ours}) {
            if (t->renderer) SDL_DestroyRenderer(t->renderer);
            if (t->surface) SDL_FreeSurface(t->surface);
        }
    }

    void Clip(const SDL_Rect* clip) {
        SDL_RenderSetClipRect(_sdl.renderer, clip);
        SDL_RenderSetClipRect(_ours.renderer, clip);
    }

    // Built afresh for each use, so it meets the renderer's clip, scale and viewport as they are
    // at that moment.
    SurfaceFill Ours() const { return SurfaceFill(_ours.renderer, _ours.surface); }

    void SdlFill(const std::vector<SDL_Rect>& rects, SDL_Color c) {
        SDL_SetRenderDrawColor(_sdl.renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(_sdl.renderer, rects.data(), static_cast<int>(rects.size()));
    }
    void SdlFill(const std::vector<SDL_FRect>& rects, SDL_Color c) {
        SDL_SetRenderDrawColor(_sdl.renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectsF(_sdl.renderer, rects.data(), static_cast<int>(rects.size()));
    }

    // The first pixel where the pictures differ, as "x,y", or empty.
    std::string FirstDifference() {
        // SDL may hold drawing commands back in a queue. Without flushing both renderers the
        // surfaces could still lack pixels, the background clear included.
        SDL_RenderFlush(_sdl.renderer);
        SDL_RenderFlush(_ours.renderer);
        for (int y = 0; y < kHeight; ++y) {
            // The pitch counts bytes, so the row offset is added to a char pointer before the cast
            // to 32-bit pixels. Whole pixels are compared, alpha with them.
            const auto* a = reinterpret_cast<const Uint32*>(static_cast<const char*>(_sdl.surface->pixels) +
                                                            y * _sdl.surface->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(static_cast<const char*>(_ours.surface->pixels) +
                                                            y * _ours.surface->pitch);
            for (int x = 0; x < kWidth; ++x)
                if (a[x] != b[x]) return std::to_string(x) + "," + std::to_string(y);
        }
        return {};
    }

    Target _sdl, _ours;
};

TEST_F(SurfaceFillTest, ReadyOnlyOnAPlainSoftwareTarget) {
    EXPECT_TRUE(Ours().Ready());
    EXPECT_FALSE(SurfaceFill().Ready());
    EXPECT_FALSE(SurfaceFill(_ours.renderer, nullptr).Ready());
    SDL_RenderSetScale(_ours.renderer, 2.0f, 2.0f);
    EXPECT_FALSE(Ours().Ready());
    // Put back to 1 so that the viewport alone can make the next check fail to be ready.
    SDL_RenderSetScale(_ours.renderer, 1.0f, 1.0f);
    const SDL_Rect part{4, 4, 20, 20};
    SDL_RenderSetViewport(_ours.renderer, &part);
    EXPECT_FALSE(Ours().Ready());
}

TEST_F(SurfaceFillTest, WholePixelRectanglesMatchSdl) {
    // Besides ordinary sizes, some hang over an edge: (-5, -5, 12, 9) leaves 7 by 4 pixels in the
    // corner. The ones at x 200 and x -40 lie wholly outside and must draw nothing.
    const std::vector<SDL_Rect> rects = {
        {0, 0, 1, 1},      {3, 5, 15, 2},      {10, 10, 16, 16},  {40, 7, 64, 3},   {-5, -5, 12, 9},
        {90, 70, 20, 20},  {0, 79, 96, 1},     {95, 0, 1, 80},    {200, 10, 4, 4},  {-40, 30, 10, 10},
    };
    const SDL_Color color{200, 100, 50, 255};
    SdlFill(rects, color);
    Ours().Fill(rects, color);
    EXPECT_EQ(FirstDifference(), "");
}

TEST_F(SurfaceFillTest, FloatRectanglesMatchSdlAtEveryFraction) {
    // The fixed seed repeats the same rectangles on every run, so a failing round can be
    // reproduced. Positions from -12 to 100 reach past all four edges of the 96 by 80 picture.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-12.0f, 100.0f), size(0.0f, 30.0f), thin(0.0f, 1.2f);
    for (int round = 0; round < 200; ++round) {
        std::vector<SDL_FRect> rects;
        // Two of the six, i = 0 and 3, are at most 1.2 wide, where rounding decides whether a
        // column is filled at all. Braces evaluate their items left to right, which keeps the
        // random sequence fixed.
        for (int i = 0; i < 6; ++i)
            rects.push_back({at(random), at(random), i % 3 == 0 ? thin(random) : size(random), size(random)});
        // The colour changes each round, so a pixel only one side fills shows up even where
        // earlier rounds have already painted.
        const SDL_Color color{static_cast<Uint8>(round), 255, static_cast<Uint8>(255 - round), 255};
        SdlFill(rects, color);
        ASSERT_TRUE(Ours().Fill(rects, color));
        ASSERT_EQ(FirstDifference(), "") << "round " << round;
    }
}

TEST_F(SurfaceFillTest, KeepsToTheClipRectangle) {
    const SDL_Rect clip{10, 12, 40, 30};
    Clip(&clip);
    // The clip covers columns 10 to 49 and rows 12 to 41. The second rectangle is therefore cut
    // from 10 by 10 to 5 by 2.
    const std::vector<SDL_Rect> rects = {{0, 0, 96, 80}, {45, 40, 10, 10}};
    const std::vector<SDL_FRect> frects = {{5.5f, 20.25f, 60.0f, 3.9f}, {30.0f, 0.0f, 0.4f, 80.0f}};
    SdlFill(rects, {255, 255, 255, 255});
    Ours().Fill(rects, {255, 255, 255, 255});
    SdlFill(frects, {0, 0, 255, 255});
    ASSERT_TRUE(Ours().Fill(frects, {0, 0, 255, 255}));
    EXPECT_EQ(FirstDifference(), "");
}

TEST_F(SurfaceFillTest, LandsAfterWhatSdlStillHolds) {
    // Drawn by SDL first, then filled over: the fill must come out on top.
    const SDL_FRect under{0.0f, 0.0f, 50.0f, 50.0f};
    // Neither renderer is flushed after this, so SurfaceFill has to bring out SDL's queued square
    // before it writes. Otherwise the later flush would paint the square over the fill.
    for (Target* t : {&_sdl, &_ours}) {
        SDL_SetRenderDrawColor(t->renderer, 9, 9, 9, 255);
        SDL_RenderFillRectF(t->renderer, &under);
    }
    const std::vector<SDL_Rect> over = {{10, 10, 20, 20}};
    SdlFill(over, {1, 2, 3, 255});
    Ours().Fill(over, {1, 2, 3, 255});
    EXPECT_EQ(FirstDifference(), "");
}

TEST_F(SurfaceFillTest, RefusesRectanglesItCannotPlace) {
    const SDL_Color color{1, 1, 1, 255};
    for (const SDL_FRect& bad : {SDL_FRect{0, 0, -3, 4}, SDL_FRect{NAN, 0, 3, 4}, SDL_FRect{1e9f, 0, 3, 4},
                                 SDL_FRect{0, 0, INFINITY, 4}}) {
        // The good rectangle comes first on purpose: the whole list must be checked before
        // anything is written, or its 2 by 2 pixels would differ from the untouched SDL picture.
        const std::vector<SDL_FRect> rects = {{1, 1, 2, 2}, bad};
        EXPECT_FALSE(Ours().Fill(rects, color));
    }
    // Nothing was written by the refused calls.
    EXPECT_EQ(FirstDifference(), "");
}

}  // namespace
