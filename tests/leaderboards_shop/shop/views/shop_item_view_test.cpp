/*
 * Checks what a shop card shows by populating a ShopItemView made from its template and reading
 * back its labels, child parts and animation state weights. A case builds view data, calls
 * Populate, steps frames where the result lands later, and compares. Cooldowns run on a tick
 * service owned by the fixture and move on as frames are stepped. The price folding and the time
 * format are also tested directly, without a card.
 */
#include "leaderboards_shop/shop/views/shop_item_view.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "leaderboards_shop/shop/views/shop_item_parts.h"
#include "leaderboards_shop/shop/views/shop_item_price_view.h"
#include "leaderboards_shop/shop/views/shop_view_templates.h"
#include "leaderboards_shop/shop/views/shop_view_texts.h"
#include "tests/leaderboards_shop/shop/views/shop_view_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using bfn::liveops::PriceType;
using engine::LogLevel;
using shop_views_test::Content;
using shop_views_test::Data;
using shop_views_test::Limit;
using shop_views_test::Offer;
using shop_views_test::Weight;

// The pound sign, U+00A3, as its two UTF-8 bytes.
constexpr const char* kPound = "\xC2\xA3";

// A card from its template, awake and initialised, on the test's clock.
class ShopItemViewFixture : public test::EngineTest {
protected:
    void SetUp() override {
        card = engine::Instantiate(ShopViewTemplates::ItemView())->GetComponent<ShopItemView>();
        // Lets the new card go through its first frame before a test populates it.
        StepFrame();
        // What loading the art said is not what the cases look at.
        log().Clear();
    }
    void TearDown() override {
        // The character query is shared by all text, so a face with missing glyphs must not stay
        // installed for the next test.
        engine::TextMetrics::SetCharacterQuery(nullptr);
        test::EngineTest::TearDown();
    }

    engine::SceneObject& Object() { return *card->sceneObject(); }
    std::string PriceText() { return card->_priceView->_priceLabel->text; }
    std::string SalePriceText() { return card->_priceView->_salePriceLabel->text; }
    // This and the cooldown text are found by child path, so renaming those children in the
    // template breaks the lookup.
    std::string LimitText() { return Object().Find("Limit")->GetComponent<engine::Text>()->text; }
    std::string CooldownText() { return Object().Find("Cooldown/Text")->GetComponent<engine::Text>()->text; }
    // The parameter behind the cooldown text. It changes as soon as the card sets it, while the
    // text follows on the next tick, so tests can read it without a step.
    std::string CooldownValue() { return card->_cooldownLabelParams->GetParameterValue("VALUE"); }
    template <typename T>
    std::vector<T*> Parts() { return Object().GetComponentsInChildren<T>(true); }
    std::size_t ErrorsContaining(const std::string& part) {
        std::size_t count = 0;
        for (const auto& entry : log().Entries())
            if (entry.level == LogLevel::Error && entry.message.find(part) != std::string::npos) ++count;
        return count;
    }

    ShopItemView* card = nullptr;
    shop_views_test::Seconds seconds;
};

class ShopItemViewTest : public ShopItemViewFixture {};

// A face that lacks the listed characters; every other font draws all.
void InstallFaceWithout(std::u32string missing) {
    // The characters are captured by value because the query is called long after this function
    // has returned.
    engine::TextMetrics::SetCharacterQuery([missing](char32_t character, const std::string& font) {
        return font != "TestFace" || missing.find(character) == std::u32string::npos;
    });
}

struct PriceCase {
    const char* name;
    PriceType kind;
    std::string storeText;
    std::u32string missingGlyphs;
    std::string expected;
};

// Makes a failing case print its name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PriceCase& c) { return out << c.name; }

