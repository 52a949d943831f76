/*
 * Draws two shop cards off-screen and judges them by the colours that reach the picture, so a
 * wrong layout or missing art fails even when component state looks right. The fixture opens the
 * renderer, scales a canvas and places both cards. Each measurement captures one frame to a PNG,
 * loads it back and counts matching pixels in a box given in reference units. The test measures
 * before either card has data, populates both, lets the looks fade in, then measures again.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "leaderboards_shop/shop/views/shop_item_view.h"
#include "leaderboards_shop/shop/views/shop_view_templates.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/lifecycle/tickable_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Two cards side by side in a 270 x 480 picture (a quarter pixel per
// reference unit): the left one on a price cut, the right one on a
// more-value sale with its ribbon.
class ShopCardDrawingTest : public test::EngineTest {
protected:
    void SetUp() override {
        std::string error;
        engine::SdlRendererOptions options;
        options.width = 270;
        options.height = 480;
        renderer = engine::SdlRenderer::OpenOffscreen(options, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Attach();
        engine::InstallSdlImageDecoder();  // the cards are drawn from the packed shop atlas
        engine::SceneObject* hud = engine::CreateUIObject("Hud");
        hud->AddComponent<engine::Canvas>();
        engine::ReferenceResolution::Apply(*hud->AddComponent<engine::CanvasScaler>());
        // 200 reference units are 50 pixels here, so the cards are centred on picture columns 85
        // and 185.
        priceCut = Card(hud, -200.0f);
        moreValue = Card(hud, 200.0f);
        StepFrame();
    }
    void TearDown() override {
        // The base teardown runs while the renderer still exists; the renderer is released only
        // after it returns.
        EngineTest::TearDown();
        renderer.reset();
    }

    // Anchoring both corners to the parent's centre makes x an offset from the screen centre, the
    // same origin that PixelsIn measures from.
    static ShopItemView* Card(engine::SceneObject* parent, float x) {
        engine::SceneObject* object = engine::Instantiate(ShopViewTemplates::ItemView(), parent);
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({x, 0.0f});
        return object->GetComponent<ShopItemView>();
    }

    // Both the regular and the sale price are filled in for either kind of sale; the sale object
    // passed in is the only thing that differs between the cards.
    static ShopItemViewData Data(std::shared_ptr<bfn::liveops::BaseShopItemSaleData> sale) {
        auto offer = std::make_shared<bfn::liveops::ShopOffer>();
        offer->PriceType = bfn::liveops::PriceType::PriceReal;
        offer->Label = "default";
        offer->Price = bfn::liveops::ShopItemPrice{"coins", *engine::Decimal::Parse("7.99")};
        offer->ItemProduct = bfn::liveops::ItemProduct{};
        offer->ItemProduct->DisplayNameKey = "shop/items/coins";
        offer->Sale = std::move(sale);
        ShopItemViewData data;
        data.Item.ShopOffer = offer;
        data.LocalizedPriceString = "GBP 7.99";
        data.LocalizedPrice = *engine::Decimal::Parse("7.99");
        data.LocalizedSalePriceString = "GBP 3.99";
        data.LocalizedSalePrice = *engine::Decimal::Parse("3.99");
        data.CurrencyCode = "GBP";
        return data;
    }

    // Pixels of the next frame drawn in a box of reference units around the
    // screen centre that the test accepts (r, g, b from 0 to 255).
    template <typename Accept>
    int PixelsIn(float left, float bottom, float right, float top, Accept accept) {
        // The capture has to be requested before the step, because it takes the next frame drawn.
        renderer->CaptureNextFrame();
        StepFrame();
        std::string error;
        const auto file = dataDir() / "cards.png";
        EXPECT_TRUE(renderer->SaveCapture(file, error)) << error;
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(file.c_str()), SDL_FreeSurface);
        // -1 satisfies neither the zero checks nor the greater-than checks, so an unreadable
        // picture cannot pass as an empty box.
        if (!picture) return -1;
        // The shifts below need red in bits 16 to 23, whatever layout the PNG was loaded in. The
        // converted copy is made before reset frees the loaded surface.
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        const auto px = [](float x) { return static_cast<int>(135.0f + x * 0.25f); };
        // Reference y grows upwards and picture rows grow downwards: y -96 becomes row 264 and y
        // -140 row 275. That is why the loop starts at top.
        const auto py = [](float y) { return static_cast<int>(240.0f - y * 0.25f); };
        int count = 0;
        // Right and bottom ends are exclusive. Nothing is clamped, so a box must stay within 540
        // units of the centre across and 960 up or down.
        for (int y = py(top); y < py(bottom); ++y) {
            // The pitch is a row's length in bytes and may include padding, so the offset is added
            // before the cast to 32-bit pixels.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = px(left); x < px(right); ++x) {
                const Uint32 pixel = row[x];
                if (accept((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF)) ++count;
            }
        }
        return count;
    }

    // The blue limit keeps white text out, and the green minimum keeps the ribbon's red out.
    static bool Yellow(int r, int g, int b) { return r > 220 && g > 190 && b < 140; }
    static bool Ribbon(int r, int g, int b) { return r > 190 && g < 90 && b < 100; }
    // White text, dimmed over the green button.
    static bool Pale(int r, int g, int b) { return r > 140 && g > 190 && b > 140; }

    std::unique_ptr<engine::SdlRenderer> renderer;
    // Must stay declared above seconds, which takes a reference to it while the fixture is being
    // constructed.
    bfn::LifecycleEvents* events = engine::SceneObject::Create("events")->AddComponent<bfn::LifecycleEvents>();
    bfn::TickableService seconds{*events};
    ShopItemView* priceCut = nullptr;
    ShopItemView* moreValue = nullptr;
};

TEST_F(ShopCardDrawingTest, APriceCutShowsTheCutPriceAndASaleItsRibbon) {
    // The left card's button (x -330 to -70, y -226 to -144) and the strip above it.
    EXPECT_EQ(PixelsIn(-330, -140, -70, -96, Yellow), 0) << "no cut price before the sale";
    EXPECT_EQ(PixelsIn(240, 110, 360, 240, Ribbon), 0) << "no ribbon before the sale";

    auto cut = std::make_shared<bfn::liveops::PriceCutSaleData>();
    cut->saleType = bfn::liveops::SaleType::PriceCut;
    cut->Price = bfn::liveops::ShopItemPrice{"coins_cut", *engine::Decimal::Parse("3.99")};
    priceCut->Populate(Data(cut), &seconds);
    auto more = std::make_shared<bfn::liveops::MoreValueSaleData>();
    more->saleType = bfn::liveops::SaleType::MoreValue;
    more->Percents = 150;
    moreValue->Populate(Data(more), &seconds);
    StepFrames(30);  // the sale looks fade in

    // The box covers 50 by 11 pixels, 550 in all, so 20 asks for some glyph strokes and leaves
    // room for changes in font or smoothing.
    EXPECT_GT(PixelsIn(-300, -140, -100, -96, Yellow), 20) << "the cut price above the left button";
    EXPECT_GT(PixelsIn(-300, -220, -100, -150, Pale), 20) << "the old price on the left button";
    // This box is 20 by 22 pixels; 200 of 440 needs a solid patch of ribbon, not a stray red edge.
    EXPECT_GT(PixelsIn(260, 130, 340, 220, Ribbon), 200) << "the ribbon on the right card's corner";
    EXPECT_EQ(PixelsIn(-350, 130, -250, 220, Ribbon), 0) << "and none on the left card";
}

}  // namespace
}  // namespace lexiburst
