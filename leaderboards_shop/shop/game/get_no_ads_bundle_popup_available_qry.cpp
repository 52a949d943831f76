/*
 * Decides whether the no-ads bundle popup may appear, from the game settings, the ads state and,
 * after an ad, the network and the stored show history. Execute combines the conditions; the two
 * helpers read the last-shown time, and the daily one also reads a counter. Nothing is written
 * here, so the stored values must be updated by whoever shows the popup.
 */
#include "leaderboards_shop/shop/game/get_no_ads_bundle_popup_available_qry.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/net/network_reachability.h"
#include "engine/text/date_time.h"
#include "engine/text/date_time_format.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/settings/stored_settings_service.h"
#include "host_bridge/ads/ads_enabled_qry.h"
#include "leaderboards_shop/shop/game/shop_constants.h"

namespace lexiburst {
namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Text that cannot be parsed becomes no value instead of an exception. The callers then treat the
// cool-off as over and today's count as zero.
std::optional<engine::DateTime> ReadLastShown(const std::string& text) {
    try {
        return engine::DateTimeFormat::ParseExact(text, GetNoAdsBundlePopupAvailableQry::LastShownFormat)
            .WithKind(engine::DateTimeKind::Local);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool GetNoAdsBundlePopupAvailableQry::Execute(bool afterAd) {
    // Each step passes a null on, so a missing settings object, ads section or no-ads section all
    // end in the same refusal below.
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    const auto* adsConfig = settings ? settings->adsConfig.get() : nullptr;
    const auto* noAdsConfig = adsConfig ? adsConfig->noAdsConfig.get() : nullptr;
    if (!adsConfig || !adsConfig->enabled || !noAdsConfig || !noAdsConfig->enabled) {
        engine::Log::Error("[GetNoAdsBundlePopupAvailableQry] -> Cant load no ads bundle config from GameSettings");
        return false;
    }
    // These defaults let the request through, so when afterAd is false only the ads state and the
    // bundle switch decide.
    bool network = true;
    bool longEnough = true;
    bool hitMax = false;
    if (afterAd) {
        network = engine::PlatformReachability::IsInternetReachable();
        longEnough = HasItBeenLongEnoughSinceLastShow(noAdsConfig->removeAdsPopupCoolOff);
        hitMax = HasHitMaxShowsPerDay(noAdsConfig->removeAdsPopupLimitPerDay);
    }
    const bool adsEnabled = AdsEnabledQry::Execute();
    const bool bundleEnabled = noAdsConfig->enabledNoAdsBundle;
    // The flags are printed in the order cool-off over, limit not hit, bundle enabled, network up,
    // ads enabled.
    engine::Log::Info(std::string("[GetNoAdsBundlePopupAvailableQry] Can show = ") + BoolText(longEnough) + " + " +
                      BoolText(!hitMax) + " + " + BoolText(bundleEnabled) + " + " + BoolText(network) + " + " +
                      BoolText(adsEnabled));
    return network && adsEnabled && bundleEnabled && !hitMax && longEnough;
}

bool GetNoAdsBundlePopupAvailableQry::HasItBeenLongEnoughSinceLastShow(int configCoolOffMinutes) {
    const std::string lastShown = StoredSettingsService::GetString(ShopConstants::LastShownKey);
    bool longEnough = true;
    if (!lastShown.empty()) {
        if (const auto when = ReadLastShown(lastShown)) {
            const auto elapsed = engine::DateTime::Now().WithKind(engine::DateTimeKind::Local) - *when;
            // The cast comes first so that the whole product is computed in 64 bits. A cool-off of
            // 30 minutes means 1800 seconds' worth of ticks, and exactly that much elapsed time is
            // enough. A last-shown time in the future gives a negative span, which does not pass a
            // cool-off of zero or more.
            longEnough = elapsed.count() >= static_cast<std::int64_t>(configCoolOffMinutes) * 60 * engine::DateTime::TicksPerSecond;
        } else {
            engine::Log::Warning("[GetNoAdsBundlePopupAvailableQry] Could not parse '" + lastShown + "' as a DateTime.");
        }
    }
    engine::Log::Info("[GetNoAdsBundlePopupAvailableQry] Last shown = " + lastShown +
                      ", has it been long enough = " + BoolText(longEnough));
    return longEnough;
}

bool GetNoAdsBundlePopupAvailableQry::HasHitMaxShowsPerDay(int configLimitPerDay) {
    int count = 0;
    const auto when = ReadLastShown(StoredSettingsService::GetString(ShopConstants::LastShownKey));
    // The stored counter belongs to the day of the last show. With 3 stored yesterday and a limit
    // of 3, the count stays 0 today and the popup is allowed; had the last show been today, 3 >= 3
    // would block it. A limit of 0 blocks it even with no shows.
    if (when && when->Date().TicksValue() == engine::DateTime::Today().TicksValue()) {
        count = StoredSettingsService::GetInt(ShopConstants::TimesShownTodayKey, 0);
    }
    const bool hitMax = count >= configLimitPerDay;
    engine::Log::Info("[GetNoAdsBundlePopupAvailableQry] Times shown today = " + std::to_string(count) +
                      ", has hit max = " + BoolText(hitMax));
    return hitMax;
}

}  // namespace lexiburst
