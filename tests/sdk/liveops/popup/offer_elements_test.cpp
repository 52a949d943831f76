/*
 * Builds an offer element with its parts, populates it with offers read from JSON, and checks what
 * the parts show and how a press becomes a purchase. The fixture keeps raw pointers to the parts
 * for the checks, while the element reaches them through its own list of references. The test
 * delegate supplies store products and holds each purchase open until the test answers it. Frames
 * are stepped where the element has to react to a later change, such as a video becoming ready or
 * a purchase being answered. The last test reads such an element from a template in a bundle.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/asset_bundle.h"
#include "engine/resources/bundle_file.h"
#include "engine/ui/button.h"
#include "engine/ui/text_layout.h"
#include "sdk/liveops/popup/offer_elements.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"
#include "tests/sdk/liveops/popup/offer_elements_test_kit.h"

namespace {

using namespace bfn::liveops;
using engine::Json;
using engine::LogLevel;
using liveops_test::AddLabelled;
using liveops_test::Shown;

// Every press the elements report, as "name type".
class RecordingInteractivity final : public ILayoutInteractivity {
public:
    void Interact(const std::string& name, ElementTypeManifest type) override { calls.push_back(name + " " + ToString(type)); }
    std::vector<std::string> calls;
};

// The value comes in as text and is parsed as JSON, so the test does not itself push the price
// through a double literal.
Json Price(const char* id, const char* value) { return Json{{"store_product_id", id}, {"value", engine::ParseJson(value)}}; }
Json Contents(std::vector<int> quantities) {
    Json contents = Json::array();
    for (int q : quantities) contents.push_back(Json{{"item_type", "coins"}, {"quantity", q}});
    return Json{{"content", contents}};
}

class OfferElementsTest : public liveops_test::LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Build();
    }

    // A fresh template: the element and one of each part, the last slot empty.
    void Build() {
        // Every call replaces all the pointers below, so after a rebuild the checks look at the
        // new template and not at the one before.
        root = engine::SceneObject::Create("Offer");
        element = root->AddComponent<LiveOpsOfferContainerPopupComponent>();
        element->internalName = "offer";
        // One wiring serves both price parts, since the label field belongs to their common base.
        const auto priceLabel = [](BasePriceOfferContainerComponent& part, engine::Text* label) { part.priceText = engine::Ref<engine::Text>(label); };
        badge = AddLabelled<BadgeOfferContainerComponent>(*root, "badge", [](BadgeOfferContainerComponent& part, engine::Text* label) {
            part.percentText = engine::Ref<engine::Text>(label);
        });
        price = AddLabelled<PriceOfferContainerComponent>(*root, "price", priceLabel);
        previousPrice = AddLabelled<PreviousPriceOfferContainerComponent>(*root, "previous", priceLabel);
        // Three slots for the rewards and two for the previous ones. The expected texts in the
        // sale table depend on these numbers.
        rewards = Rewards<RewardOfferContainerComponent>("rewards", 3);
        previousRewards = Rewards<PreviousRewardOfferContainerComponent>("previous-rewards", 2);
        engine::SceneObject* buttonObject = engine::SceneObject::Create("buy", root);
        button = buttonObject->AddComponent<engine::Button>();
        buttonPart = buttonObject->AddComponent<ButtonOfferContainerComponent>();
        // The empty reference at the end makes the element meet a slot with no part in it, which
        // it must not follow.
        element->offerContainerComponents = {engine::Ref<BaseOfferContainerComponent>(badge), engine::Ref<BaseOfferContainerComponent>(price),
                                             engine::Ref<BaseOfferContainerComponent>(previousPrice), engine::Ref<BaseOfferContainerComponent>(rewards),
                                             engine::Ref<BaseOfferContainerComponent>(previousRewards),
                                             engine::Ref<BaseOfferContainerComponent>(buttonPart), engine::Ref<BaseOfferContainerComponent>()};
    }

    template <typename T>
    T* Rewards(const std::string& name, int items) {
        engine::SceneObject* object = engine::SceneObject::Create(name, root);
        T* part = object->AddComponent<T>();
        for (int i = 0; i < items; ++i) {
            // AddLabelled starts each label as the word template and the object's name, so the
            // second slot of rewards reads "template rewards1". A slot that still shows this was
            // not written by the offer.
            auto* item = AddLabelled<RewardsItemComponent>(*object, name + std::to_string(i), [](RewardsItemComponent& it, engine::Text* label) {
                it.rewardText = engine::Ref<engine::Text>(label);
            });
            part->rewardsItemComponents.emplace_back(item);
        }
        return part;
    }

    void Populate(const Json& offer) {
        // The layout has the same name as the element's internalName. Name and type together are
        // what a reported press is expected to show: "offer offer_container".
        element->Populate(std::make_shared<ElementLayout<OfferContainerLayoutValue>>("offer_container", "offer",
                                                                                     liveops_test::ReadOffer<OfferContainerLayoutValue>(offer)),
                          interactivity, shop, nullptr, loggerFactory);
    }

    static std::vector<std::string> Texts(const BaseRewardOfferContainerComponent& part) {
        std::vector<std::string> texts;
        // Reads every slot whether or not it is shown, so unfilled slots appear in the result with
        // their template text.
        for (const auto& item : part.rewardsItemComponents) texts.push_back(item.Get()->RewardText()->text);
        return texts;
    }

    engine::SceneObject* root = nullptr;
    LiveOpsOfferContainerPopupComponent* element = nullptr;
    BadgeOfferContainerComponent* badge = nullptr;
    PriceOfferContainerComponent* price = nullptr;
    PreviousPriceOfferContainerComponent* previousPrice = nullptr;
    RewardOfferContainerComponent* rewards = nullptr;
    PreviousRewardOfferContainerComponent* previousRewards = nullptr;
    engine::Button* button = nullptr;
    ButtonOfferContainerComponent* buttonPart = nullptr;
    std::shared_ptr<liveops_test::ShopDelegate> shop = std::make_shared<liveops_test::ShopDelegate>();
    std::shared_ptr<RecordingInteractivity> interactivity = std::make_shared<RecordingInteractivity>();
};

TEST_F(OfferElementsTest, PricesBadgesAndRewardsFollowTheSale) {
    // The delegate knows no store products in this test, so the price texts are built from the
    // offer's own values, as in USD 3.99.
    const Json full = Price("full", "3.99");
    // With more value, percents is the whole amount and not the increase: 150 gives a badge of 150
    // - 100 = 50% and quantities times 1.5. So 1000 becomes 1,500, 5 becomes 7.5 and shows as 8,
    // and 3 becomes 4.5 and shows as 4: halves go to the even neighbour.
    const struct {
        const char* name;
        Json offer;
        const char* price;  // nullptr: hidden
        // Expected only with a price cut, where the regular 3.99 stands beside the reduced 1.99. A
        // more value sale leaves the price as it is.
        const char* previousPrice;
        const char* badge;
        // Text of all three slots, filled from the first on. A single content leaves two slots
        // with their template text; of the four contents 2, 3, 4, 5 the last has no slot and is
        // dropped.
        std::vector<std::string> rewards;
        // The quantities before the sale raised them. Contents of 5, 3 and 1000 give only 5 and 3,
        // as there are two slots.
        std::vector<std::string> previousRewards;  // empty: hidden
    } cases[] = {
        {"price cut",
         {{"price_type", "store_product"}, {"price", full}, {"sale", {{"sale_type", "price_cut"}, {"price", Price("cut", "1.99")}}},
          {"product", Contents({1000})}},
         "USD 1.99", "USD 3.99", nullptr, {"1,000", "template rewards1", "template rewards2"}, {}},
        {"no sale",
         {{"price_type", "store_product"}, {"price", Price("plain", "0.99")}, {"product", Contents({2, 3, 4, 5})}},
         "USD 0.99", nullptr, nullptr, {"2", "3", "4"}, {}},
        {"more value 150",
         {{"price_type", "store_product"}, {"price", full}, {"sale", {{"sale_type", "more_value"}, {"percents", 150}}},
          {"product", Contents({5, 3, 1000})}},
         "USD 3.99", nullptr, "50%", {"8", "4", "1,500"}, {"5", "3"}},
        {"more value 200, two contents",
         {{"price_type", "store_product"}, {"price", full}, {"sale", {{"sale_type", "more_value"}, {"percents", 200}}},
          {"product", Contents({5, 3})}},
         "USD 3.99", nullptr, "100%", {"10", "6", "template rewards2"}, {"5", "3"}},
        {"ad priced", {{"price_type", "ads"}, {"price", full}}, nullptr, nullptr, nullptr, {"template rewards0", "template rewards1", "template rewards2"}, {}},
    };
    for (const auto& c : cases) {
        // Each case needs its own template: a slot that an offer does not fill keeps its text, so
        // a reused one could show the amounts of the case before.
        Build();
        Populate(c.offer);
        // The ad-priced offer carries a price of 3.99 too, yet its price part has to be hidden.
        EXPECT_EQ(Shown(*price), c.price != nullptr) << c.name;
        if (c.price) {
            EXPECT_EQ(price->PriceText()->text, c.price) << c.name;
        }
        EXPECT_EQ(Shown(*previousPrice), c.previousPrice != nullptr) << c.name;
        if (c.previousPrice) {
            EXPECT_EQ(previousPrice->PriceText()->text, c.previousPrice) << c.name;
        }
        EXPECT_EQ(Shown(*badge), c.badge != nullptr) << c.name;
        if (c.badge) {
            EXPECT_EQ(badge->PercentText()->text, c.badge) << c.name;
        }
        EXPECT_EQ(Texts(*rewards), c.rewards) << c.name;
        EXPECT_EQ(Shown(*previousRewards), !c.previousRewards.empty()) << c.name;
        if (!c.previousRewards.empty()) {
            EXPECT_EQ(Texts(*previousRewards), c.previousRewards) << c.name;
        }
    }
}

TEST_F(OfferElementsTest, TheStoresPriceShowsUnlessTheFontLacksOneOfItsCharacters) {
    // 9900 with two decimal places is 99.00. The store's text differs from the offer's own 1.19,
    // so the label tells which of the two was used.
    shop->Know("inr", "\u20B999.00", engine::Decimal(9900, 2), "INR");
    const Json offer = {{"price_type", "store_product"}, {"price", Price("inr", "1.19")}};
    Populate(offer);
    EXPECT_EQ(price->PriceText()->text, "\u20B999.00");

    // From here the font lacks just the rupee sign, so the label has to fall back to the currency
    // code and the amount.
    engine::TextMetrics::SetCharacterQuery([](char32_t character, const std::string&) { return character != U'\u20B9'; });
    Populate(offer);
    EXPECT_EQ(price->PriceText()->text, "INR 99.00");
    // The line names the missing character but quotes the replacement text, not the store's text
    // that contained it.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps] Missing characters \u20B9 in string INR 99.00"));
}

TEST_F(OfferElementsTest, AnAdPricedButtonFollowsTheRewardedVideoFrameByFrame) {
    Populate({{"price_type", "ads"}});
    // No frame has run yet: populating alone already disables the button while no video is ready.
    EXPECT_FALSE(button->interactable);
    shop->rewardedVideo = true;
    StepFrame();
    EXPECT_TRUE(button->interactable);
    shop->rewardedVideo = false;
    StepFrame();
    EXPECT_FALSE(button->interactable);

    // Other offers leave the button as the template made it.
    button->interactable = false;
    Populate({{"price_type", "store_product"}});
    // An element that still followed the video would now enable the button, so the false set by
    // hand shows that it does not.
    shop->rewardedVideo = true;
    StepFrame();
    EXPECT_FALSE(button->interactable);
}

TEST_F(OfferElementsTest, APressBuysOnceAndOnlyABoughtOfferIsReported) {
    Populate({{"price_type", "store_product"}, {"price", Price("p", "1.99")}});
    element->OnBuyOfferUI();
    element->OnBuyOfferUI();  // the first purchase is still pending
    ASSERT_EQ(shop->purchases.size(), 1u);
    // A refusal ends the pending purchase without a report. The press after it must start a new
    // purchase, or one declined payment would block the offer for good.
    shop->Answer(false);
    StepFrame();
    EXPECT_TRUE(interactivity->calls.empty());

    element->OnBuyOfferUI();
    ASSERT_EQ(shop->purchases.size(), 2u);
    // The delegate receives the offer that was populated, with its store product id intact.
    EXPECT_EQ(shop->purchases[1]->Price->StoreProductId, "p");
    shop->Answer(true);
    StepFrame();
    EXPECT_EQ(interactivity->calls, std::vector<std::string>{"offer offer_container"});
}

TEST_F(OfferElementsTest, ATemplateListsAnElementsPartsByObjectAndRefusesOneOutsideIt) {
    // Comes before the bundle is read, because the template names its components by type text.
    LiveOpsPopupComponent::RegisterBundleType();
    // Makes a bundle with one template whose parts list holds Badge and the given name. Buy is a
    // child of the template; Nowhere is not.
    const auto make = [](const char* listed) {
        const Json tree = {
            {"name", "offer"},
            {"components", Json::array({Json{{"type", "LiveOpsOfferContainerPopupComponent"},
                                             {"fields", {{"internal_name", "offer"}}},
                                             {"references", {{"parts", Json::array({"Badge", listed})}}}}})},
            {"children", Json::array({Json{{"name", "Badge"}, {"components", Json::array({Json{{"type", "BadgeOfferContainerComponent"}}})}},
                                      Json{{"name", "Buy"},
                                           {"components", Json::array({Json{{"type", "PriceOfferContainerComponent"}},
                                                                       Json{{"type", "ButtonOfferContainerComponent"}}})}}})}};
        return engine::WriteBundleFile("offers", {{engine::BundleEntryKind::Template, "offer", engine::DumpJson(tree)}});
    };
    const auto bundle = engine::ReadBundleFile(make("Buy"), "offers");
    const auto load = bundle->LoadAssetAsync("offer");
    StepFrame();
    ASSERT_NE(load->loadedObject(), nullptr);
    const auto* offer = load->loadedObject()->GetComponent<LiveOpsOfferContainerPopupComponent>();
    ASSERT_NE(offer, nullptr);
    // Two listed names give three parts, because a name stands for every part on that object. Buy
    // carries a price part and a button part, and they follow in the order of its components.
    ASSERT_EQ(offer->OfferContainerComponents().size(), 3u);
    EXPECT_NE(dynamic_cast<BadgeOfferContainerComponent*>(offer->OfferContainerComponents()[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<PriceOfferContainerComponent*>(offer->OfferContainerComponents()[1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<ButtonOfferContainerComponent*>(offer->OfferContainerComponents()[2].Get()), nullptr);
    // The unknown name is refused while the bundle is read, before any asset is loaded from it.
    EXPECT_THROW(engine::ReadBundleFile(make("Nowhere"), "offers"), engine::BundleFormatError);
}

}  // namespace
