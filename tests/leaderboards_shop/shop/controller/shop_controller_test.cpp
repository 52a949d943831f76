/*
 * Drives ShopController against fakes that write what happens to them into one shared journal. A
 * test fills the fake store with a catalogue, lets Populate run while frames are stepped, then
 * compares the returned Result, the sections left in the shop view, the status messages and the
 * journal's order. The price and sale tests skip Populate and call the price methods directly, on
 * products put on sale through Sell. SetUp gives the views their journal and section template, so
 * it has to run before a controller does any work.
 */
#include "leaderboards_shop/shop/controller/shop_controller.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/tasks/cancellation_token.h"
#include "leaderboards_shop/shop/controller/section_filter.h"
#include "tests/leaderboards_shop/shop/shop_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using shop_test::Catalog;
using shop_test::FakePictureProvider;
using shop_test::FakePurchasingManager;
using shop_test::FakeSectionView;
using shop_test::FakeStatusView;
using shop_test::Item;
using shop_test::Journal;
using Sections = std::vector<std::pair<std::string, std::vector<bfn::liveops::ShopItem>>>;

// Keeps the sections it is given as plain pointers and owns none of them. Adding and clearing also
// go into the journal, so tests can check their order against what the other fakes wrote.
class FakeShopView : public engine::Behaviour, public IShopView {
public:
    std::shared_ptr<Journal> journal;
    bfn::flow::AssetSource<IShopSectionView> sectionViewSource;
    std::vector<IShopSectionView*> sections;
    int sortingOrder = 0;

    bfn::flow::AssetSource<IShopSectionView>& SectionViewSource() override { return sectionViewSource; }
    void AddSection(IShopSectionView* sectionView) override {
        sections.push_back(sectionView);
        journal->push_back("add " + dynamic_cast<FakeSectionView*>(sectionView)->name);
    }
    void ClearSections() override {
        sections.clear();
        journal->push_back("clear");
    }
    engine::Task<> OpenAsync() override { return engine::Task<>::CompletedTask(); }
    engine::Task<> CloseAsync() override { return engine::Task<>::CompletedTask(); }
    void SetInteractive(bool) override {}
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int value) override { sortingOrder = value; }
};

class ShopControllerTest : public test::EngineTest {
protected:
    void SetUp() override {
        shopView = engine::SceneObject::Create("Shop")->AddComponent<FakeShopView>();
        shopView->journal = journal;
        shopView->sectionViewSource.Asset = templates.section;
        shopView->sectionViewSource.Guid = "section-view";
        statusView = engine::SceneObject::Create("Status")->AddComponent<FakeStatusView>();
        statusView->journal = journal;
        // Lets the status view read the number of logged errors while a test runs. The failure
        // test relies on it to see that the error was logged before the message was shown.
        statusView->countErrors = [this] { return log().Count(LogLevel::Error); };
        pictures->journal = journal;
    }

    // Makes a new controller over the fixture's fakes. Without an argument the filter is a null
    // pointer, which the controller has to accept, as several tests populate that way.
    std::shared_ptr<ShopController> Controller(std::shared_ptr<ISectionFilter> filter = nullptr) {
        return std::make_shared<ShopController>(shopView, statusView, store, nullptr, pictures, std::move(filter));
    }
    // Steps up to 200 frames until the task completes. The check is an EXPECT because googletest's
    // ASSERT macros need a function that returns void.
    Result Await(engine::Task<Result> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 200));
        return task.GetResult();
    }
    std::vector<std::string> AddedSections() const {
        std::vector<std::string> names;
        for (IShopSectionView* section : shopView->sections) names.push_back(dynamic_cast<FakeSectionView*>(section)->name);
        return names;
    }
    bool Logged(const std::string& line) const { return std::find(journal->begin(), journal->end(), line) != journal->end(); }

    // Declared before templates, because members are initialised in declaration order and
    // templates takes this pointer.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    shop_test::ViewTemplates templates{journal};
    FakeShopView* shopView = nullptr;
    FakeStatusView* statusView = nullptr;
    std::shared_ptr<FakePurchasingManager> store = std::make_shared<FakePurchasingManager>();
    std::shared_ptr<FakePictureProvider> pictures = std::make_shared<FakePictureProvider>();
};

