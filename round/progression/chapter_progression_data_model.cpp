/*
 * Defines how the chapter progress and its nested records map to JSON, and repairs null parts of
 * the data. The tables of the two classes derived from ProgressionDataModel start from the base
 * class's fields and add their own. Validate puts default objects in place of null pointers, so
 * that other code can dereference them unchecked, as the daily restore does.
 */
#include "round/progression/chapter_progression_data_model.h"

#include "engine/json/json_type_registry.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<DynamicDifficultyLevelProgressionDataModel>&
DynamicDifficultyLevelProgressionDataModel::JsonFields() {
    using M = DynamicDifficultyLevelProgressionDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("difficultyAssigned", &M::difficultyAssigned),
        JsonField("averageAttemptsWhenAssigned", &M::averageAttemptsWhenAssigned));
    return table;
}

const engine::JsonFieldTable<EncounteredLevelProgressionDataModel>& EncounteredLevelProgressionDataModel::JsonFields() {
    using M = EncounteredLevelProgressionDataModel;
    // The base table goes in first; without it the inherited fields would be missing from this
    // one.
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("attempts", &M::attempts), JsonField("completed", &M::completed),
        JsonField("starsEarned", &M::starsEarned), JsonField("movesUsed", &M::movesUsed),
        JsonField("movesRemaining", &M::movesRemaining), JsonField("maxMoves", &M::maxMoves),
        JsonField("dynamicDifficultyData", &M::dynamicDifficultyData));
    return table;
}

const engine::JsonFieldTable<ChapterProgressionDataModel>& ChapterProgressionDataModel::JsonFields() {
    using M = ChapterProgressionDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("currentChapterProgress", &M::currentChapterProgress),
        JsonField("currentLevelProgress", &M::currentLevelProgress),
        JsonField("totalLevelProgress", &M::totalLevelProgress),
        JsonField("encounteredLevelsData", &M::encounteredLevelsData),
        JsonField("dailyRewardedVideoAbility", &M::dailyRewardedVideoAbility));
    return table;
}

void ChapterProgressionDataModel::Validate() {
    if (!dailyRewardedVideoAbility) dailyRewardedVideoAbility = std::make_shared<RateLimitedRewardedVideoAbilityDataModel>();
    // The record is a reference to the map's own pointer, so a new object replaces the null in
    // place and the level index stays.
    for (auto& [index, record] : encounteredLevelsData) {
        if (!record) record = std::make_shared<EncounteredLevelProgressionDataModel>();
        // This must follow the check above, because it dereferences the record. A record just made
        // there already has its difficulty data from the member initialiser, so this branch serves
        // existing records that hold null.
        if (!record->dynamicDifficultyData)
            record->dynamicDifficultyData = std::make_shared<DynamicDifficultyLevelProgressionDataModel>();
    }
}

}  // namespace lexiburst
