/*
 * Asks once whether the bundle is for sale and sets price text, tick and button from that one
 * answer, so they cannot disagree. It runs on each enable, and ShopItemUI runs it again in Setup
 * and after a tap's callback.
 */
#include "leaderboards_shop/shop/no_ads/no_ads_bundle_shop_purchased_ctrl.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "leaderboards_shop/shop/game/get_no_ads_bundle_popup_available_qry.h"
#include "sdk/engagement/pavilion/ui/button.h"

namespace lexiburst {

void NoAdsBundleShopPurchasedCtrl::OnEnable() { RefreshPurchasedState(); }

void NoAdsBundleShopPurchasedCtrl::RefreshPurchasedState() {
    const bool forSale = GetNoAdsBundlePopupAvailableQry::Execute(false);
    if (purchaseButtonText) purchaseButtonText->SetActive(forSale);
    if (purchasedTick) purchasedTick->SetActive(!forSale);
    // At once: an owned bundle's button never plays its way to dead.
    if (purchaseButton) purchaseButton->SetInteractive(forSale, !forSale);
    if (!forSale) engine::Log::Info("[NoAdsBundleShopPurchasedCtrl] Owned: the tick shows");
}

}  // namespace lexiburst
