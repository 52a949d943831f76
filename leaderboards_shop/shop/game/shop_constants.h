#pragma once

#include <cstdint>

namespace lexiburst {

// The no-ads bundle's names: its catalogue product id, its store product id
// (for the localised price) and the stored settings of its offer.
struct ShopConstants {
    static constexpr const char* NoAdsBundle_RemoteConfigKey = "no_ads_config";
    static constexpr const char* NoAdsBundle_KeyPrefix = "NoAdsBundle_";
    static constexpr const char* TimesShownTodayKey = "NoAdsBundle_TimesShownToday";
    static constexpr const char* LastShownKey = "NoAdsBundle_LastShown";
    static constexpr std::uint32_t NoAdsBundleNumber = 1301;
    static constexpr const char* NoAdsBundlePurchaseID = "7.99_pkg_lexi_bu_nc_no_ads";
};

}  // namespace lexiburst
