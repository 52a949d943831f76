#include "leaderboards_shop/shop/views/shop_view.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "leaderboards_shop/shop/views/shop_view_templates.h"
#include "tests/leaderboards_shop/shop/views/shop_view_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using shop_views_test::Weight;

// A section that is no engine object.
class LooseSection final : public IShopSectionView {
public:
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
    ShopSectionView* NewSection() {
        return engine::Instantiate(ShopViewTemplates::SectionView())->GetComponent<ShopSectionView>();
    }

    ShopView* shop = nullptr;
};

TEST_F(ShopViewTest, ASectionThatIsNoComponentIsRefused) {
    LooseSection loose;
    shop->AddSection(&loose);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Provided view is not a Component"));
    EXPECT_TRUE(shop->Sections().empty());
}

TEST_F(ShopViewTest, SectionsSitUnderTheContainerAndRelayTheirClicks) {
    ShopSectionView* section = NewSection();
    shop->AddSection(section);
    EXPECT_EQ(section->sceneObject()->parent(), shop->_sectionContainer.Get());
    EXPECT_TRUE(shop->ContainsChild(section));
    int clicks = 0;
    shop->ClickedItem.Add([&](const bfn::liveops::ShopItem&) { ++clicks; });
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
    EXPECT_FALSE(shop->IsInteractive());
    EXPECT_TRUE(StepUntil([&] { return closing.IsCompleted(); }, 60));
    EXPECT_FLOAT_EQ(Weight(*shop->sceneObject(), "closed"), 1.0f);
}

TEST_F(ShopViewTest, TheOverlaySortsJustBehindAndRelaysItsTap) {
    auto* overlay = engine::Instantiate(ShopViewTemplates::OverlayView())->GetComponent<ShopOverlayView>();
    StepFrame();
    shop->SetSortingOrder(20);
    overlay->SortBehind(*shop);
    EXPECT_EQ(overlay->SortingOrder(), 19);
    int taps = 0;
    overlay->Clicked.Add([&] { ++taps; });
    overlay->_button->Click();
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace lexiburst
