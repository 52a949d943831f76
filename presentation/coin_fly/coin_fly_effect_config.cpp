/*
 * Chooses the tier settings for a coin amount, builds the default spawn punch and ties config
 * fields to the JSON keys they load from. The query looks the packaged config up by its fixed
 * database and visual ids. The sprites, the firework prefab and the trail material have no entry
 * in the table, so they have to be set in code.
 */
#include "presentation/coin_fly/coin_fly_effect_config.h"

#include "engine/json/json.h"
#include "engine/math/vector_json.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {

// With the default tiers 19 gives small, 20 medium, 100 big and 25000 veryBig. The minimums have
// to rise from medium to veryBig: a big minimum at or below medium's would make medium
// unreachable. The result refers into this config and is valid no longer than the config is.
const CoinFlyTierSettings& CoinFlyEffectConfig::TierFor(int amount) const {
    if (amount >= veryBig.minimumAmount) return veryBig;
    if (amount >= big.minimumAmount) return big;
    if (amount >= medium.minimumAmount) return medium;
    return small;
}

// Makes a new object on each call, so changing one config's punch leaves the others as they are.
std::shared_ptr<CameraPunchData> CoinFlyEffectConfig::DefaultSpawnPunch() {
    auto punch = std::make_shared<CameraPunchData>();
    punch->duration = 0.16f;
    punch->zoomAmount = 0.12f;
    punch->vibrato = 4;
    punch->elasticity = 0.28f;
    return punch;
}

const engine::JsonFieldTable<CoinFlyEffectConfig>& CoinFlyEffectConfig::JsonFields() {
    using C = CoinFlyEffectConfig;
    using engine::JsonField;
    // Built on the first call and kept, which is why a reference can be returned. The base model's
    // table goes in first so that the inherited fields load as well. A field added to the struct
    // stays at its default until it has an entry here, and the key strings have to match the
    // authored data.
    static const auto table = engine::MakeJsonFields<C>(
        VisualDataModel::JsonFields(), JsonField("currencyId", &C::currencyId),
        JsonField("overlaySortingOrder", &C::overlaySortingOrder), JsonField("spawnSound", &C::spawnSound),
        JsonField("flightSound", &C::flightSound), JsonField("landSound", &C::landSound),
        JsonField("triggerCameraPunchOnSpawn", &C::triggerCameraPunchOnSpawn),
        JsonField("spawnCameraPunch", &C::spawnCameraPunch), JsonField("fireworkFlightPath", &C::fireworkFlightPath),
        JsonField("fireworkLandingPath", &C::fireworkLandingPath),
        JsonField("fireworkFlightScale", &C::fireworkFlightScale),
        JsonField("fireworkTrailMotesBoostScale", &C::fireworkTrailMotesBoostScale),
        JsonField("fireworkLandingScale", &C::fireworkLandingScale),
        JsonField("fireworkLandingScaleDuration", &C::fireworkLandingScaleDuration), JsonField("small", &C::small),
        JsonField("medium", &C::medium), JsonField("big", &C::big), JsonField("veryBig", &C::veryBig),
        JsonField("spawnScaleDuration", &C::spawnScaleDuration), JsonField("burstGlowDuration", &C::burstGlowDuration),
        JsonField("ringBurstDuration", &C::ringBurstDuration), JsonField("breakoutRatio", &C::breakoutRatio),
        JsonField("scatterRadius", &C::scatterRadius), JsonField("glowStartSize", &C::glowStartSize),
        JsonField("glowEndSize", &C::glowEndSize), JsonField("ringStartSize", &C::ringStartSize),
        JsonField("ringEndSize", &C::ringEndSize), JsonField("diamondCount", &C::diamondCount),
        JsonField("sparkleLifetime", &C::sparkleLifetime), JsonField("streakLifetime", &C::streakLifetime),
        JsonField("sparkleMinSize", &C::sparkleMinSize), JsonField("sparkleMaxSize", &C::sparkleMaxSize),
        JsonField("streakThickness", &C::streakThickness), JsonField("trailPointSpacing", &C::trailPointSpacing),
        JsonField("trailWidthMultiplier", &C::trailWidthMultiplier),
        JsonField("arrivalPulseScale", &C::arrivalPulseScale), JsonField("coinSizeRange", &C::coinSizeRange),
        JsonField("flipSpeed", &C::flipSpeed), JsonField("minFlipWidthScale", &C::minFlipWidthScale),
        JsonField("frontSettleDuration", &C::frontSettleDuration),
        JsonField("arrivalScaleDownStartNormalized", &C::arrivalScaleDownStartNormalized),
        JsonField("arrivalScaleMultiplier", &C::arrivalScaleMultiplier),
        JsonField("arrivalPulseDuration", &C::arrivalPulseDuration));
    return table;
}

std::shared_ptr<CoinFlyEffectConfig> GetCoinFlyEffectConfigQry::Execute() {
    return GetVisualDataQry::Execute<CoinFlyEffectConfig>(Database, VisualId);
}

}  // namespace lexiburst

namespace lexiburst {

// These keys apply inside the config's small, medium, big and veryBig objects. The table goes by
// name, whereas CreateDefault fills the struct by position, so reordering the members affects that
// function and not this one.
const engine::JsonFieldTable<CoinFlyTierSettings>& CoinFlyTierSettings::JsonFields() {
    using T = CoinFlyTierSettings;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<T>(
        JsonField("minimumAmount", &T::minimumAmount), JsonField("visualCoinCount", &T::visualCoinCount),
        JsonField("totalDuration", &T::totalDuration), JsonField("breakoutDistance", &T::breakoutDistance),
        JsonField("finalArcHeight", &T::finalArcHeight));
    return table;
}

}  // namespace lexiburst
