/*
 * Follows a sequential offer group through purchases: a creative with three offers is shown, the
 * current one is bought, and the next must take its place. The tests look at three results
 * together: the position and offer on display, the group trigger in the journal, and the position
 * stored for the creative's instance. Show must come before Buy, since it populates the element
 * and connects it to the shop and the interactivity.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "sdk/liveops/creatives/creative_model.h"
#include "sdk/liveops/popup/sequential_offer_elements.h"
#include "tests/sdk/liveops/creatives/creatives_test_fixture.h"
#include "tests/sdk/liveops/popup/offer_elements_test_kit.h"

namespace {

using namespace bfn::liveops;
using engine::Json;

class SequentialOfferElementsTest : public liveops_test::CreativesTest {
protected:
    // Wires by hand the references between the parts. The element and its display share the root;
    // the purchasable container and the offer part share a child object, and that single child
    // shows whichever offer is current.
    void SetUp() override {
        CreativesTest::SetUp();
        engine::SceneObject* root = engine::SceneObject::Create("Sequence");
        element = root->AddComponent<SequentialOffersComponent>();
        element->internalName = "seq";
        display = root->AddComponent<CurrentSequentialOffersDisplay>();
        element->sequentialOffersDisplay = engine::Ref<BaseSequentialOffersDisplay>(display);
        engine::SceneObject* offerObject = engine::SceneObject::Create("Offer", root);
        container = offerObject->AddComponent<LiveOpsOfferContainerPopupComponent>();
        offer = offerObject->AddComponent<SequentialOfferComponent>();
        offer->liveOpsOfferContainerPopupComponent = engine::Ref<LiveOpsOfferContainerPopupComponent>(container);
        display->offerComponent = engine::Ref<BaseSequentialOfferComponent>(offer);
    }

    // A creative whose group sells a paid, a free and a paid offer.
    void Show(std::uint32_t position) {
        Json paid = {{"price_type", "store_product"}, {"price", {{"store_product_id", "p"}, {"value", 1.99}}}};
        // The first and the last offer are identical, so it is the reported index that tells them
        // apart.
        Json products = Json::array({paid, Json{{"price_type", "free"}}, paid});
        model = CreativeModel::Read(Json{
            {"id", 30},
            {"instance_id", "inst-3"},
            {"layout", Json::array({Json{{"type", "offer_container_group"},
                                         {"internal_name", "seq"},
                                         {"value", {{"current_position", position}, {"products", products}}}}})}});
        // Creates the stored entry before any purchase moves it. The entry counts separately from
        // the current_position in the layout.
        positions->GetOrCreatePosition("inst-3");
        element->Populate((*model->Layout)[0], fabric->CreateLayoutInteractivity(model), shop, nullptr, loggerFactory);
    }

    // One complete successful purchase: press, answer, then a frame, after which the tests expect
    // the sequence to have moved.
    void Buy() {
        container->OnBuyOfferUI();
        shop->Answer(true);
        StepFrame();
    }

    SequentialOffersComponent* element = nullptr;
    CurrentSequentialOffersDisplay* display = nullptr;
    LiveOpsOfferContainerPopupComponent* container = nullptr;
    SequentialOfferComponent* offer = nullptr;
    std::shared_ptr<CreativeModel> model;
    std::shared_ptr<liveops_test::ShopDelegate> shop = std::make_shared<liveops_test::ShopDelegate>();
};

TEST_F(SequentialOfferElementsTest, EachPurchaseIsReportedOnceAsTheGroupsAndTheNextOfferFollows) {
    Show(3);
    // The position keeps growing and is not wrapped; only the choice of offer wraps, here 3 % 3 =
    // 0.
    EXPECT_EQ(display->ShownPosition(), 3);
    EXPECT_EQ(offer->Offer(), display->Offers()[0]);  // 3 round a list of three

    Buy();
    ASSERT_EQ(journal->triggers.size(), 1u);
    // Position 3 in a list of three is index 3 % 3 = 0 in round 3 / 3 + 1 = 2, as iterations count
    // from one.
    EXPECT_EQ(journal->triggers[0]["arguments"],
              (Json{{"id", 30}, {"layout_internal_name", "seq"}, {"position", 3}, {"index", 0}, {"iteration", 2}}));
    EXPECT_EQ(display->ShownPosition(), 4);
    EXPECT_EQ(offer->Offer()->PriceType, PriceType::Free);

    // The free one tells the server nothing, but the sequence moves on.
    Buy();
    EXPECT_EQ(journal->triggers.size(), 1u);
    Buy();
    ASSERT_EQ(journal->triggers.size(), 2u);
    // The free purchase used position 4, so this report is for 5, which is index 5 % 3 = 2.
    EXPECT_EQ(journal->triggers[1]["arguments"]["position"], 5);
    EXPECT_EQ(journal->triggers[1]["arguments"]["index"], 2);
    // Started at 0 and moved once per purchase, the free one included. The display, which began at
    // 3, has its own count.
    EXPECT_EQ(positions->GetOrCreatePosition("inst-3"), 3u);
    // No trigger without a position means no separate report for the single offer beside the
    // group's.
    for (const auto& trigger : journal->triggers) EXPECT_TRUE(trigger["arguments"].contains("position"));
}

TEST_F(SequentialOfferElementsTest, ADeclinedPurchaseMovesNothing) {
    Show(0);
    container->OnBuyOfferUI();
    shop->Answer(false);
    StepFrame();
    EXPECT_TRUE(journal->triggers.empty());
    EXPECT_EQ(display->ShownPosition(), 0);
    EXPECT_EQ(positions->GetOrCreatePosition("inst-3"), 0u);
}

}  // namespace
