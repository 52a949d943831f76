/*
 * Builds the no-ads offer panel, its menu button and the shop's no-ads card on a bare canvas, then
 * checks that the builders connected the parts and that the parts follow stored state. The button
 * depends on a stored setting and the card on whether the bundle has been collected, so these
 * tests look at the state before and after the change.
 */
#include "app/no_ads_offer_builder.h"

#include <memory>

#include <gtest/gtest.h>

#include "app/shop_panel_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/settings/stored_settings_service.h"
#include "host_bridge/ads/ad_placement_ids.h"
#include "leaderboards_shop/shop/game/get_iap_rewards_qry.h"
#include "leaderboards_shop/shop/game/shop_item_ui.h"
#include "leaderboards_shop/shop/game/shop_section_ui.h"
#include "leaderboards_shop/shop/no_ads/no_ads_bundle_shop_purchased_ctrl.h"
#include "leaderboards_shop/shop/no_ads/no_ads_ui_panel.h"
#include "leaderboards_shop/shop/shop_ui_panel.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "tests/leaderboards_shop/shop/no_ads_test_kit.h"
#include "tests/leaderboards_shop/shop/shop_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst::app {
namespace {

class NoAdsBuildersTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The no-ads configuration is in force before any builder runs in a test body.
        shop_test::UseNoAdsConfig();
        canvas = engine::CreateUIObject("Panels");
        canvas->AddComponent<engine::Canvas>();
    }
    engine::SceneObject* canvas = nullptr;
};

TEST_F(NoAdsBuildersTest, TheOfferPanelHasEveryPartItDrives) {
    BuildNoAdsOfferPanel(*canvas);
    auto* panel = canvas->GetComponentInChildren<NoAdsUIPanel>(true);
    ASSERT_NE(panel, nullptr);
    // The panel reaches its parts through these references, which the builder has to fill; a part
    // that was built but not connected shows up here as null.
    EXPECT_NE(panel->purchaseButton.Get(), nullptr);
    EXPECT_NE(panel->purchaseButtonText.Get(), nullptr);
    EXPECT_NE(panel->purchaseButtonLoadingSpinner.Get(), nullptr);
    EXPECT_NE(panel->purchaseOverlay.Get(), nullptr);
    EXPECT_NE(panel->purchaseButtonBoughtTick.Get(), nullptr);
    EXPECT_NE(panel->closeButton.Get(), nullptr);
}

TEST_F(NoAdsBuildersTest, TheMenuButtonWaitsForAShownInterstitial) {
    // The order matters: the stored flag stays set once written, so the round without it has to
    // come first.
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen ? "seen" : "never seen");
        if (seen) StoredSettingsService::SetInt(AdsConstants::HasShownInterstitialAdEverKey, 1);
        // A fresh tab each round, so the path lookup below starts from this round's parent and
        // cannot return the button built in the round before.
        engine::SceneObject* tab = engine::CreateUIObject("PathContent", canvas);
        BuildNoAdsOfferButton(*tab);
        // The lookup finds the button in the first round too, although it is inactive then; a null
        // here means it was not built at all.
        engine::SceneObject* button = tab->Find("NoAdsOffer/NoAdsOfferButton");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->activeSelf(), seen);
    }
}

TEST_F(NoAdsBuildersTest, TheShopsNoAdsCardTurnsToItsTickOnceOwned) {
    ShopUIPanel* panel = ShopPanelBuilder::Build(*canvas, {});
    // The catalog has one section with one item, which is why index 0 is used twice below to reach
    // the card.
    panel->FillSections(shop_test::Catalog({{"no_ads", {shop_test::Item(4)}}})->Sections);
    ShopItemUI* card = panel->CurrentlySpawnedSections().at(0)->SpawnedShopItems().at(0).Get();
    NoAdsBundleShopPurchasedCtrl* owned = card->noAdsBundleCtrl.Get();
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(owned->purchaseButton.Get(), nullptr);
    EXPECT_FALSE(owned->purchasedTick->activeSelf());
    EXPECT_TRUE(owned->purchaseButtonText->activeSelf());
    EXPECT_TRUE(owned->purchaseButton->IsInteractive());

    // Ownership is recorded first and the card is clicked after it, so the click meets a bundle
    // that is already owned. The tick, the button's text and its interactivity must then all be
    // the reverse of what was checked above.
    GetIAPRewardsQry::CollectNoAdsBundleReward();
    card->OnItemClicked(*card->CurrentItem());
    EXPECT_TRUE(owned->purchasedTick->activeSelf());
    EXPECT_FALSE(owned->purchaseButtonText->activeSelf());
    EXPECT_FALSE(owned->purchaseButton->IsInteractive());
}

}  // namespace
}  // namespace lexiburst::app