class ShopItemPriceViewTest : public ShopItemViewFixture {};
class ShopItemPriceViewLabels : public ShopItemViewFixture, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ShopItemPriceViewLabels, ShowWhatTheKindAndTheFontAllow) {
    const PriceCase& c = GetParam();
    InstallFaceWithout(c.missingGlyphs);
    // The face has to be in place before Populate, because whether it can draw the pound sign
    // decides the text that is written.
    card->_priceView->_priceLabel->font = "TestFace";
    // The 250 is the offer's own price and shows only for the in-game kind; the other kinds use
    // the store's text or a fixed word.
    auto offer = Offer(c.kind, "250");
    card->Populate(Data(offer, c.storeText), &seconds.service);
    EXPECT_EQ(PriceText(), c.expected);
    EXPECT_EQ(SalePriceText(), "");
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

// The code GBP becomes the sign, and an empty store text falls back to the amount. A face without
// the sign keeps "GBP 7.99"; if it lacks the G as well, that letter turns into a blank and gives "
// BP 7.99". Cash reads like a real price, and None reads as Free like the free kind. The case
// names become test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    KindsAndTexts, ShopItemPriceViewLabels,
    ::testing::Values(PriceCase{"RealWithCode", PriceType::PriceReal, "GBP 7.99", U"", std::string(kPound) + "7.99"},
                      PriceCase{"RealEmptyGbp", PriceType::PriceReal, "", U"", std::string(kPound) + "7.99"},
                      PriceCase{"FontWithoutPound", PriceType::PriceReal, "GBP 7.99", U"\u00A3", "GBP 7.99"},
                      PriceCase{"FontWithoutPoundAndG", PriceType::PriceReal, "GBP 7.99", U"\u00A3G", " BP 7.99"},
                      PriceCase{"Cash", PriceType::Cash, "GBP 7.99", U"", std::string(kPound) + "7.99"},
                      PriceCase{"InGame", PriceType::PriceInGame, "GBP 7.99", U"", "250"},
                      PriceCase{"Ads", PriceType::Ads, "GBP 7.99", U"", "Watch ad"},
                      PriceCase{"Free", PriceType::Free, "GBP 7.99", U"", "Free"},
                      PriceCase{"None", PriceType::None, "GBP 7.99", U"", "Free"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShopItemPriceViewNormalize, FoldsThePoundSignOnlyForGbp) {
    struct Case {
        std::string text;
        std::string currency;
        std::string expected;
    };
    const std::string pound = kPound;
    // Blanks around the text and between sign and number go away, while a trailing code is
    // replaced where it stands and keeps its blank and its comma. A blank GBP text is rebuilt from
    // the amount, but an empty USD text stays empty. The second literal is split after the sign
    // because a hex escape takes in every hex digit that follows, so the 7 would otherwise become
    // part of it.
    const std::vector<Case> cases{
        {"GBP 7.99", "GBP", pound + "7.99"},
        {"\xC3\x82\xC2\xA3" "7.99", "GBP", pound + "7.99"},  // the sign read as Latin-1
        {pound + " 7.99", "GBP", pound + "7.99"},
        {"  GBP7.99 ", "GBP", pound + "7.99"},
        {" ", "GBP", pound + "7.99"},
        {"7,99 GBP", "GBP", "7,99 " + pound},
        {"US$ 7.99", "USD", "US$ 7.99"},
        {"", "USD", ""},
        {"GBP 7.99", "gbp", "GBP 7.99"},  // only the code as the store writes it
    };
    // The amount is 7.99 throughout and shows in the result only where the text itself is blank.
    for (const auto& c : cases)
        EXPECT_EQ(ShopItemPriceView::NormalizePriceString(c.text, *engine::Decimal::Parse("7.99"), c.currency), c.expected)
            << "'" << c.text << "' in " << c.currency;
}

TEST_F(ShopItemPriceViewTest, UnknownKindGivesAnEmptyLabelAndOneError) {
    // The value 9 is cast in to reach the branch for kinds the view does not support.
    card->Populate(Data(Offer(static_cast<PriceType>(9))), &seconds.service);
    EXPECT_EQ(PriceText(), "");
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "Failed to set price label on BuyButton: PriceType 9 is not supported."));
    // The informational line is written even after the error. The two blanks in it enclose the
    // empty price.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[IAP - ShopitemPriceView] Final price gotten:  due to price type: 9"));
}

