#pragma once

#include <functional>

namespace lexiburst {

// Tells the player that no ad is ready, on the shared confirmation popup;
// `onComplete` runs once the player has closed it, or at once where the
// scene has no such popup.
struct ShowNoAdAvailablePopupCmd {
    static constexpr const char* HeaderText = "No Ads";
    static constexpr const char* BodyText = "No ads available";

    static void Execute(std::function<void()> onComplete);
};

}  // namespace lexiburst
