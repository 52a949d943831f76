#pragma once

#include <memory>

#include "engine/json/json_fwd.h"
#include "foundation/math/ease_utils.h"
#include "presentation/tweens/tween_records.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// The timings and motion of a won level's celebration: the fireworks that
// spend the moves left, the star groups, and the stars' flight round and
// into the star badge.
struct LevelCelebrationStarVisualData : VisualDataModel {
    using Ease = EaseUtils::EaseType;

    float startDelay = 0.3f;
    float delayBetweenFireworkSpawns = 0.01f;
    float delayAfterLastFireworkSpawns = 1.0f;
    float delayBetweenStarSpawns = 0.05f;
    float delayBeforeBoardClear = 0.25f;
    float delayBeforeShowingBadgePanel = 0.25f;
    float delayBeforeStarsFlyToBadge = 2.0f;
    float delayBetweenStarsFlyToBadge = 0.15f;
    float delayAfterStarsFlyToBadge = 2.0f;
    int maxStarsPerGroup = 3;
    int maxTilesPerGroup = 5;
    float randomGroupRotationRange = 45.0f;  // degrees
    float spawnSpreadRadius = 0.65f;
    float spawnSpreadDuration = 0.35f;
    Ease spawnSpreadEase = Ease::OutQuad;
    std::shared_ptr<PulseScaleToTargetTweenData> starSpawnScaleData;  // none: no pulse
    float orbitRadius = 0.0f;
    float orbitSpeed = 0.0f;
    bool orbitClockwise = true;
    float formUpSpeed = 10.0f;
    float formUpDuration = 1.0f;
    Ease formUpSpeedEase = Ease::OutExpo;
    Ease formUpRadiusEase = Ease::OutExpo;
    Ease formUpAngleEase = Ease::OutExpo;
    float blendToOrbitDuration = 0.35f;
    Ease blendToOrbitSpeedEase = Ease::OutExpo;
    float moveToBadgeSpeed = 10.0f;
    float moveToBadgeDuration = 1.0f;
    Ease moveToBadgeSpeedEase = Ease::OutExpo;
    Ease moveToBadgeRadiusEase = Ease::OutExpo;
    float releaseRadius = 1.0f;
    int movesLeftOverride = -1;   // used instead of the moves left when positive
    int starsEarnedOverride = -1;  // used instead of the stars earned when positive

    static const engine::JsonFieldTable<LevelCelebrationStarVisualData>& JsonFields();
};

}  // namespace lexiburst
