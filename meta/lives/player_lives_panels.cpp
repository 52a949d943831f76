/*
 * Drives two panels: one offers missing lives for coins or a rewarded video, the other asks before
 * a life is spent. The Show commands bundle texts and callbacks into a data record and push it
 * with the panel, which reads it back through PanelDataAs. Prices, limits and rewards are looked
 * up in the economy record at each use, so the panels keep no copy. Both ways of paying settle the
 * cost or count the video first, then add lives, refresh and run the caller's callbacks. While
 * enabled, the add-lives panel also refreshes on life and currency events.
 */
#include "meta/lives/player_lives_panels.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_manager.h"
#include "host_bridge/ads/ad_placement_ids.h"
#include "host_bridge/ads/ads_enabled_qry.h"
#include "host_bridge/ads/show_rewarded_ad_cmd.h"
#include "leaderboards_shop/shop/open_shop_cmd.h"
#include "meta/economy/currency_cmds.h"
#include "meta/economy/currency_visual_data.h"
#include "meta/economy/economy_config_data_model.h"
#include "meta/economy/economy_config_state.h"
#include "meta/economy/economy_events.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/lives/add_player_lives_cmd.h"
#include "meta/lives/dec_player_live_cmd.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/lives/player_lives_queries.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "sdk/analytics/pipeline/analytics_context.h"

