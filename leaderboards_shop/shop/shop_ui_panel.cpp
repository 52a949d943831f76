/*
 * Runs the shop screen: it opens the view, loads the catalogue and fills one card per non-empty
 * section. Showing it with shop data starts a load, which moves the panel from Loading to Loaded
 * or Error; SetState decides what is visible in each. Section cards are kept between loads and set
 * up again by position, and clicks on items go to ShopCtrl for purchase. Hiding runs the caller's
 * hide action, and destroying the panel clears the cards.
 */
#include "leaderboards_shop/shop/shop_ui_panel.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/ui/internet_connection_issue_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "host_bridge/ads/ads_config_data_model.h"
#include "leaderboards_shop/shop/game/get_no_ads_bundle_popup_available_qry.h"
#include "leaderboards_shop/shop/game/shop_constants.h"
#include "leaderboards_shop/shop/game/shop_ctrl.h"
#include "leaderboards_shop/shop/game/shop_section_ui.h"
#include "leaderboards_shop/shop/views/shop_view.h"

namespace lexiburst {
namespace {

// Scene references may be unset, so a missing object is skipped.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// True only when the config is there, on, and turns the bundle off.
bool NoAdsBundleDisabledByConfig() {
    // A missing level gives null for the levels below it, so one check covers them all. A broken
    // or disabled config is logged and leaves the bundle in the shop.
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    const auto* ads = settings ? settings->adsConfig.get() : nullptr;
    const auto* noAds = ads ? ads->noAdsConfig.get() : nullptr;
    if (!ads || !ads->enabled || !noAds || !noAds->enabled) {
        engine::Log::Error("[ShopUIPanel] -> Cant load no ads bundle config from GameSettings");
        return false;
    }
    return !noAds->enabledNoAdsBundle;
}

}  // namespace

// The back button closes this panel, and it is shown as a modal.
ShopUIPanel::ShopUIPanel() {
    panelShowType = UIPanelShowType::Modal;
    hideOnBackPressed = true;
    // -1 is the unforced value: the panel sorts by its place in the stack,
    // so it draws over the panels that opened it. Forced, it would sit
    // behind every canvas of the scene.
    overrideSortOrder = false;
    forcedSortOrder = -1;
}

ShopView* ShopUIPanel::GetShopView() {
    // Looked up on first use and kept; while the reference is empty, the next call looks again.
    // Callers must still handle null.
    if (!shopView) {
        shopView = sceneObject()->GetComponent<ShopView>();
        if (!shopView) engine::Log::Error("[ShopUIPanel] Cannot find shop view component!");
    }
    return shopView.Get();
}

// Null when either the container or its rect is missing; SetState then skips the rebuild.
engine::RectTransform* ShopUIPanel::GetSectionsContainerRectTransform() {
    engine::RectTransform* rect = sectionsContainer ? sectionsContainer->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) engine::Log::Error("[ShopUIPanel] Cannot find rect transform for sections container");
    return rect;
}

void ShopUIPanel::OnInitialise() {
    currentlySpawnedSections.clear();
    ShopView* view = GetShopView();
    if (!view) return;
    // Input stays off until LoadShopAsync has filled the sections and turns it on.
    view->SetInteractive(false);
    // The controller may not exist yet; LoadShopAsync sets up the view again if it finds no shop
    // controller.
    if (ShopCtrl* ctrl = ShopCtrl::Instance()) ctrl->SetupShowView(view);
    _itemClicked = view->ClickedItem.Add([this](const bfn::liveops::ShopItem& item) { OnItemClicked(item); });
    _closeClicked = view->ClickedClose.Add([this] { PopPanel(); });
    // The view's states can play only once it is initialised: before that
    // its opening fails and the screen stays closed, unseen.
    view->Initialize();
    view->OpenAsync().Forget();
}