TEST_F(ShopItemPriceViewTest, PriceCutShowsBothPricesAndHighlights) {
    auto offer = Offer();
    auto cut = std::make_shared<bfn::liveops::PriceCutSaleData>();
    // The sale carries its kind in a field as well as in its class, so each test sets the two to
    // match.
    cut->saleType = bfn::liveops::SaleType::PriceCut;
    cut->Price = bfn::liveops::ShopItemPrice{"coins_small_cut", *engine::Decimal::Parse("3.99")};
    offer->Sale = cut;
    auto data = Data(offer, "GBP 7.99");
    data.LocalizedSalePriceString = "GBP 3.99";
    data.LocalizedSalePrice = *engine::Decimal::Parse("3.99");
    card->Populate(data, &seconds.service);
    // Gives the highlight time to blend in fully; its weight is read only after that.
    StepFrames(30);
    EXPECT_EQ(PriceText(), std::string(kPound) + "7.99");
    EXPECT_EQ(SalePriceText(), std::string(kPound) + "3.99");
    EXPECT_FLOAT_EQ(Weight(*card->_priceView->sceneObject(), "price_cut"), 1.0f);
    EXPECT_TRUE(log().Contains(LogLevel::Info,
                               "[IAP - ShopitemPriceView] Populating shop/items/coins_small with localized price: GBP 7.99 USD: 3.99"));
}

TEST_F(ShopItemViewTest, BadgesShowTheSale) {
    struct Case {
        std::shared_ptr<bfn::liveops::BaseShopItemSaleData> sale;
        std::string expected;
    };
    const auto extra = [](double amount) {
        auto sale = std::make_shared<bfn::liveops::ExtraAmountSaleData>();
        sale->saleType = bfn::liveops::SaleType::ExtraAmount;
        sale->ExtraAmount = amount;
        return sale;
    };
    const auto more = [](int percents) {
        auto sale = std::make_shared<bfn::liveops::MoreValueSaleData>();
        sale->saleType = bfn::liveops::SaleType::MoreValue;
        sale->Percents = percents;
        return sale;
    };
    // A percentage above 100 counts as a total, so 150 reads as 50% more. Exactly 100 is shown as
    // it is and not as 0%.
    const std::vector<Case> cases{
        {extra(2.5), "2.5 \n EXTRA"},
        {more(150), "<size=45>50%</size>\n<size=25>MORE</size>"},
        {more(100), "<size=45>100%</size>\n<size=25>MORE</size>"},
    };
    for (const auto& c : cases) {
        auto offer = Offer();
        offer->Sale = c.sale;
        card->Populate(Data(offer), &seconds.service);
        StepFrame();  // the badge of an earlier case is gone by now
        const auto badges = Parts<ShopItemBadgeView>();
        ASSERT_EQ(badges.size(), 1u) << c.expected;
        EXPECT_EQ(badges.front()->badgeText->text, c.expected);
    }
    // An offer without a sale takes away the badge left by the last case, one frame later.
    card->Populate(Data(Offer()), &seconds.service);
    StepFrame();
    EXPECT_TRUE(Parts<ShopItemBadgeView>().empty());
}

TEST_F(ShopItemViewTest, BadgeWithoutItsTemplatesLogsWhichIsMissing) {
    auto offer = Offer();
    auto sale = std::make_shared<bfn::liveops::ExtraAmountSaleData>();
    sale->saleType = bfn::liveops::SaleType::ExtraAmount;
    offer->Sale = sale;
    // The message prints whether each reference is null, so True marks the one that is missing.
    card->_badgePrefab.reset();
    card->Populate(Data(offer), &seconds.service);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[ShopitemView] Badge refs are null! Prefab: True, Container: False"));
    // The prefab is put back first, so that the second message has only the container to report.
    card->_badgePrefab = ShopViewTemplates::BadgeView();
    card->_badgeContainer = nullptr;
    card->Populate(Data(offer), &seconds.service);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[ShopitemView] Badge refs are null! Prefab: False, Container: True"));
    EXPECT_TRUE(Parts<ShopItemBadgeView>().empty());
}

