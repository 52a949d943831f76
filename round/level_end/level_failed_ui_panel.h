#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

class LevelFailedDisplayAnimatorCtrl;
class MissionDisplayGeneratorCtrl;
class RewardsDisplayCtrl;
class SequencerCtrl;

// One confirmation the player passes through on turning a revive down: an
// event and a sequence, either of which may be missing.
struct ReviveDenyStep {
    engine::Event<> onShown;
    engine::Ref<SequencerCtrl> sequencer;
};

// The failed round. While a revive is offered (state 0) it shows the
// rewards at stake and the ways to play on with more moves, coins or a
// rewarded video; declining walks through the deny steps. Once failed
// (state 1) it offers to play again or to leave, each after an
// interstitial.
class LevelFailedUIPanel : public UIPanelCtrl {
public:
    static constexpr const char* InterstitialGameEndLose = "game_end_lose";

    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<RewardsDisplayCtrl> rewardsDisplay;
    std::vector<engine::Ref<engine::SceneObject>> currencyParents;
    engine::Ref<engine::Button> currencyButton;
    engine::Ref<engine::Text> currencyCostText;
    engine::Ref<engine::Image> purchaseCurrencyImage;
    engine::Ref<engine::Text> currencyMovesGained;
    std::vector<engine::Ref<engine::SceneObject>> rewardedVideoParents;
    engine::Ref<engine::Button> rewardedVideoButton;
    engine::Ref<engine::Text> rewardedVideoLeftText;
    engine::Ref<engine::Text> rewardedVideoRewardAmountText;
    std::vector<ReviveDenyStep> denyCounterContainers;
    engine::Ref<MissionDisplayGeneratorCtrl> missionDisplay;
    engine::Ref<LevelFailedDisplayAnimatorCtrl> levelFailedDisplayAnimator;
    int state = 0;
    int denyCounter = 0;

    void Show(std::shared_ptr<PanelData> data, Callback onShowComplete) override;
    virtual void ExitButtonPressed();
    void OnCurrencyPurchaseButtonPressed();
    void OnRewardedVideoPurchaseButtonPressed();
    void OnContinuePressed();

protected:
    void OnInitialise() override;
    void ConfigureFromData() override;

private:
    void SetupPurchaseOptions();
    void IncrementReviveDenyCounter();
    void DenyRevive();
    void StartFailedTransition();
    // Runs the action now when the panel stands, else once it is shown.
    void WhenShown(std::function<void()> action);
    void Revive(int moves);
    void LevelFailed();
    int RewardedVideosLeft() const;
    engine::Routine FailedTransition();

    std::vector<std::function<void()>> _whenShown;
};

}  // namespace lexiburst
