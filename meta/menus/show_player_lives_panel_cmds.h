#pragma once

#include <functional>

namespace lexiburst {

// The lives popups. Until the lives screens are drawn they are asked
// through the shared confirmation popup: its confirm runs the confirmation
// action and its deny the deny action, and either closes it.
struct ShowPlayerLoseLivesPanelCmd {
    static constexpr const char* HeaderText = "Lose a life?";
    static constexpr const char* BodyText = "Restarting the level costs a life.";

    // Nothing is pushed, and nothing runs, without a UI manager or popup.
    static void Execute(std::function<void()> onConfirmed, std::function<void()> onDeny);
};

struct ShowPlayerAddLivePanelCmd {
    static constexpr const char* HeaderText = "Out of lives";
    static constexpr const char* BodyText = "You need a life to play.";

    // The coin and video purchases are not offered yet.
    static void Execute(std::function<void()> onConfirmation, std::function<void()> onDeny,
                        std::function<void()> onCoinPurchase, std::function<void()> onRewardedVideoPurchase);
};

}  // namespace lexiburst
