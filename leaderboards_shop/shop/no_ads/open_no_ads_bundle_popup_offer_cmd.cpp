/*
 * Gathers what the no-ads offer needs and pushes its panel, or answers the caller when that fails.
 * BuildPanelDataAndPush waits for the product, then the item, and works out the price; each
 * failure along the way ends in Fail. The caller's action goes either to the panel or to Fail, not
 * to both. Showings from outside the lobby are recorded by SetSavedData as a count and a
 * last-shown time in the stored settings.
 */
#include "leaderboards_shop/shop/no_ads/open_no_ads_bundle_popup_offer_cmd.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/text/date_time.h"
#include "engine/text/date_time_format.h"
#include "foundation/settings/stored_settings_service.h"
#include "foundation/ui/internet_connection_issue_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "leaderboards_shop/shop/controller/shop_controller.h"
#include "leaderboards_shop/shop/game/get_no_ads_bundle_popup_available_qry.h"
#include "leaderboards_shop/shop/game/shop_constants.h"
#include "leaderboards_shop/shop/game/shop_ctrl.h"
#include "leaderboards_shop/shop/no_ads/no_ads_ui_panel.h"

namespace lexiburst {
namespace {

constexpr const char* kTag = "[OpenNoAdsBundlePopupOfferCmd] ";

// Text that is missing or does not parse gives no date, which SetSavedData treats as not shown
// today.
std::optional<engine::DateTime> StoredLastShown() {
    const std::string text = StoredSettingsService::GetString(ShopConstants::LastShownKey);
    if (text.empty()) return std::nullopt;
    try {
        return engine::DateTimeFormat::ParseExact(text, GetNoAdsBundlePopupAvailableQry::LastShownFormat);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The bundle's price as a card would show it; the shop's own controller
// when the shop panel made one, else one over the same store.
std::string PriceOf(ShopCtrl& ctrl, const bfn::liveops::ShopItem& item) {
    if (const ShopController* controller = ctrl.GetShopController()) {
        return controller->CreateShopItemViewData(item, nullptr).LocalizedPriceString;
    }
    // Made for this one price and destroyed on return; the shop's own controller stays unset.
    const ShopController controller(nullptr, nullptr, ctrl.PurchasingManager(), ctrl.TickableService(), nullptr);
    return controller.CreateShopItemViewData(item, nullptr).LocalizedPriceString;
}

void Fail(bool fromLobby, std::function<void()> adCompleted) {
    engine::Log::Error(std::string(kTag) + "Failed show no ads bundle offer");
    // Outside the lobby there is no popup: the action runs at once, so whatever waits on it can go
    // on.
    if (!fromLobby) {
        if (adCompleted) adCompleted();
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->HasPanel<InternetConnectionIssuePopupUIPanel>()) {
        // Nothing can ask the player: the exit is the only answer.
        if (adCompleted) adCompleted();
        return;
    }
    auto data = std::make_shared<InternetConnectionIssuePopupPanelData>();
    data->RetryCallback.Add([] { OpenNoAdsBundlePopupOfferCmd::Execute(true, nullptr); });
    // The popup answers once, so the exit runs the action once.
    data->ExitCallback.Add([adCompleted = std::move(adCompleted)] {
        if (adCompleted) adCompleted();
    });
    ui->PushPanel<InternetConnectionIssuePopupUIPanel>(std::move(data));
}

}  // namespace

void OpenNoAdsBundlePopupOfferCmd::Execute(bool fromLobby, std::function<void()> adCompleted) {
    BuildPanelDataAndPush(fromLobby, std::move(adCompleted)).Forget();
}

// Both arguments are taken by value because they must outlive the waits below.
engine::Task<> OpenNoAdsBundlePopupOfferCmd::BuildPanelDataAndPush(bool fromLobby, std::function<void()> adCompleted) {
    auto data = std::make_shared<NoAdsUIPanelData>();
    data->isFromLobby = fromLobby;
    // Stays false until price and item are both in hand, so a throw or an empty answer needs no
    // handling of its own to count as failure.
    bool ok = false;
    std::string error;
    try {
        ShopCtrl* ctrl = ShopCtrl::Instance();
        if (!ctrl) throw std::runtime_error("no shop in the scene");
        const auto product = co_await ctrl->GetNoAdsBundleProduct();
        // An offer without a price cannot be shown, so an empty price string fails just as a
        // missing product does, before the item is asked for.
        if (!product || product->LocalizedPriceString().empty()) {
            engine::Log::Error(std::string(kTag) + "Failed to get no ads bundle PRODUCT metadata - null!");
        } else {
            // The shop may have gone with its scene while the lookup ran.
            ctrl = ShopCtrl::Instance();
            if (!ctrl) throw std::runtime_error("the shop went away");
            const auto item = co_await ctrl->GetNoAdsBundleItem();
            if (!item) {
                engine::Log::Error(std::string(kTag) +
                                   "Failed to get no ads bundle SHOP ITEM - null! \n What this means = either already "
                                   "bought OR no access to getting shop item form catalog");
            } else {
                // Looked up again because the second wait could have outlived the shop too.
                ctrl = ShopCtrl::Instance();
                if (!ctrl) throw std::runtime_error("the shop went away");
                data->purchasePrice = PriceOf(*ctrl, *item);
                data->noAdsBundleShopItem = *item;
                ok = true;
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!error.empty()) engine::Log::Error(std::string(kTag) + error);
    UIManager* ui = ok ? UIManager::Instance() : nullptr;
    // Past this check a true ok also means that ui is not null, which the push below relies on.
    if (ok && (!ui || !ui->HasPanel<NoAdsUIPanel>())) {
        engine::Log::Error(std::string(kTag) + "No NoAdsUIPanel to show the offer on");
        ok = false;
    }
    if (!ok) {
        Fail(fromLobby, std::move(adCompleted));
        co_return;
    }
    engine::Log::Info(std::string(kTag) + "Successful show no ads bundle offer");
    // The panel keeps the action until it hides, so it runs when the offer closes and not when it
    // appears.
    ui->PushPanel<NoAdsUIPanel>(data, std::move(adCompleted));
    // Reached only after the push, so a failed attempt is not counted.
    if (!fromLobby) SetSavedData();
}

// Both old values are read before either is written; with the new time stored first, each showing
// would look like a second one today.
void OpenNoAdsBundlePopupOfferCmd::SetSavedData() {
    const engine::DateTime now = engine::DateTime::Now();
    const int stored = StoredSettingsService::GetInt(ShopConstants::TimesShownTodayKey, 0);
    const auto last = StoredLastShown();
    // Compares calendar days, not elapsed time: a showing at 23:50 and another at 00:10 fall on
    // different days.
    const bool today = last && last->Date().TicksValue() == now.Date().TicksValue();
    // With 2 stored and the last showing today the count becomes 3; with the last showing
    // yesterday it starts again at 1.
    StoredSettingsService::SetInt(ShopConstants::TimesShownTodayKey, stored > 0 && today ? stored + 1 : 1);
    StoredSettingsService::SetString(ShopConstants::LastShownKey,
                                     engine::DateTimeFormat::Format(now, GetNoAdsBundlePopupAvailableQry::LastShownFormat));
}

}  // namespace lexiburst
