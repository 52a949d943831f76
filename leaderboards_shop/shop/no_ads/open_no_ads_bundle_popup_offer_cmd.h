#pragma once

#include <functional>

#include "engine/tasks/task.h"

namespace lexiburst {

// Opens the no-ads bundle's offer: from the main menu's offer button, or
// after an interstitial. The offer needs the bundle's store price and its
// catalogue item; without either it ends at once: from the menu with the
// internet-issue popup (retry builds it again, exit runs `adCompleted`),
// after an ad by running `adCompleted`. `adCompleted` runs exactly once.
struct OpenNoAdsBundlePopupOfferCmd {
    static void Execute(bool fromLobby, std::function<void()> adCompleted);
    static engine::Task<> BuildPanelDataAndPush(bool fromLobby, std::function<void()> adCompleted);
    // Counts a show made after an ad towards the daily limit and restarts
    // the cool-off.
    static void SetSavedData();
};

}  // namespace lexiburst