TEST_F(ShopItemViewTest, BannerReadsTheLabelWithBlanksAndNoneForDefault) {
    auto offer = Offer();
    offer->Label = "best_value";
    card->Populate(Data(offer), &seconds.service);
    ASSERT_EQ(Parts<ShopItemLabelView>().size(), 1u);
    EXPECT_EQ(Parts<ShopItemLabelView>().front()->bannerText->text, "best value");
    offer->Label = "default";
    card->Populate(Data(offer), &seconds.service);
    // The banner of the earlier populate is gone only after a frame.
    StepFrame();
    EXPECT_TRUE(Parts<ShopItemLabelView>().empty());
}

TEST_F(ShopItemViewTest, LimitsPlayTheirStates) {
    auto data = Data(Offer());
    // Nothing left to buy: the expired state and the purchase limit state are both at full weight,
    // so they play side by side.
    data.Item.PurchaseLimit = Limit(0);
    card->Populate(data, &seconds.service);
    StepFrame();  // instant plays land on the next tick
    EXPECT_FLOAT_EQ(Weight(Object(), "expired"), 1.0f);
    EXPECT_FLOAT_EQ(Weight(Object(), "purchase_limit"), 1.0f);

    // The same card is populated again with three left and must leave the expired state for the
    // default one.
    data.Item.PurchaseLimit = Limit(3);
    card->Populate(data, &seconds.service);
    StepFrame();
    EXPECT_FLOAT_EQ(Weight(Object(), "default"), 1.0f);
    EXPECT_EQ(card->_purchaseLimitLabelParams->GetParameterValue("VALUE"), "3");
    EXPECT_EQ(LimitText(), "3 left");

    // No value means the item has no limit, which is not the same as a limit of zero: the card
    // stays in its default state and plays the one without a limit line.
    data.Item.PurchaseLimit = Limit(std::nullopt);
    card->Populate(data, &seconds.service);
    StepFrame();
    EXPECT_FLOAT_EQ(Weight(Object(), "no_purchase_limit"), 1.0f);
    EXPECT_FLOAT_EQ(Weight(Object(), "default"), 1.0f);
}

TEST_F(ShopItemViewTest, CooldownCountsOncePerSecondAfterASecondPopulate) {
    auto data = Data(Offer());
    // No purchase limit, but 61 seconds of cooldown, written as 0:01:01.
    data.Item.PurchaseLimit = Limit(std::nullopt, 61);
    card->Populate(data, &seconds.service);
    EXPECT_EQ(CooldownValue(), "0:01:01");
    StepFrame();  // the cooldown line shows from the next tick
    EXPECT_EQ(CooldownText(), "Back in 0:01:01");
    EXPECT_FLOAT_EQ(Weight(Object(), "cooldown"), 1.0f);
    // Eight steps of 0.125 make exactly one second, and since 0.125 is exact in binary, no
    // rounding error builds up towards the next tick.
    StepFrames(8, 0.125);
    EXPECT_EQ(CooldownValue(), "0:01:00");
    EXPECT_EQ(CooldownText(), "Back in 0:01:00");

    // Populating again starts the countdown over at 61. If the first call's tick binding were
    // still there, the next second would count twice and show 0:00:59 instead of 0:01:00.
    card->Populate(data, &seconds.service);
    EXPECT_EQ(CooldownValue(), "0:01:01");
    StepFrames(8, 0.125);
    EXPECT_EQ(CooldownValue(), "0:01:00");
    StepFrames(8, 0.125);
    EXPECT_EQ(CooldownValue(), "0:00:59");
    EXPECT_EQ(card->CurrentCooldown(), 59);
}