struct SectionsCase {
    const char* name;
    Sections catalog;
    std::optional<std::vector<std::string>> ignored;
    int errorCode;
    std::vector<std::string> shownSections;
};

// The case's name, so that test listings stay the same from run to run.
void PrintTo(const SectionsCase& c, std::ostream* os) { *os << c.name; }

class ShopControllerSectionsTest : public ShopControllerTest, public testing::WithParamInterface<SectionsCase> {};

TEST_P(ShopControllerSectionsTest, ShowsTheNonEmptySectionsThatPassTheFilterInCatalogueOrder) {
    const SectionsCase& c = GetParam();
    store->shop = Catalog(c.catalog);
    // The temporary controller lives until the end of the full expression, so it outlasts the
    // awaited population.
    const Result result = Await(Controller(std::make_shared<SectionFilter>(c.ignored))->Populate({}));

    EXPECT_EQ(result.ErrorCode, c.errorCode);
    EXPECT_EQ(AddedSections(), c.shownSections);
    // With nothing to show there is one status message, but neither an exception nor an error in
    // the log: this is an expected outcome, not a failure.
    if (c.errorCode == ErrorCode::NoProductsAvailable) {
        ASSERT_EQ(statusView->shown.size(), 1u);
        EXPECT_EQ(statusView->shown[0].errorCode, ErrorCode::NoProductsAvailable);
        EXPECT_EQ(statusView->shown[0].info, std::nullopt);
        EXPECT_FALSE(result.Exception);
        // No section view may even be created, so the filtering and the check for empty sections
        // have to come before any view is made.
        EXPECT_EQ(std::count_if(journal->begin(), journal->end(),
                                [](const std::string& line) { return line.starts_with("section "); }),
                  0);
    } else {
        EXPECT_TRUE(statusView->shown.empty());
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

// In the first case the filter drops play_on and Coins has no items, so zero sections remain and
// NoProductsAvailable results. In the third, Empty is skipped and the others keep their catalogue
// order, where a sorted map would give Boosts, Coins, Gems. In the last, Play_On does not match
// play_on, so that section stays while Coins goes.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, ShopControllerSectionsTest,
    testing::Values(
        SectionsCase{"OnlyNonEmptySectionFiltered",
                     {{"play_on", {Item(1)}}, {"Coins", {}}},
                     std::vector<std::string>{"play_on"},
                     ErrorCode::NoProductsAvailable,
                     {}},
        SectionsCase{"NoSectionsAtAll", {}, std::nullopt, ErrorCode::NoProductsAvailable, {}},
        SectionsCase{"EmptySectionSkippedOrderKept",
                     {{"Gems", {Item(1)}}, {"Empty", {}}, {"Coins", {Item(2), Item(3)}}, {"Boosts", {Item(4)}}},
                     std::nullopt,
                     ErrorCode::None,
                     {"Gems", "Coins", "Boosts"}},
        SectionsCase{"FilterIsCaseSensitive",
                     {{"play_on", {Item(1)}}, {"Coins", {Item(2)}}},
                     std::vector<std::string>{"Play_On", "Coins"},
                     ErrorCode::None,
                     {"play_on"}}),
    [](const testing::TestParamInfo<SectionsCase>& info) { return std::string(info.param.name); });

TEST_F(ShopControllerTest, EachItemGetsItsPictureBeforeTheNextViewIsMade) {
    store->shop = Catalog({{"Coins", {Item(1), Item(2)}}, {"Gems", {Item(3)}}});
    EXPECT_EQ(Await(Controller()->Populate({})).ErrorCode, ErrorCode::None);
    // The leading clear shows that Populate empties the view before it builds anything. Pictures
    // are fetched one at a time: the fetch for item 2 does not start until item 1 has its view. A
    // section joins the shop after its last item.
    EXPECT_EQ(*journal, (Journal{"clear", "section Coins", "picture 1", "item 1", "picture 2", "item 2", "add Coins",
                                 "section Gems", "picture 3", "item 3", "add Gems"}));
    auto* coins = dynamic_cast<FakeSectionView*>(shopView->sections.at(0));
    ASSERT_EQ(coins->items.size(), 2u);
    EXPECT_EQ(dynamic_cast<shop_test::FakeItemView*>(coins->items[1])->data->Image, pictures->picture);
}

TEST(ShopControllerSectionFilterTest, WithoutAListTheGivenMapItselfComesBack) {
    auto sections = std::make_shared<ShopSections>();
    (*sections)["play_on"];
    // Comparing shared pointers compares addresses, so this asks for the same map and not for an
    // equal copy.
    EXPECT_EQ(SectionFilter().FilterSections(sections), sections);
    const auto filtered = SectionFilter(std::vector<std::string>{"play_on"}).FilterSections(sections);
    // With a list the result is a separate map. The original still has its one section afterwards,
    // so filtering must not erase from the map it was given.
    EXPECT_NE(filtered, sections);
    EXPECT_TRUE(filtered->empty());
    EXPECT_EQ(sections->size(), 1u);
}

struct PriceCase {
    const char* name;
    std::optional<std::string> storeText;  // none: the store gives no text
    const char* amount;
    const char* currency;
    std::string expected;
};

// The case's name, so that test listings stay the same from run to run.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class ShopControllerPricesTest : public ShopControllerTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(ShopControllerPricesTest, PoundsReadAsTheStoreMeansThem) {
    const PriceCase& c = GetParam();
    store->Sell("coins_1", c.storeText.value_or(""), c.amount, c.currency);
    const ShopItemPrices prices = Controller()->GetItemPrices(bfn::liveops::ShopItemPrice{"coins_1", {}});
    EXPECT_EQ(prices.LocalizedPriceString, c.expected);
    EXPECT_EQ(prices.LocalizedPrice.ToString(), c.amount);
    EXPECT_EQ(prices.CurrencyCode, c.currency);
}

