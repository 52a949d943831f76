/*
 * Maps the celebration settings to their JSON keys, so the timings and motion can come from data
 * instead of the defaults in the struct. The table is built on the first call and shared by later
 * ones.
 */
#include "round/level_end/level_celebration_star_visual_data.h"

#include "engine/json/json.h"

namespace lexiburst {

// A field added to the struct also needs an entry here, otherwise JSON has no key for it. The key
// strings are the data format: a member can be renamed freely in C++, but changing its string
// breaks data written with the old key.
const engine::JsonFieldTable<LevelCelebrationStarVisualData>& LevelCelebrationStarVisualData::JsonFields() {
    using D = LevelCelebrationStarVisualData;
    using engine::JsonField;
    // The base model's fields are passed in first, so the keys of VisualDataModel stay part of
    // this table. Being a function-local static, the table is initialised once, even if several
    // threads make the first call together.
    static const auto table = engine::MakeJsonFields<D>(
        VisualDataModel::JsonFields(), JsonField("startDelay", &D::startDelay),
        JsonField("delayBetweenFireworkSpawns", &D::delayBetweenFireworkSpawns),
        JsonField("delayAfterLastFireworkSpawns", &D::delayAfterLastFireworkSpawns),
        JsonField("delayBetweenStarSpawns", &D::delayBetweenStarSpawns),
        JsonField("delayBeforeBoardClear", &D::delayBeforeBoardClear),
        JsonField("delayBeforeShowingBadgePanel", &D::delayBeforeShowingBadgePanel),
        JsonField("delayBeforeStarsFlyToBadge", &D::delayBeforeStarsFlyToBadge),
        JsonField("delayBetweenStarsFlyToBadge", &D::delayBetweenStarsFlyToBadge),
        JsonField("delayAfterStarsFlyToBadge", &D::delayAfterStarsFlyToBadge),
        JsonField("maxStarsPerGroup", &D::maxStarsPerGroup), JsonField("maxTilesPerGroup", &D::maxTilesPerGroup),
        JsonField("randomGroupRotationRange", &D::randomGroupRotationRange),
        JsonField("spawnSpreadRadius", &D::spawnSpreadRadius),
        JsonField("spawnSpreadDuration", &D::spawnSpreadDuration),
        JsonField("spawnSpreadEase", &D::spawnSpreadEase), JsonField("starSpawnScaleData", &D::starSpawnScaleData),
        JsonField("orbitRadius", &D::orbitRadius), JsonField("orbitSpeed", &D::orbitSpeed),
        JsonField("orbitClockwise", &D::orbitClockwise), JsonField("formUpSpeed", &D::formUpSpeed),
        JsonField("formUpDuration", &D::formUpDuration), JsonField("formUpSpeedEase", &D::formUpSpeedEase),
        JsonField("formUpRadiusEase", &D::formUpRadiusEase), JsonField("formUpAngleEase", &D::formUpAngleEase),
        JsonField("blendToOrbitDuration", &D::blendToOrbitDuration),
        JsonField("blendToOrbitSpeedEase", &D::blendToOrbitSpeedEase),
        JsonField("moveToBadgeSpeed", &D::moveToBadgeSpeed),
        JsonField("moveToBadgeDuration", &D::moveToBadgeDuration),
        JsonField("moveToBadgeSpeedEase", &D::moveToBadgeSpeedEase),
        JsonField("moveToBadgeRadiusEase", &D::moveToBadgeRadiusEase),
        JsonField("releaseRadius", &D::releaseRadius), JsonField("movesLeftOverride", &D::movesLeftOverride),
        JsonField("starsEarnedOverride", &D::starsEarnedOverride));
    // The reference stays valid until static objects are destroyed at exit, so callers needn't
    // copy the table.
    return table;
}

}  // namespace lexiburst
