#pragma once

namespace lexiburst {

// Whether the no-ads bundle may be offered now. After an ad the network
// must be up, the cool-off over and the daily limit not hit; the shop and
// the offer button ask without those conditions.
struct GetNoAdsBundlePopupAvailableQry {
    static bool Execute(bool afterAd);
    static bool HasItBeenLongEnoughSinceLastShow(int configCoolOffMinutes);
    static bool HasHitMaxShowsPerDay(int configLimitPerDay);

    // How "NoAdsBundle_LastShown" is written and read: the invariant
    // culture's general date and time, which the game runs under.
    static constexpr const char* LastShownFormat = "MM/dd/yyyy HH:mm:ss";
};

}  // namespace lexiburst
