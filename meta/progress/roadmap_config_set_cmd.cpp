/*
 * Works out, for the last chapter in the collection, which stretch of levels leads from one
 * roadmap mechanic to the next, and stores the result in the roadmap save. Execute checks that the
 * roadmap is enabled and chapters exist; GenerateMechanicsLevelMap then keeps the saved ranges or
 * rebuilds them. The save carries the chapter id and level count the ranges were made for, which
 * decide between the two.
 */
#include "meta/progress/roadmap_config_set_cmd.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/start_up/chapter_state.h"
#include "mechanics/level/get_mechanics_enabled_for_level_qry.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/levels/chapters_state.h"
#include "meta/progress/roadmap_progression_service.h"

namespace lexiburst {

namespace {

// The first of the level's enabled mechanics, in the level's order, that
// counts for the roadmap; None when it has none of them.
MechanicType RoadmapMechanicOf(const std::shared_ptr<LevelDataModel>& level,
                               const std::vector<MechanicType>& unlockable) {
    // Nothing can match an empty list, so the level's mechanics are not even queried.
    if (unlockable.empty()) return MechanicType::None;
    for (const auto& entry : GetMechanicsEnabledForLevelQry::Execute(level).mechanicTypes) {
        const MechanicType type = entry.MechanicType();
        if (std::find(unlockable.begin(), unlockable.end(), type) != unlockable.end()) return type;
    }
    return MechanicType::None;
}

}  // namespace

void RoadmapConfigSetCmd::Execute() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    if (!settings || !settings->roadmapConfig || !settings->roadmapConfig->enabled) return;
    const auto& collection = ChapterState::ChapterCollection;
    if (!collection || collection->chapters.empty()) return;
    GenerateMechanicsLevelMap();
}

void RoadmapConfigSetCmd::GenerateMechanicsLevelMap() {
    const auto& collection = ChapterState::ChapterCollection;
    if (!collection || collection->chapters.empty() || !collection->chapters.back()) return;
    const auto& levels = collection->chapters.back()->levelCollection.levels;
    if (levels.empty()) return;

    const auto& progression = RoadmapProgressionService::ProgressionData();
    const int chapterId = ChaptersState::CurrentChapterId;
    const int levelCount = static_cast<int>(levels.size());
    if (progression->mechanicLevelRanges) {
        // Both values must match for the saved ranges to stand. A new level count within the same
        // chapter rebuilds them just as a new chapter does.
        if (progression->currentChapterId == chapterId && progression->levelCount == levelCount) {
            engine::Log::Info("[GenerateMechanicsLevelMap][LX-645] Same Chapter Set and level count. CurrentChapterId -> " +
                              std::to_string(chapterId) + ", levels.Count -> " + std::to_string(levelCount));
            return;
        }
        if (progression->currentChapterId != chapterId) {
            engine::Log::Info("[GenerateMechanicsLevelMap][LX-645] Different Chapter Sets. CurrentChapterId -> " +
                              std::to_string(chapterId) + ", Saved -> " + std::to_string(progression->currentChapterId));
        }
    }
    // Starts from an empty list, dropping saved ranges. The reference points into the save itself,
    // so the loop below fills it directly.
    auto& ranges = progression->mechanicLevelRanges.emplace();
    progression->currentChapterId = chapterId;
    progression->levelCount = levelCount;

    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    // Static, so the reference below has a lasting empty list to bind to. With it every level
    // yields None, and the single range opened is removed at the end.
    static const std::vector<MechanicType> none;
    const auto& unlockable = settings && settings->roadmapConfig && settings->roadmapConfig->mechanicsUnlockable
                                 ? *settings->roadmapConfig->mechanicsUnlockable
                                 : none;
    // None counts as a mechanic of its own: the first level without one
    // opens a range too.
    std::set<MechanicType> seen;
    // Each mechanic's first level closes the open range and starts another. For levels None, None,
    // A, A, B, ranges open at 0, 2 and 4; the first gets max 2 and leads to A, the second max 4
    // and leads to B, and the third is removed after the loop.
    for (int i = 0; i < levelCount; ++i) {
        const MechanicType mechanic = RoadmapMechanicOf(levels[static_cast<std::size_t>(i)], unlockable);
        // A mechanic that returns later opens no second range.
        if (!seen.insert(mechanic).second) continue;
        if (!ranges.empty()) {
            // The max is the index where the next mechanic first appears, so it equals the next
            // range's min.
            ranges.back().range.max = i;
            ranges.back().nextMechanicType = mechanic;
        }
        RoadmapMechanicLevelRange range;
        range.range.min = i;
        range.previousMechanicType = mechanic;
        ranges.push_back(range);
    }
    // The range after the last new mechanic leads nowhere.
    if (!ranges.empty() && ranges.back().nextMechanicType == MechanicType::None) ranges.pop_back();
    RoadmapProgressionService::ProgressionService().MarkSaveDirty(false);
}

}  // namespace lexiburst
