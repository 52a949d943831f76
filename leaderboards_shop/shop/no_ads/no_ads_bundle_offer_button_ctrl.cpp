/*
 * Shows or hides the menu's offer button and opens the no-ads offer when it is tapped. Visibility
 * is worked out in Awake and again on each ChaptersOpened event, which NoAdsUIPanel also raises as
 * it hides outside a game. A tap either starts the offer command or, without a connection, puts up
 * a popup whose retry starts that same command.
 */
#include "leaderboards_shop/shop/no_ads/no_ads_bundle_offer_button_ctrl.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/net/network_reachability.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/settings/stored_settings_service.h"
#include "foundation/ui/internet_connection_issue_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "host_bridge/ads/ad_placement_ids.h"
#include "leaderboards_shop/shop/game/get_no_ads_bundle_popup_available_qry.h"
#include "leaderboards_shop/shop/no_ads/open_no_ads_bundle_popup_offer_cmd.h"
#include "meta/main_menu/main_menu_events.h"

namespace lexiburst {
namespace {

const char* ReachabilityName(engine::NetworkReachability reachability) {
    switch (reachability) {
        case engine::NetworkReachability::NotReachable: return "NotReachable";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}

}  // namespace

void NoAdsBundleOfferButtonCtrl::Awake() {
    // Held from Awake to OnDestroy, so the event still arrives while the button is hidden and can
    // bring it back.
    _chaptersOpened = MainMenuEvents::ChaptersOpened.Add([this] { RefreshShowButton(); });
    RefreshShowButton();
}

void NoAdsBundleOfferButtonCtrl::OnEnable() {
    if (button) subscriptions() += button->onClick.Add([this] { OnClick(); });
}

void NoAdsBundleOfferButtonCtrl::OnDestroy() { _chaptersOpened.Reset(); }

void NoAdsBundleOfferButtonCtrl::RefreshShowButton() {
    // Both must hold. For the interstitial only the key's presence counts, not its stored value.
    const bool show = GetNoAdsBundlePopupAvailableQry::Execute(false) &&
                      StoredSettingsService::HasKey(AdsConstants::HasShownInterstitialAdEverKey);
    if (button) button->sceneObject()->SetActive(show);
}

void NoAdsBundleOfferButtonCtrl::OnClick() {
    const engine::NetworkReachability reachability = engine::PlatformReachability::Read();
    if (reachability != engine::NetworkReachability::NotReachable) {
        // Passing true marks the offer as opened from the lobby: it is left out of the daily
        // count, and a failure can offer a retry. No action is passed, as nothing here waits for
        // the offer to close.
        OpenNoAdsBundlePopupOfferCmd::BuildPanelDataAndPush(true, nullptr).Forget();
        return;
    }
    engine::Log::Warning(std::string("[NoAdsBundleOfferButtonCtrl - Lobby] Internet connection dropped - internet reachability: ") +
                         ReachabilityName(reachability));
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    auto data = std::make_shared<InternetConnectionIssuePopupPanelData>();
    // Captures nothing, so it still works if this button is gone when the player answers.
    data->RetryCallback.Add([] { OpenNoAdsBundlePopupOfferCmd::BuildPanelDataAndPush(true, nullptr).Forget(); });
    ui->PushPanel<InternetConnectionIssuePopupUIPanel>(std::move(data));
}

}  // namespace lexiburst
