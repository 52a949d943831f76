#include "leaderboards_shop/shop/no_ads/no_ads_ui_panel.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/start_up/game_state.h"
#include "host_bridge/ads/ads_enabled_qry.h"
#include "leaderboards_shop/shop/game/shop_ctrl.h"
#include "meta/main_menu/main_menu_events.h"

namespace lexiburst {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

NoAdsUIPanel::NoAdsUIPanel() {
    panelShowType = UIPanelShowType::Modal;
    hideOnBackPressed = true;
    // -1 is the unforced value: the panel sorts by its place in the stack and
    // so draws over the screen that opened it; forced, it would sit behind
    // every canvas of the scene.
    overrideSortOrder = false;
    forcedSortOrder = -1;
}

void NoAdsUIPanel::OnInitialise() {
    if (purchaseButton) {
        engine::Ref<NoAdsUIPanel> self(this);
        purchaseButton->onClick.Add([self] {
            if (self) self->Purchase();
        });
    }
}

// The caller's action waits for the hide; the manager's own push steps
// still run when the panel has shown.
void NoAdsUIPanel::Push(std::shared_ptr<PanelData> data, Callback onPushComplete) {
    onComplete = std::move(onPushComplete);
    _pushing = true;
    UIPanelCtrl::Push(std::move(data), {});
    _pushing = false;
}

void NoAdsUIPanel::Show(std::shared_ptr<PanelData> data, Callback onShowComplete) {
    if (!_pushing) onComplete = std::exchange(onShowComplete, nullptr);
    UIPanelCtrl::Show(std::move(data), std::move(onShowComplete));
    Configure();
}

void NoAdsUIPanel::Configure() {
    _purchasing = false;
    const auto data = PanelDataAs<NoAdsUIPanelData>();
    if (!data) {
        engine::Log::Error(MissingDataLogLine);
        if (auto action = std::exchange(onComplete, nullptr)) action();
        PopPanel();
        return;
    }
    if (purchaseButtonText) {
        purchaseButtonText->text = data->purchasePrice;
        purchaseButtonText->sceneObject()->SetActive(true);
    }
    SetShown(purchaseOverlay, false);
    SetShown(purchaseButtonBoughtTick, false);
    SetShown(purchaseButtonLoadingSpinner, false);
    if (purchaseButton) purchaseButton->interactable = true;
}

void NoAdsUIPanel::Purchase() {
    const auto data = PanelDataAs<NoAdsUIPanelData>();
    if (_purchasing || !data || !data->noAdsBundleShopItem) return;
    _purchasing = true;
    if (purchaseButton) purchaseButton->interactable = false;
    if (purchaseButtonText) purchaseButtonText->sceneObject()->SetActive(false);
    SetShown(purchaseButtonLoadingSpinner, true);
    SetShown(purchaseOverlay, true);
    const auto item = *data->noAdsBundleShopItem;
    engine::Ref<NoAdsUIPanel> self(this);
    if (ShopCtrl* shop = ShopCtrl::Instance()) shop->PurchaseItem(item);
    if (!self) return;
    // The store grants before the purchase returns: the bundle is owned now
    // or the purchase came to nothing.
    _purchasing = false;
    SetShown(purchaseButtonLoadingSpinner, false);
    SetShown(purchaseOverlay, false);
    if (!AdsEnabledQry::Execute()) {
        ShowBought();
        return;
    }
    if (purchaseButtonText) purchaseButtonText->sceneObject()->SetActive(true);
    if (purchaseButton) purchaseButton->interactable = true;
}

void NoAdsUIPanel::ShowBought() {
    SetShown(purchaseButtonBoughtTick, true);
    if (purchaseButtonText) purchaseButtonText->sceneObject()->SetActive(false);
    if (purchaseButton) purchaseButton->interactable = false;
    engine::Log::Info("[NoAdsUIPanel] Bundle owned");
}

void NoAdsUIPanel::Hide(Callback onHideComplete) {
    UIPanelCtrl::Hide(std::move(onHideComplete));
    engine::Log::Info(std::string("[NoAdsUIPanel] Hiding time - action ") + (onComplete ? "False" : "True"));
    if (auto action = std::exchange(onComplete, nullptr)) action();
    if (GameState::GetGameMode() == GameMode::None) MainMenuEvents::ChaptersOpened.Raise();
}

}  // namespace lexiburst
