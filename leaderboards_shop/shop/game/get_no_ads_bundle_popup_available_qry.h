#pragma once

namespace lexiburst {

// Whether the no-ads bundle may be offered now. After an ad the network
// must be up, the cool-off over and the daily limit not hit; the shop and
// the offer button ask without those conditions.
struct GetNoAdsBundlePopupAvailableQry {
    static bool Execute(bool afterAd);
    static bool HasItBeenLongEnoughSinceLastShow(int configCoolOffMinutes);
    static bool HasHitMaxShowsPerDay(int configLimitPerDay);

    // How "NoAdsBundle_LastShown" is written and read, local time: one
    // fixed form, so that a change of the device's language or region never
    // leaves a stored value unreadable (and so counted as long ago).
    static constexpr const char* LastShownFormat = "yyyy-MM-ddTHH:mm:ss";
};

}  // namespace lexiburst
