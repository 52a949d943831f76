/*
 * Checks the shop screen from two sides. The first fixture makes the view from its template and
 * drives it directly: it adds and clears sections, raises clicks, opens and closes the screen and
 * reads the state weights. The second takes the shop and status screens from their asset sources
 * and lets a ShopController fill them from a fake store, so a catalogue passes through controller,
 * sections and cards, and a click on a card travels back out as a product id.
 */
#include "leaderboards_shop/shop/views/shop_view.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/controller/shop_controller.h"
#include "leaderboards_shop/shop/views/shop_item_view.h"
#include "leaderboards_shop/shop/views/shop_status_view.h"
#include "leaderboards_shop/shop/views/shop_view_templates.h"
#include "tests/leaderboards_shop/shop/shop_test_kit.h"
#include "tests/leaderboards_shop/shop/views/shop_view_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using shop_views_test::Weight;

// A section that is no engine object.
class LooseSection final : public IShopSectionView {
public:
    // Kept as a member because ItemViewSource returns a reference to it. The other overrides can
    // stay empty, since the shop turns this section away before filling it.
    bfn::flow::AssetSource<IShopItemView> source;
    bfn::flow::AssetSource<IShopItemView>& ItemViewSource() override { return source; }
    void Populate(const std::string&) override {}
    void AddItem(IShopItemView*) override {}
};

class ShopViewTest : public test::EngineTest {
protected:
    void SetUp() override {
        shop = engine::Instantiate(ShopViewTemplates::ShopView())->GetComponent<ShopView>();
        StepFrame();
        log().Clear();
    }
    // No parent is named here; AddSection is what puts the section under the shop's container.
    ShopSectionView* NewSection() {
        return engine::Instantiate(ShopViewTemplates::SectionView())->GetComponent<ShopSectionView>();
    }

    ShopView* shop = nullptr;
};

TEST_F(ShopViewTest, ASectionThatIsNoComponentIsRefused) {
    LooseSection loose;
    shop->AddSection(&loose);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Provided view is not a Component"));
    // The refused section is a local of the test, so the shop must not keep its pointer.
    EXPECT_TRUE(shop->Sections().empty());
}

TEST_F(ShopViewTest, SectionsSitUnderTheContainerAndRelayTheirClicks) {
    ShopSectionView* section = NewSection();
    shop->AddSection(section);
    EXPECT_EQ(section->sceneObject()->parent(), shop->_sectionContainer.Get());
    EXPECT_TRUE(shop->ContainsChild(section));
    int clicks = 0;
    shop->ClickedItem.Add([&](const bfn::liveops::ShopItem&) { ++clicks; });
    // Raising the section's event takes the place of a click on a card; the shop must pass it on
    // exactly once.
    section->ClickedItem.Raise(bfn::liveops::ShopItem{});
    EXPECT_EQ(clicks, 1);
    StepFrames(5);
    EXPECT_FLOAT_EQ(Weight(*shop->sceneObject(), "loaded"), 1.0f);
}

TEST_F(ShopViewTest, ClearSectionsDestroysEverySectionAndShowsLoading) {
    ShopSectionView* first = NewSection();
    ShopSectionView* second = NewSection();
    shop->AddSection(first);
    shop->AddSection(second);
    // Get on a Ref gives null once its section is destroyed, so the two can still be asked after
    // ClearSections, when the raw pointers must no longer be used.
    const engine::Ref<ShopSectionView> a(first), b(second);
    shop->ClearSections();
    StepFrames(5);
    EXPECT_FALSE(a.Get());
    EXPECT_FALSE(b.Get());
    EXPECT_TRUE(shop->Sections().empty());
    EXPECT_FLOAT_EQ(Weight(*shop->sceneObject(), "loading"), 1.0f);
    EXPECT_TRUE(shop->sceneObject()->Find("Panel/Loading")->activeSelf());
}

TEST_F(ShopViewTest, OpensThenTakesTouchesAndClosesWithout) {
    engine::Task<> opening = shop->OpenAsync();
    EXPECT_TRUE(StepUntil([&] { return opening.IsCompleted(); }, 60));
    EXPECT_TRUE(shop->IsInteractive());
    engine::Task<> closing = shop->CloseAsync();
    // Touches are refused from the call itself, before any frame is stepped, so nothing can be
    // bought while the screen is closing.
    EXPECT_FALSE(shop->IsInteractive());
    EXPECT_TRUE(StepUntil([&] { return closing.IsCompleted(); }, 60));
    EXPECT_FLOAT_EQ(Weight(*shop->sceneObject(), "closed"), 1.0f);
}