void ShopUIPanel::Show(std::shared_ptr<PanelData> data, Callback onShowComplete) {
    SetState(static_cast<int>(ShopState::Loading));
    // Cast before the pointer is moved into the base call. Data of another type gives null here,
    // and then no catalogue is loaded and the close button is hidden.
    const auto shopData = std::dynamic_pointer_cast<ShopPanelData>(data);
    UIPanelCtrl::Show(std::move(data), std::move(onShowComplete));
    // Hidden, the view cannot play its opening (its state stays closed and
    // unseen): it opens again each time it shows.
    if (ShopView* view = GetShopView()) view->OpenAsync().Forget();
    if (shopData) {
        LoadShopAsync(true).Forget();
        SetupCloseButton(shopData->showCloseButton);
        // Kept until Hide, which runs it once.
        onShopHideCompleteAction = shopData->hideAction;
    } else {
        SetupCloseButton(false);
    }
}

void ShopUIPanel::SetupCloseButton(bool showCloseButton) {
    // The panel base already hands a click on it to OnExitPressed, which pops.
    if (engine::Button* button = closeButton.Get()) button->sceneObject()->SetActive(showCloseButton);
    SetShown(defaultBehindPanelInputBlocker, !showCloseButton);
    SetShown(gameplayBehindPanelInputBlocker, showCloseButton);
}

engine::Task<> ShopUIPanel::LoadShopAsync(bool freshLoad) {
    if (freshLoad) SetState(static_cast<int>(ShopState::Loading));
    // The panel may be destroyed while the catalogue loads. This reference then turns empty, so it
    // is checked after the wait before any member is used.
    engine::Ref<ShopUIPanel> self = this;
    std::string error;
    bool failed = false;
    bfn::liveops::ShopResult result;
    try {
        ShopCtrl* ctrl = ShopCtrl::Instance();
        // Without a controller the result stays empty and ends in the Error state below.
        if (ctrl) {
            if (!ctrl->GetShopController()) ctrl->SetupShowView(GetShopView());
            result = co_await ctrl->GetCatalog();
        }
    } catch (const std::exception& e) {
        // The failure is just recorded here, since the panel must first be found alive before its
        // state is changed.
        failed = true;
        error = e.what();
    }
    if (!self) co_return;
    if (failed) {
        engine::Log::Error("[ShopUIPanel] Failed to load catalog: " + error);
        SetState(static_cast<int>(ShopState::Error));
        co_return;
    }
    // A catalogue without sections counts as a failure, so the player sees the error rather than a
    // blank shop.
    if (!result.Shop || result.Shop->Sections.empty()) {
        engine::Log::Error("[ShopUIPanel] Failed to load catalog");
        SetState(static_cast<int>(ShopState::Error));
        co_return;
    }
    // Filled before the state changes, because Loaded rebuilds the layout and has to measure the
    // new cards. Input comes last.
    FillSections(result.Shop->Sections);
    SetState(static_cast<int>(ShopState::Loaded));
    if (ShopView* view = GetShopView()) view->SetInteractive(true);
    engine::Log::Info(LoadedLogLine);
}

void ShopUIPanel::SetState(int state) {
    switch (state) {
        case static_cast<int>(ShopState::Loading):
            SetShown(sectionsContainer, false);
            SetShown(errorLoadingStoreContainer, false);
            SetShown(loadingSpinner, true);
            break;
        case static_cast<int>(ShopState::Loaded):
            SetShown(sectionsContainer, true);
            SetShown(errorLoadingStoreContainer, false);
            SetShown(loadingSpinner, false);
            // Comes after the container is shown, so the layout is worked out at once for the
            // visible cards rather than left for later.
            engine::Canvas::ForceUpdateCanvases();
            if (engine::RectTransform* rect = GetSectionsContainerRectTransform()) {
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
            }
            break;
        case static_cast<int>(ShopState::Error):
            SetShown(sectionsContainer, true);
            SetShown(errorLoadingStoreContainer, true);
            SetShown(loadingSpinner, false);
            break;
        default:
            // Thrown before the current state is stored, so a bad value leaves that as it was.
            throw std::out_of_range("ShopState " + std::to_string(state));
    }
    currentShopState = static_cast<ShopState>(state);
}

