#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "foundation/ui/panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "meta/lives/player_lives_config_data_model.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace lexiburst {

struct PlayerLivesEconomyModuleDataModel;

struct PlayerAddLivePanelData : PanelData {
    std::shared_ptr<lexiburst::PlayerAddLivesPanelConfig> PlayerAddLivesPanelConfig;
    std::function<void()> OnConfirmation;
    std::function<void()> OnCoinPurchase;
    std::function<void()> OnRewardedVideoPurchase;
    std::function<void()> OnDeny;
};

struct PlayerLoseLivePanelData : PanelData {
    std::shared_ptr<lexiburst::PlayerLivesEndPanelConfig> PlayerLivesEndPanelConfig;
    std::function<void()> OnConfirm;
    std::function<void()> OnDeny;
};

// The heading and description both lives panels show.
class PlayerLiveBaseUIPanelCtrl : public UIPanelCtrl {
public:
    engine::Ref<engine::Text> txtHeading;
    engine::Ref<engine::Text> txtDescription;

    void SetHeadingText(const std::string& text);
    void SetDescription(const std::string& text);

protected:
    void SetTexts(const PlayerLivesTextConfig* texts);
};

// Buys the missing lives back with coins, or some lives with a rewarded
// video a limited number of times a day. It never closes itself after a
// purchase: the actions it was opened with decide what follows.
class PlayerAddLiveUIPanelCtrl : public PlayerLiveBaseUIPanelCtrl {
public:
    static constexpr const char* Id = "Panels/PlayerAddLives";
    static constexpr const char* FULL_TEXT = "Full";

    engine::Event<> onLivesPurchased;
    engine::Ref<engine::Button> btnAddMoreWithCoins;
    engine::Ref<engine::Text> btnAddMoreWithCoinsHeartLabel;
    engine::Ref<engine::Text> btnAddMoreWithCoinsLabel;
    engine::Ref<engine::Image> purchaseCurrencyImage;
    engine::Ref<engine::Button> btnAddMoreWithAd;
    engine::Ref<engine::Text> rewardedVideoLeftText;
    engine::Ref<engine::Text> rewardedVideoRewardAmountText;

    void OnPurchaseWithCoins();
    void OnPurchaseWithRewardedVideo();
    void OnExitPressed() override;
    // Lives to buy: those short of the maximum, none at or above it (a
    // lowered maximum must not be charged for, nor clamp lives away).
    static int LivesToBuy();

protected:
    std::optional<std::string> SelectableId() const override { return std::string(Id); }
    void OnInitialise() override;
    void OnEnable() override;
    void OnDisable() override;
    void ConfigureFromData() override;

private:
    void ConfigureCoinOption();
    void ConfigureAdOption();
    void Refresh();
    void OnRewardedVideoResult(bool success);

    engine::Subscription _livesChanged;
    engine::Subscription _currencyModified;
    engine::Subscription _coinClick;
    engine::Subscription _adClick;
};

// Asks before a restart costs a life.
class PlayerLoseLiveUIPanelCtrl : public PlayerLiveBaseUIPanelCtrl {
public:
    engine::Ref<engine::Button> btnLoseLive;

    void OnConfirm();

protected:
    void ConfigureFromData() override;

private:
    engine::Subscription _confirmClick;
};

// Opens the add-lives panel with the add-lives texts of the lives record in
// force; nothing without a UI manager that holds the panel.
struct ShowPlayerAddLivePanelCmd {
    static void Execute(std::function<void()> OnConfirmation = {}, std::function<void()> OnDeny = {},
                        std::function<void()> OnCoinPurchase = {},
                        std::function<void()> OnRewardedVideoPurchase = {});
};

struct ClosePlayerAddLivePanelCmd {
    static void Execute();
};

struct ShowPlayerLoseLivesPanelCmd {
    static void Execute(std::function<void()> onConfirmed, std::function<void()> OnDeny = {});
};

}  // namespace lexiburst