namespace lexiburst {

namespace {

constexpr const char* Coins = "coins";

// Null when there is no economy record or it has no lives part, so callers check before reading
// prices or limits.
std::shared_ptr<PlayerLivesEconomyModuleDataModel> LivesEconomy() {
    const auto& economy = EconomyConfigState::GetEconomyData();
    return economy ? economy->playerLivesEconomyConfig : nullptr;
}

// A save without the daily ability reads as no videos watched.
int VideosWatchedToday() {
    const auto& ability = PlayerLivesProgressionService::ProgressionData()->dailyRewardedVideoAbility;
    return ability ? ability->rewardedVideosWatched : 0;
}

// Can go below zero when the limit drops during the day: 5 watched under a new limit of 3 gives
// -2. Test it with <= 0, not for equality.
int VideosLeftToday(const PlayerLivesEconomyModuleDataModel& economy) {
    return economy.rewardedVideoMaximumPerDay - VideosWatchedToday();
}

bfn::AnalyticsContext OutOfLivesContext() {
    bfn::AnalyticsContext context;
    context.SetItem("life");
    context.SetSource("out_of_lives");
    return context;
}

// Like the two helpers below, skips a reference that resolves to nothing, so a layout may leave
// the element out.
void SetText(const engine::Ref<engine::Text>& ref, std::string value) {
    if (engine::Text* text = ref.Get()) text->SetText(std::move(value));
}

void SetShown(const engine::Ref<engine::Button>& ref, bool shown) {
    if (engine::Button* button = ref.Get()) button->sceneObject()->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& ref, bool value) {
    if (engine::Button* button = ref.Get()) button->interactable = value;
}

void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

void PlayerLiveBaseUIPanelCtrl::SetHeadingText(const std::string& text) { SetText(txtHeading, text); }

void PlayerLiveBaseUIPanelCtrl::SetDescription(const std::string& text) { SetText(txtDescription, text); }

void PlayerLiveBaseUIPanelCtrl::SetTexts(const PlayerLivesTextConfig* texts) {
    // Without texts the panel keeps the ones it already shows.
    if (!texts) return;
    SetHeadingText(texts->headingText);
    SetDescription(texts->descriptionText);
}

int PlayerAddLiveUIPanelCtrl::LivesToBuy() {
    const int max = GetMaxLivesQry::Execute();
    const int lives = GetPlayerLivesQry::Execute();
    // With a maximum of 5, 2 lives give 3 to buy. A negative count is taken as 0, so -1 gives 5
    // and not 6.
    return lives >= max ? 0 : max - std::max(0, lives);
}

// The click handlers are added here and are not released in OnDisable, unlike the event listeners,
// which come and go with the panel's enabled state.
void PlayerAddLiveUIPanelCtrl::OnInitialise() {
    if (engine::Button* button = btnAddMoreWithCoins.Get())
        _coinClick = button->onClick.Add([this] { OnPurchaseWithCoins(); });
    if (engine::Button* button = btnAddMoreWithAd.Get())
        _adClick = button->onClick.Add([this] { OnPurchaseWithRewardedVideo(); });
}

void PlayerAddLiveUIPanelCtrl::OnEnable() {
    _livesChanged = PlayerLivesEvents::OnLivesChanged.Add([this] { Refresh(); });
    _currencyModified = EconomyEvents::CurrencyModified.Add([this] { Refresh(); });
}

void PlayerAddLiveUIPanelCtrl::OnDisable() {
    _livesChanged.Reset();
    _currencyModified.Reset();
}

void PlayerAddLiveUIPanelCtrl::ConfigureFromData() {
    const auto data = PanelDataAs<PlayerAddLivePanelData>();
    // A panel without a data record still gets its offers from Refresh; only the texts are left
    // alone.
    SetTexts(data ? data->PlayerAddLivesPanelConfig.get() : nullptr);
    Refresh();
}

void PlayerAddLiveUIPanelCtrl::ConfigureCoinOption() {
    const auto economy = LivesEconomy();
    if (btnAddMoreWithCoins.Get()) SetShown(btnAddMoreWithCoins, economy && economy->currencyEnabled);
    const int lives = LivesToBuy();
    // Widened before multiplying, so 5 lives at 1000000000 coins each make 5000000000 instead of
    // overflowing an int.
    const std::int64_t price = std::int64_t{lives} * (economy ? economy->currencyCostPerLife : 0);
    if (engine::Image* image = purchaseCurrencyImage.Get()) {
        // Without visual data the image keeps its present sprite.
        if (const auto visual = GetCurrencyVisualDataQry::Execute(Coins))
            image->sprite = CurrencyVisualData::LoadSprite(visual->currencyIcon);
    }
    SetText(btnAddMoreWithCoinsLabel, std::to_string(price));
    SetText(btnAddMoreWithCoinsHeartLabel, "+" + std::to_string(lives));
}

void PlayerAddLiveUIPanelCtrl::ConfigureAdOption() {
    const auto economy = LivesEconomy();
    if (btnAddMoreWithAd.Get()) SetShown(btnAddMoreWithAd, economy && AdsEnabledQry::Execute(*economy));
    // Without an economy record the button has just been hidden, so its labels need no values.
    if (!economy) return;
    // Shows what is left, not what was used: 2 watched out of 5 reads 3/5.
    SetText(rewardedVideoLeftText, std::to_string(VideosLeftToday(*economy)) + "/" +
                                       std::to_string(economy->rewardedVideoMaximumPerDay));
    SetText(rewardedVideoRewardAmountText, "+" + std::to_string(economy->rewardedVideoLifeRewardAmount));
}

void PlayerAddLiveUIPanelCtrl::Refresh() {
    if (LivesToBuy() > 0) {
        // Interactive again: lives may be short once more after a refill
        // made the buttons inert while the panel object stayed.
        SetInteractable(btnAddMoreWithCoins, true);
        SetInteractable(btnAddMoreWithAd, true);
        ConfigureCoinOption();
        ConfigureAdOption();
        return;
    }
    // Lives are full. The buttons become inert but their visibility is not changed here, and the
    // labels say why nothing can be bought.
    SetInteractable(btnAddMoreWithCoins, false);
    SetInteractable(btnAddMoreWithAd, false);
    SetText(rewardedVideoLeftText, FULL_TEXT);
    SetText(btnAddMoreWithCoinsLabel, FULL_TEXT);
    SetText(btnAddMoreWithCoinsHeartLabel, "");
}

void PlayerAddLiveUIPanelCtrl::OnPurchaseWithCoins() {
    // Counted again at the click rather than taken from the label, since lives can change in
    // between.
    const int lives = LivesToBuy();
    if (lives <= 0) return;
    const auto economy = LivesEconomy();
    const std::int64_t price = std::int64_t{lives} * (economy ? economy->currencyCostPerLife : 0);
    // The amount is cast to int below, so a price that would not fit is refused before anything is
    // taken, as is a negative one.
    if (price < 0 || price > std::numeric_limits<int>::max()) return;
    if (EconomyProgressionState::GetItemAmount(Coins) < price) {
        PopPanel();
        // The callback given to the shop opens a new add-lives panel with no caller callbacks; the
        // ones in the present record are not passed on.
        OpenShopCmd::Execute(true, {}, [] { ShowPlayerAddLivePanelCmd::Execute(); });
        return;
    }
    // Kept first: a callback may push another record onto this panel.
    const auto data = PanelDataAs<PlayerAddLivePanelData>();
    const auto context = OutOfLivesContext();
    RemoveCurrencyCmd::Execute(Coins, static_cast<int>(price), context);
    engine::Button* button = btnAddMoreWithCoins.Get();
    CoinFlyService::PlayFromCurrencyTally(
        button ? button->sceneObject()->GetComponent<engine::RectTransform>() : nullptr, static_cast<int>(price));
    AddPlayerLivesCmd::Execute(lives, context.Clone());
    Refresh();
    // The callback for this way of paying runs before OnConfirmation, which coins and videos
    // share. Both come after the lives were added, so they see the new count.
    if (data) {
        Run(data->OnCoinPurchase);
        Run(data->OnConfirmation);
        onLivesPurchased.Raise();
    }
}

void PlayerAddLiveUIPanelCtrl::OnPurchaseWithRewardedVideo() {
    if (LivesToBuy() <= 0) return;
    const auto economy = LivesEconomy();
    // The daily limit is enforced here, because Refresh keeps the button interactive as long as
    // lives are missing.
    if (!economy || VideosLeftToday(*economy) <= 0) return;
    // The ad reports back later, when the panel may be gone. A captured this could dangle by then,
    // whereas the reference resolves to null and the call is skipped.
    engine::Ref<PlayerAddLiveUIPanelCtrl> self(this);
    ShowRewardedAdCmd::Execute(AdPlacementIds::RewardVideoPlayerLives, [self](bool success) {
        if (PlayerAddLiveUIPanelCtrl* panel = self.Get()) panel->OnRewardedVideoResult(success);
    });
}

void PlayerAddLiveUIPanelCtrl::OnRewardedVideoResult(bool success) {
    if (!success) return;
    // Looked up anew, because the economy record can change while the ad plays.
    const auto economy = LivesEconomy();
    if (!economy) return;
    const auto data = PanelDataAs<PlayerAddLivePanelData>();
    auto& progression = PlayerLivesProgressionService::ProgressionData();
    // Counted only after a successful ad, and before the lives are added, so a refresh set off by
    // OnLivesChanged already shows one video fewer.
    if (progression->dailyRewardedVideoAbility) progression->dailyRewardedVideoAbility->rewardedVideosWatched += 1;
    PlayerLivesProgressionService::ProgressionService().MarkSaveDirty(false);
    AddPlayerLivesCmd::Execute(economy->rewardedVideoLifeRewardAmount, OutOfLivesContext());
    Refresh();
    if (data) {
        Run(data->OnRewardedVideoPurchase);
        Run(data->OnConfirmation);
    }
}

void PlayerAddLiveUIPanelCtrl::OnExitPressed() {
    // Taken before the base class handles the exit, so OnDeny is still at hand whatever that does
    // to the panel.
    const auto data = PanelDataAs<PlayerAddLivePanelData>();
    PlayerLiveBaseUIPanelCtrl::OnExitPressed();
    if (data) Run(data->OnDeny);
}

void PlayerLoseLiveUIPanelCtrl::ConfigureFromData() {
    const auto data = PanelDataAs<PlayerLoseLivePanelData>();
    // Released before a new handler is added, so configuring the panel again leaves one handler on
    // the button and a click is handled once.
    _confirmClick.Reset();
    if (engine::Button* button = btnLoseLive.Get()) _confirmClick = button->onClick.Add([this] { OnConfirm(); });
    SetTexts(data ? data->PlayerLivesEndPanelConfig.get() : nullptr);
}

void PlayerLoseLiveUIPanelCtrl::OnConfirm() {
    const auto data = PanelDataAs<PlayerLoseLivePanelData>();
    if (!data) return;
    // With no life to spend the panel just closes, and OnConfirm does not run.
    if (GetPlayerLivesQry::Execute() <= 0) {
        PopPanel();
        return;
    }
    // Spent before the callback, so the caller's code runs after the count was dealt with. Nothing
    // in this method closes the panel on this path.
    DecPlayerLiveCmd::Execute();
    Run(data->OnConfirm);
}

void ShowPlayerAddLivePanelCmd::Execute(std::function<void()> OnConfirmation, std::function<void()> OnDeny,
                                        std::function<void()> OnCoinPurchase,
                                        std::function<void()> OnRewardedVideoPurchase) {
    UIManager* ui = UIManager::Instance();
    // Without a UI manager or this panel, the request ends here and none of the callbacks runs, so
    // a caller cannot count on an answer.
    if (!ui || !ui->HasPanel<PlayerAddLiveUIPanelCtrl>()) return;
    auto data = std::make_shared<PlayerAddLivePanelData>();
    const auto& config = CurrentPlayerLivesConfig();
    // Null texts are allowed, since SetTexts leaves the panel as it is for them.
    data->PlayerAddLivesPanelConfig = config ? config->addLivesPopupConfig : nullptr;
    data->OnConfirmation = std::move(OnConfirmation);
    data->OnDeny = std::move(OnDeny);
    data->OnCoinPurchase = std::move(OnCoinPurchase);
    data->OnRewardedVideoPurchase = std::move(OnRewardedVideoPurchase);
    ui->PushPanel<PlayerAddLiveUIPanelCtrl>(data);
}

void ClosePlayerAddLivePanelCmd::Execute() {
    if (UIManager* ui = UIManager::Instance()) ui->PopPanel<PlayerAddLiveUIPanelCtrl>();
}

void ShowPlayerLoseLivesPanelCmd::Execute(std::function<void()> onConfirmed, std::function<void()> OnDeny) {
    UIManager* ui = UIManager::Instance();
    // The same rule as for the add-lives panel: when it cannot be shown, no life is spent and
    // neither callback runs.
    if (!ui || !ui->HasPanel<PlayerLoseLiveUIPanelCtrl>()) return;
    auto data = std::make_shared<PlayerLoseLivePanelData>();
    const auto& config = CurrentPlayerLivesConfig();
    data->PlayerLivesEndPanelConfig = config ? config->endLevelPopupConfig : nullptr;
    data->OnConfirm = std::move(onConfirmed);
    data->OnDeny = std::move(OnDeny);
    ui->PushPanel<PlayerLoseLiveUIPanelCtrl>(data);
}

}  // namespace lexiburst