void ShopUIPanel::FillSections(const nlohmann::ordered_map<std::string, bfn::liveops::ShopSection>& source) {
    // A copy: the catalogue the shop controller keeps stays whole for the
    // item lookups and every later show.
    auto sections = source;
    // The config is read only when the query says the bundle is available, so its error is not
    // logged otherwise. The item is removed before the cards are made, so a section that held
    // nothing else counts as empty below.
    if (!GetNoAdsBundlePopupAvailableQry::Execute(false) || NoAdsBundleDisabledByConfig()) {
        for (auto& [title, section] : sections) {
            auto& items = section.Items;
            const auto it = std::find_if(items.begin(), items.end(), [](const bfn::liveops::ShopItem& item) {
                return item.ShopOffer && item.ShopOffer->ProductId == ShopConstants::NoAdsBundleNumber;
            });
            if (it != items.end()) {
                items.erase(it);
                // Stops at the first match: the item iterator is invalid after the erase, and one
                // bundle is expected.
                break;
            }
        }
    }
    ShopCtrl* ctrl = ShopCtrl::Instance();
    bfn::ITickableService* tick = ctrl ? ctrl->TickableService() : nullptr;
    auto onClick = [this](const bfn::liveops::ShopItem& item) { OnItemClicked(item); };
    std::vector<std::size_t> collected;
    std::size_t i = 0;
    for (const auto& [title, section] : sections) {
        // Cards match sections by position, not by title. A card may be null because there are
        // fewer cards than sections or because its object is gone.
        ShopSectionUI* card = i < currentlySpawnedSections.size() ? currentlySpawnedSections[i].Get() : nullptr;
        if (!section.Items.empty()) {
            // Taken before the card is made, so the card can tell a first setup from a reuse.
            const bool brandNew = card == nullptr;
            if (!card && sectionPrefab) {
                card = sectionPrefab(sectionsContainer.Get());
                if (card) {
                    // A dead slot is refilled in place, which keeps the cards after it at their
                    // positions; otherwise the card goes at the end.
                    if (i < currentlySpawnedSections.size()) {
                        currentlySpawnedSections[i] = card;
                    } else {
                        currentlySpawnedSections.push_back(card);
                    }
                }
            }
            if (card) card->SetupSection(title, section.Items, tick, onClick, brandNew);
        } else if (i < currentlySpawnedSections.size()) {
            // Noted for later, since erasing now would shift the positions the loop still uses.
            collected.push_back(i);
        }
        ++i;
    }
    // Removed from the back so the remaining positions stay right: with 0 and 2 collected, 2 goes
    // first and 0 still names the same card.
    for (auto it = collected.rbegin(); it != collected.rend(); ++it) {
        if (ShopSectionUI* card = currentlySpawnedSections[*it].Get()) {
            card->ClearShopItems();
            engine::Destroy(card->sceneObject());
        }
        currentlySpawnedSections.erase(currentlySpawnedSections.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

void ShopUIPanel::OnItemClicked(const bfn::liveops::ShopItem& item) {
    // Logs 0 as the product when the item has no offer.
    engine::Log::Info("Clicked item: Catalog Product ID " + std::to_string(item.CatalogProductId) + ", Product ID: " +
                      std::to_string(item.ShopOffer ? item.ShopOffer->ProductId : 0) + ".");
    if (ShopCtrl* ctrl = ShopCtrl::Instance()) ctrl->PurchaseItem(item);
}

void ShopUIPanel::Hide(Callback onHideComplete) {
    UIPanelCtrl::Hide(std::move(onHideComplete));
    // Emptied before it is called, so a second Hide, even one started by the action itself, does
    // not run it again.
    if (auto action = std::exchange(onShopHideCompleteAction, nullptr)) action();
    if (UIManager* ui = UIManager::Instance()) {
        // The connection popup is closed along with the shop, so it does not stay up after it.
        if (auto* popup = ui->GetPanel<InternetConnectionIssuePopupUIPanel>(); popup && popup->PanelShowing()) {
            ui->PopPanel<InternetConnectionIssuePopupUIPanel>();
        }
    }
}

void ShopUIPanel::OnExitPressed() { PopPanel(); }

void ShopUIPanel::ClearSections() {
    for (auto& section : currentlySpawnedSections) {
        // A card whose object is already gone is skipped. The items are cleared before the object
        // that holds them is destroyed.
        if (ShopSectionUI* card = section.Get()) {
            card->ClearShopItems();
            engine::Destroy(card->sceneObject());
        }
    }
    currentlySpawnedSections.clear();
}

void ShopUIPanel::OnDestroy() {
    ClearSections();
}

}  // namespace lexiburst