// The pound sign is the two bytes C2 A3 in UTF-8. Literals are split before the digits because a
// hex escape takes in every hex digit that follows it, so the 7 would become part of the escape.
// For GBP, the code in "GBP 7.99" gives way to the sign and the blank stays, while a text with a
// euro sign is rebuilt from the amount as the pound sign and 7.99. The USD and EUR texts pass
// through as they are, blanks included.
INSTANTIATE_TEST_SUITE_P(
    StoreTexts, ShopControllerPricesTest,
    testing::Values(PriceCase{"CodeAndBlank", "GBP 7.99", "7.99", "GBP", "\xC2\xA3 7.99"},
                    PriceCase{"MisdecodedSign", "\xC3\x82\xC2\xA3" "7.99", "7.99", "GBP", "\xC2\xA3" "7.99"},
                    PriceCase{"LowerCaseCurrency", "GBP7.99", "7.99", "gbp", "\xC2\xA3" "7.99"},
                    PriceCase{"NoSignLeft", "7,99 \xE2\x82\xAC", "7.99", "GBP", "\xC2\xA3" "7.99"},
                    PriceCase{"AbsentText", std::nullopt, "7.99", "GBP", "\xC2\xA3" "7.99"},
                    PriceCase{"AmountKeepsItsDigits", std::nullopt, "149.00", "GBP", "\xC2\xA3" "149.00"},
                    PriceCase{"EndsTrimmed", "  \xC2\xA3" "7.99\xC2\xA0 ", "7.99", "GBP", "\xC2\xA3" "7.99"},
                    PriceCase{"OtherCurrencyUntouched", "USD 7.99", "7.99", "USD", "USD 7.99"},
                    PriceCase{"OtherCurrencyNotTrimmed", " 7,99 \xE2\x82\xAC", "7.99", "EUR", " 7,99 \xE2\x82\xAC"}),
    [](const testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

// Covers both ways of having no store id: no price at all, and a price whose id was never set. The
// test puts nothing on sale, and the result must equal a default ShopItemPrices.
TEST_F(ShopControllerTest, APriceWithoutStoreIdIsEmptyAndAsksTheStoreNothing) {
    EXPECT_EQ(Controller()->GetItemPrices(std::nullopt), ShopItemPrices{});
    EXPECT_EQ(Controller()->GetItemPrices(bfn::liveops::ShopItemPrice{}), ShopItemPrices{});
}

struct SaleCase {
    const char* name;
    std::shared_ptr<bfn::liveops::BaseShopItemSaleData> sale;
    ShopItemPrices expectedSale;
};

// The case's name, so that test listings stay the same from run to run.
void PrintTo(const SaleCase& c, std::ostream* os) { *os << c.name; }

// Sets both the derived type and the saleType tag. An empty id leaves Price unset, which gives a
// price cut that names no store product.
std::shared_ptr<bfn::liveops::BaseShopItemSaleData> PriceCut(std::string storeProductId) {
    auto sale = std::make_shared<bfn::liveops::PriceCutSaleData>();
    sale->saleType = bfn::liveops::SaleType::PriceCut;
    if (!storeProductId.empty()) sale->Price = bfn::liveops::ShopItemPrice{std::move(storeProductId), {}};
    return sale;
}

std::shared_ptr<bfn::liveops::BaseShopItemSaleData> MoreValue() {
    auto sale = std::make_shared<bfn::liveops::MoreValueSaleData>();
    sale->saleType = bfn::liveops::SaleType::MoreValue;
    return sale;
}

class ShopControllerSaleTest : public ShopControllerTest, public testing::WithParamInterface<SaleCase> {};

TEST_P(ShopControllerSaleTest, TheSalePriceComesFromAPriceCutOnly) {
    const SaleCase& c = GetParam();
    store->Sell("coins_1", "GBP 7.99", "7.99", "GBP");
    store->Sell("coins_1_cut", "$4.99", "4.99", "USD");
    bfn::liveops::ShopItem item = Item(1, "coins_1");
    item.ShopOffer->Sale = c.sale;
    const auto picture = pictures->picture;
    const ShopItemViewData data = Controller()->CreateShopItemViewData(item, picture);
    EXPECT_EQ(data.Item.CatalogProductId, 1u);
    EXPECT_EQ(data.Image, picture);
    EXPECT_EQ(data.LocalizedPriceString, "\xC2\xA3 7.99");
    EXPECT_EQ(data.LocalizedPrice, engine::Decimal(799, 2));
    EXPECT_EQ((ShopItemPrices{data.LocalizedSalePriceString, data.LocalizedSalePrice, data.CurrencyCode}), c.expectedSale);
}

// Without a price cut the sale fields repeat the regular 7.99 in GBP. A price cut switches text,
// amount and currency code to 4.99 in USD, although the regular price stays in GBP. A price cut
// without a store id gives empty sale prices and does not fall back to the regular one.
INSTANTIATE_TEST_SUITE_P(
    Sales, ShopControllerSaleTest,
    testing::Values(SaleCase{"NoSale", nullptr, {"\xC2\xA3 7.99", engine::Decimal(799, 2), "GBP"}},
                    SaleCase{"MoreValue", MoreValue(), {"\xC2\xA3 7.99", engine::Decimal(799, 2), "GBP"}},
                    SaleCase{"PriceCut", PriceCut("coins_1_cut"), {"$4.99", engine::Decimal(499, 2), "USD"}},
                    SaleCase{"PriceCutWithoutStoreId", PriceCut(""), {"", engine::Decimal(), ""}}),
    [](const testing::TestParamInfo<SaleCase>& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::function<void(FakePurchasingManager&, FakePictureProvider&)> arrange;
    std::string info;
    std::vector<std::string> destroyed;
};

// The case's name, so that test listings stay the same from run to run.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ShopControllerFailureTest : public ShopControllerTest, public testing::WithParamInterface<FailureCase> {};

class FailingPictureProvider final : public IShopItemTextureProvider {
public:
    // Throws from the call itself and not through a task, as this is a plain function and no
    // coroutine.
    engine::Task<ShopItemTexture> GetShopItemTexture(bfn::liveops::ShopItem, engine::CancellationToken) override {
        throw std::runtime_error("disk full");
    }
};

TEST_P(ShopControllerFailureTest, AFailureIsLoggedOnceThenShownWithEverySectionRemoved) {
    const FailureCase& c = GetParam();
    // The product called missing is never put on sale. It belongs to the third item, so Gems is
    // complete and Coins half made when its lookup fails.
    store->shop = Catalog({{"Gems", {Item(1, "gems_1")}}, {"Coins", {Item(2, "coins_1"), Item(3, "missing")}}});
    store->Sell("gems_1", "GBP 1.99", "1.99", "GBP");
    store->Sell("coins_1", "GBP 2.99", "2.99", "GBP");
    c.arrange(*store, *pictures);
    const Result result = Await(Controller()->Populate({}));
    StepFrame();

    EXPECT_EQ(result.ErrorCode, ErrorCode::FailedToFetchCatalog);
    EXPECT_EQ(result.Info, c.info);
    EXPECT_TRUE(result.Exception);
    EXPECT_TRUE(shopView->sections.empty());
    ASSERT_EQ(statusView->shown.size(), 1u);
    EXPECT_EQ(statusView->shown[0].errorCode, ErrorCode::FailedToFetchCatalog);
    EXPECT_EQ(statusView->shown[0].info, c.info);
    EXPECT_EQ(statusView->shown[0].errorsLoggedBefore, 1u);
    const auto errors = log().Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("<ShopController> " + c.info + "\n")) << errors[0];
    // The clearing comes before the message.
    ASSERT_GE(journal->size(), 2u);
    // The size check above matters because size() is unsigned, and subtracting 2 from anything
    // smaller would wrap around.
    EXPECT_EQ((*journal)[journal->size() - 2], "clear");
    for (const std::string& line : c.destroyed) EXPECT_TRUE(Logged(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ShopControllerFailureTest,
    testing::Values(FailureCase{"UnknownStoreId",
                                [](FakePurchasingManager&, FakePictureProvider&) {},
                                "The store knows no product \"missing\"",
                                // The section and the card being made when it failed go too.
                                {"destroyed item view", "destroyed section Coins"}},
                    FailureCase{"NoCatalogue",
                                [](FakePurchasingManager& s, FakePictureProvider&) { s.shop = nullptr; },
                                ShopCatalogFetchException::Message,
                                {}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(ShopControllerTest, AFailingPictureProviderFailsThePopulation) {
    store->shop = Catalog({{"Coins", {Item(1)}}});
    const Result result =
        Await(std::make_shared<ShopController>(shopView, statusView, store, nullptr, std::make_shared<FailingPictureProvider>())
                  ->Populate({}));
    EXPECT_EQ(result.ErrorCode, ErrorCode::FailedToFetchCatalog);
    EXPECT_EQ(result.Info, "disk full");
    EXPECT_EQ(statusView->shown.size(), 1u);
}

TEST_F(ShopControllerTest, CancellingDuringTheThirdPictureEndsWhenThatFetchReturns) {
    store->shop = Catalog({{"Coins", {Item(1), Item(2)}}, {"Gems", {Item(3), Item(4)}}});
    // The third fetch stays pending until the test completes held, which stops the population
    // inside Gems with Coins already added.
    pictures->holdFetch = 3;
    engine::CancellationTokenSource cancellation;
    // The test keeps no reference to the controller after this statement, so the running
    // population must not depend on the caller holding one.
    const engine::Task<Result> task = Controller()->Populate(cancellation.Token());
    ASSERT_TRUE(StepUntil([&] { return pictures->fetches == 3; }, 100));
    cancellation.Cancel();
    // Cancelling alone does not end the task: after three more frames it still waits for the
    // picture.
    StepFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    pictures->held.SetResult(pictures->picture);
    const Result result = Await(task);
    StepFrame();

    EXPECT_EQ(result.ErrorCode, ErrorCode::OperationCancelled);
    // Still 3, so item 4 was not fetched: the cancellation takes effect once the picture returns,
    // before item 3 gets its view.
    EXPECT_EQ(pictures->fetches, 3);
    EXPECT_FALSE(Logged("item 3"));
    EXPECT_TRUE(shopView->sections.empty());
    // The search starts at picture 3 because Populate also clears at its start, and that earlier
    // clear would satisfy a search from the beginning.
    const auto third = std::find(journal->begin(), journal->end(), "picture 3");
    EXPECT_NE(std::find(third, journal->end(), "clear"), journal->end());
    EXPECT_TRUE(Logged("destroyed section Gems"));
    EXPECT_TRUE(statusView->shown.empty());
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(ShopControllerTest, ViewDataNeedsNoViewsNorPictures) {
    store->Sell("coins_1", "GBP 7.99", "7.99", "GBP");
    // The status view and the pictures are null, so building view data must need neither. With no
    // sale on the item, the sale text equals the regular price.
    const ShopController controller(shopView, nullptr, store, nullptr, nullptr);
    EXPECT_EQ(controller.CreateShopItemViewData(Item(1, "coins_1"), nullptr).LocalizedSalePriceString, "\xC2\xA3 7.99");
}

}  // namespace
}  // namespace lexiburst
