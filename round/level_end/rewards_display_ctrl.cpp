/*
 * Builds one view per reward under a parent object and, after a rewarded video, grants the same
 * rewards a second time. Configure has to run first, since the multiply step works on the rewards
 * and views it stored. Currency amounts are held back before the grant and released as each coin
 * flight ends, so the tally changes along with the animation.
 */
#include "round/level_end/rewards_display_ctrl.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "host_bridge/ads/show_rewarded_ad_cmd.h"
#include "sdk/analytics/pipeline/analytics_context.h"
#include "meta/economy/currency_display.h"
#include "meta/rewards/grant_rewards_cmd.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/currency_reward_display_ctrl.h"
#include "presentation/coin_fly/coin_fly_service.h"

namespace lexiburst {

namespace {

// The reward's own type, by its simple name ("CurrencyRewardDataModel").
std::string RewardTypeName(const RewardDataModel& reward) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must be released with
    // std::free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(reward).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(reward).name();
    // Keeps what follows the last "::": in "lexiburst::CurrencyRewardDataModel" it is found at
    // index 9, so 11 characters are erased.
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

}  // namespace

void RewardsDisplayCtrl::Awake() {
    engine::Button* button = multiplyButton.Get();
    if (!button) return;
    button->onClick.Add([self = engine::Ref<RewardsDisplayCtrl>(this)] {
        if (RewardsDisplayCtrl* display = self.Get()) display->MultiplyButtonPressed();
    });
    button->interactable = true;
}

// The guard looks at the spawned views, not at the reward list, so a call that produced no view
// leaves the display open to another one.
void RewardsDisplayCtrl::Configure(const RewardList& newRewards) {
    if (!spawnedRewards.empty()) return;
    rewards.clear();
    for (const auto& reward : newRewards)
        if (reward && (!levelRewardContainer || reward->ShowInLevelRewardContainer)) rewards.push_back(reward);
    for (const auto& reward : rewards) {
        const engine::Prefab* view = rewardDisplayFactory ? rewardDisplayFactory->Get(reward.get()) : nullptr;
        if (!view) {
            // A reward without a view is logged but stays in the list, so MultiplyRewards still
            // grants it.
            engine::Log::Error("Missing reward display for type " + RewardTypeName(*reward));
            continue;
        }
        engine::SceneObject* object = engine::Instantiate(*view, rewardsParent.Get());
        auto* display = object ? object->GetComponent<RewardDisplayCtrl>() : nullptr;
        if (!display) continue;
        spawnedRewards.emplace_back(display);
        display->Configure(reward, rewardEarnedPopup);
    }
}

void RewardsDisplayCtrl::MultiplyButtonPressed() {
    if (multiplied) return;
    // The video can outlast this display, so the callback holds a Ref and checks it before use. A
    // failed video leaves multiplied false, and the button can be pressed again.
    ShowRewardedAdCmd::Execute(MultiplyPlacement, [self = engine::Ref<RewardsDisplayCtrl>(this)](bool success) {
        RewardsDisplayCtrl* display = self.Get();
        if (display && success) display->MultiplyRewards();
    });
}

void RewardsDisplayCtrl::MultiplyRewards() {
    // The ad may report twice; the rewards are doubled once.
    if (multiplied) return;
    // Set before anything is granted, so that a second report arriving during the steps below is
    // turned away.
    multiplied = true;
    if (engine::Button* button = multiplyButton.Get()) button->interactable = false;
    bfn::AnalyticsContext context;
    context.SetSource("level_win");
    context.SetDetail("multiplied_level_success_reward");
    // The holds must come before the grant, or the new amount would show before its coins have
    // flown. Only currency rewards with a positive amount are held.
    for (const auto& reward : rewards)
        if (const auto currency = std::dynamic_pointer_cast<CurrencyRewardDataModel>(reward);
            currency && currency->currencyAmount > 0)
            CurrencyDisplay::HoldForComingFlight(currency->ID);
    // The list is granted as it stands, not doubled: for a reward of 50 this call adds 50, while
    // its view is told to multiply by 2.
    GrantRewardsCmd::Execute(rewards, context);
    for (const auto& view : spawnedRewards)
        if (RewardDisplayCtrl* display = view.Get()) display->MultiplyDisplay(2);
    PlayCurrencyFlyToHud();
}

void RewardsDisplayCtrl::PlayCurrencyFlyToHud() {
    std::set<std::string> flown;
    for (const auto& view : spawnedRewards) {
        auto* display = dynamic_cast<CurrencyRewardDisplayCtrl*>(view.Get());
        if (!display || !display->currencyReward) continue;
        engine::RectTransform* anchor = display->GetCoinFlySourceAnchor();
        if (!anchor) continue;
        // A flight that cannot start completes at once: then the hold goes.
        const std::string id = display->currencyReward->ID;
        // The callback captures the id by value because it may run after this loop, or this
        // display, has gone.
        CoinFlyService::PlayToCurrencyTally(anchor, display->currencyReward->currencyAmount,
                                            [id] { CurrencyDisplay::ReleaseHeldFlight(id); });
        flown.insert(id);
    }
    // A currency granted with no view to fly from shows its amount at once.
    for (const auto& reward : rewards)
        if (reward && !flown.contains(reward->ID)) CurrencyDisplay::ReleaseHeldFlight(reward->ID);
}

}  // namespace lexiburst
