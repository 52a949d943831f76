#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/vector.h"
#include "presentation/vfx/screen_shake_data.h"
#include "presentation/visual_data/visual_data_model.h"

namespace engine {
class Material;
class Sprite;
struct Prefab;
}  // namespace engine

namespace lexiburst {

// How a flight of a given size looks: from `minimumAmount` coins on, at
// most `visualCoinCount` coins fly, each taking `totalDuration` seconds.
struct CoinFlyTierSettings {
    int minimumAmount = 1;
    int visualCoinCount = 4;
    float totalDuration = 0.82f;
    float breakoutDistance = 120.0f;  // overlay units
    float finalArcHeight = 6.0f;      // overlay units

    static CoinFlyTierSettings CreateDefault(int minimumAmount, int visualCoinCount, float totalDuration,
                                             float breakoutDistance, float finalArcHeight) {
        return {minimumAmount, visualCoinCount, totalDuration, breakoutDistance, finalArcHeight};
    }

    static const engine::JsonFieldTable<CoinFlyTierSettings>& JsonFields();
};

// The look and timing of every coin flight, authored once and handed to the
// coin-fly service at start-up. Sounds are named by their sound-config id;
// the sprites, the firework template and the material are scene content a
// project may set in code (none: the generated sprites, no firework).
struct CoinFlyEffectConfig : VisualDataModel {
    std::string currencyId = "coins";
    int overlaySortingOrder = 5000;
    std::shared_ptr<engine::Sprite> glowSprite;
    std::vector<std::shared_ptr<engine::Sprite>> coinFlipbookSprites;
    std::string spawnSound;
    std::string flightSound;
    std::string landSound;
    bool triggerCameraPunchOnSpawn = true;
    std::shared_ptr<CameraPunchData> spawnCameraPunch = DefaultSpawnPunch();
    std::shared_ptr<engine::Prefab> fireworkEffectPrefab;
    std::string fireworkFlightPath = "HeadAndTrail (PS)";
    std::string fireworkLandingPath = "Landing";
    std::shared_ptr<engine::Material> fireworkTrailMotesMaterialOverride;
    float fireworkFlightScale = 1.8f;
    float fireworkTrailMotesBoostScale = 2.4f;
    float fireworkLandingScale = 0.42f;
    float fireworkLandingScaleDuration = 0.18f;
    CoinFlyTierSettings small = CoinFlyTierSettings::CreateDefault(1, 4, 0.82f, 120.0f, 6.0f);
    CoinFlyTierSettings medium = CoinFlyTierSettings::CreateDefault(20, 7, 1.02f, 160.0f, 7.0f);
    CoinFlyTierSettings big = CoinFlyTierSettings::CreateDefault(100, 10, 1.18f, 220.0f, 8.0f);
    CoinFlyTierSettings veryBig = CoinFlyTierSettings::CreateDefault(25000, 13, 1.18f, 220.0f, 8.0f);
    float spawnScaleDuration = 0.16f;
    float burstGlowDuration = 0.3f;
    float ringBurstDuration = 0.52f;
    float breakoutRatio = 0.34f;
    float scatterRadius = 34.0f;
    float glowStartSize = 28.0f;
    float glowEndSize = 180.0f;
    float ringStartSize = 24.0f;
    float ringEndSize = 230.0f;
    int diamondCount = 8;
    float sparkleLifetime = 0.28f;
    float streakLifetime = 0.2f;
    float sparkleMinSize = 8.0f;
    float sparkleMaxSize = 18.0f;
    float streakThickness = 10.0f;
    float trailPointSpacing = 12.0f;
    float trailWidthMultiplier = 1.0f;
    float arrivalPulseScale = 0.18f;
    engine::Vector2 coinSizeRange{62.0f, 78.0f};
    float flipSpeed = 18.0f;
    float minFlipWidthScale = 0.18f;
    float frontSettleDuration = 0.12f;
    float arrivalScaleDownStartNormalized = 0.8f;
    float arrivalScaleMultiplier = 0.56f;
    float arrivalPulseDuration = 0.14f;

    // The highest tier whose minimum the amount reaches, tried from the
    // biggest down; the small one below all of them.
    const CoinFlyTierSettings& TierFor(int amount) const;

    static std::shared_ptr<CameraPunchData> DefaultSpawnPunch();

    static const engine::JsonFieldTable<CoinFlyEffectConfig>& JsonFields();
};

// The packaged config, as authored in the coin-fly visual database.
struct GetCoinFlyEffectConfigQry {
    static constexpr std::string_view Database = "CoinFlyDatabase";
    static constexpr std::string_view VisualId = "CoinFlyEffectConfig";
    // None when the scene's visual databases lack it.
    static std::shared_ptr<CoinFlyEffectConfig> Execute();
};

}  // namespace lexiburst