TEST_F(ShopItemViewTest, CooldownPausesWhileDisabledAndReachesTheDefaultState) {
    auto data = Data(Offer());
    data.Item.PurchaseLimit = Limit(std::nullopt, 8);
    card->Populate(data, &seconds.service);
    StepFrames(8, 0.125);
    ASSERT_EQ(card->CurrentCooldown(), 7);

    // Deactivating the card lets go of its tick binding. The 40 steps that follow are five
    // seconds, and none of them is taken off or made up for later: the countdown resumes from 7.
    Object().SetActive(false);
    EXPECT_FALSE(card->HasTickBinding());
    StepFrames(40, 0.125);
    Object().SetActive(true);
    EXPECT_TRUE(card->HasTickBinding());
    EXPECT_EQ(card->CurrentCooldown(), 7);
    StepFrames(8, 0.125);
    EXPECT_EQ(CooldownValue(), "0:00:06");

    // Six more seconds bring the remaining 6 down to 0.
    StepFrames(6 * 8, 0.125);
    EXPECT_EQ(card->CurrentCooldown(), 0);
    // Leaves time for the change from the cooldown state to the default one to finish.
    StepFrames(30);
    EXPECT_FLOAT_EQ(Weight(Object(), "default"), 1.0f);
    // Two seconds past the end the value still reads zero, so the countdown stops there and does
    // not go negative.
    StepFrames(16, 0.125);
    EXPECT_EQ(CooldownValue(), "0:00:00");
}

TEST(ShopItemViewTimeSpan, WritesTheGeneralShortForm) {
    // Hours are not padded, minutes and seconds are, and days appear only when there are some,
    // before a dot. 90061 seconds are 86400 + 3600 + 61, hence 1.1:01:01. A negative span gets a
    // leading minus.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "0:00:00"}, {59, "0:00:59"}, {61, "0:01:01"}, {3600, "1:00:00"}, {86399, "23:59:59"}, {90061, "1.1:01:01"}, {-61, "-0:01:01"}};
    for (const auto& [secondsLeft, expected] : cases) EXPECT_EQ(ShopViewTexts::FormatTimeSpan(secondsLeft), expected) << secondsLeft;
}

TEST_F(ShopItemViewTest, ContentsTakeTheFirstSaleContentOfTheirUuid) {
    auto offer = Offer();
    offer->ItemProduct->ItemContent = {Content("a", "coins", 100), Content("b", "gems", 5)};
    auto sale = std::make_shared<bfn::liveops::ExtraAmountSaleData>();
    sale->saleType = bfn::liveops::SaleType::ExtraAmount;
    // Both sale contents share the id of the first product content. The first one, 50, is shown
    // and 70 is ignored; the gems have no match, so their extra label stays empty.
    sale->Content = {Content("a", "coins", 50), Content("a", "coins", 70)};
    offer->Sale = sale;
    card->Populate(Data(offer), &seconds.service);
    const auto contents = Parts<ShopItemContentView>();
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0]->_itemTypeLabel->text, "Coins");
    EXPECT_EQ(contents[0]->_quantityView->_quantityLabel->text, "100");
    EXPECT_EQ(contents[0]->_quantityView->_extraAmountQuantityLabel->text, "50");
    EXPECT_EQ(contents[1]->_itemTypeLabel->text, "gems");  // no term: the type itself
    EXPECT_EQ(contents[1]->_quantityView->_extraAmountQuantityLabel->text, "");
}

TEST_F(ShopItemViewTest, ClickRaisesTheItemOnceHoweverOftenPopulated) {
    auto offer = Offer();
    // An empty name key gives the card a fixed placeholder as its name, checked at the end.
    offer->ItemProduct->DisplayNameKey = "";
    auto data = Data(offer);
    card->Populate(data, &seconds.service);
    // Each Populate sets up the buy button, so a handler left over from the first call would raise
    // the event twice for one click.
    card->Populate(data, &seconds.service);
    int clicks = 0;
    // The handler receives the item the card was populated with, and the counter shows how often
    // it was raised.
    card->ClickedItem.Add([&](const bfn::liveops::ShopItem& item) {
        EXPECT_EQ(item.CatalogProductId, 7u);
        ++clicks;
    });
    card->_buyButton->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(card->_nameLabel->text, "#MISSING KEY#");
}

}  // namespace
}  // namespace lexiburst