TEST_F(ShopViewTest, TheOverlaySortsJustBehindAndRelaysItsTap) {
    auto* overlay = engine::Instantiate(ShopViewTemplates::OverlayView())->GetComponent<ShopOverlayView>();
    StepFrame();
    // The overlay derives its order from the shop's, 20 giving 19, so the shop's order has to be
    // set first.
    shop->SetSortingOrder(20);
    overlay->SortBehind(*shop);
    EXPECT_EQ(overlay->SortingOrder(), 19);
    int taps = 0;
    overlay->Clicked.Add([&] { ++taps; });
    overlay->_button->Click();
    EXPECT_EQ(taps, 1);
}

// The controller fills the screens the registered templates make, through
// their asset sources, as the shop state does.
class ShopViewsFromTemplatesTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The templates are registered before the sources are asked for their instances.
        ShopViewTemplates::Register();
        const ShopViewSources sources = ShopViewTemplates::Sources();
        shop = Await(sources.ShopViewSource->GetInstanceAsync(bfn::flow::AssetScope::Singleton));
        status = Await(sources.StatusViewSource->GetInstanceAsync(bfn::flow::AssetScope::Singleton));
        ASSERT_TRUE(shop && status);
        // These ids match the ones the catalogue items name. The price on a card comes from here,
        // not from the catalogue.
        store->Sell("coins_small", "GBP 0.99", "0.99", "GBP");
        store->Sell("coins_big", "GBP 4.99", "4.99", "GBP");
    }
    // Steps up to 300 frames for the task. A timeout is recorded with EXPECT because the fatal
    // ASSERT macros of GoogleTest need a function that returns void, and this one returns the
    // result.
    template <typename T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 300));
        return task.GetResult();
    }
    Result Populate() {
        // The controller is a local, so its task is awaited to the end before it goes out of
        // scope. What it filled stays in the screens.
        ShopController controller(shop, status, store, &seconds.service, pictures);
        return Await(controller.Populate(engine::CancellationToken()));
    }

    IShopView* shop = nullptr;
    IShopStatusView* status = nullptr;
    std::shared_ptr<shop_test::FakePurchasingManager> store = std::make_shared<shop_test::FakePurchasingManager>();
    std::shared_ptr<shop_test::FakePictureProvider> pictures = std::make_shared<shop_test::FakePictureProvider>();
    shop_views_test::Seconds seconds;
};

TEST_F(ShopViewsFromTemplatesTest, ACatalogueBecomesSectionsOfPricedCards) {
    store->shop = shop_test::Catalog({{"shop/sections/coins", {shop_test::Item(1, "coins_small"), shop_test::Item(2, "coins_big")}}});
    ASSERT_EQ(Populate().ErrorCode, ErrorCode::None);
    const auto sections = dynamic_cast<ShopView*>(shop)->Sections();
    ASSERT_EQ(sections.size(), 1u);
    auto* section = dynamic_cast<ShopSectionView*>(sections.front());
    // The section's key "shop/sections/coins" appears as its localized name.
    EXPECT_EQ(section->_nameLabel->text, "Coin Packs");
    const auto items = section->Items();
    ASSERT_EQ(items.size(), 2u);
    // The literal is in two pieces because a hex escape takes in every hex digit that follows it,
    // and would swallow the 4 of the price.
    EXPECT_EQ(dynamic_cast<ShopItemView*>(items[1])->_priceView->_priceLabel->text, "\xC2\xA3" "4.99");

    std::vector<std::uint32_t> clicked;
    // The button of the second card is clicked, so the id that arrives must be 2, and only once.
    shop->ClickedItem.Add([&](const bfn::liveops::ShopItem& item) { clicked.push_back(item.CatalogProductId); });
    dynamic_cast<ShopItemView*>(items[1])->_buyButton->Click();
    EXPECT_EQ(clicked, (std::vector<std::uint32_t>{2}));
}

TEST_F(ShopViewsFromTemplatesTest, AnEmptyCatalogueShowsTheStatusScreenUntilDismissed) {
    // A section without items counts as no products at all, although the catalogue itself has an
    // entry.
    store->shop = shop_test::Catalog({{"shop/sections/coins", {}}});
    // The controller is made here and not through Populate(), since the task has to be watched
    // while it is still pending; the controller must outlive it.
    ShopController controller(shop, status, store, &seconds.service, pictures);
    engine::Task<Result> population = controller.Populate(engine::CancellationToken());
    StepFrames(30);
    // The population waits on the status screen, so it cannot end before the button is clicked.
    EXPECT_FALSE(population.IsCompleted());
    auto* screen = dynamic_cast<ShopStatusView*>(status);
    EXPECT_EQ(screen->_headerLabel->text, "No Offers");
    screen->_button->Click();
    // Await takes the task by value, hence the move; the dismissed screen leaves the error code as
    // the result.
    EXPECT_EQ(Await(std::move(population)).ErrorCode, ErrorCode::NoProductsAvailable);
}

}  // namespace
}  // namespace lexiburst
