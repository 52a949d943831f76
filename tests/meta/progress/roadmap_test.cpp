/*
 * Feeds small made-up level lists through SetChaptersCollectionCmd and checks the mechanic ranges
 * that end up in the roadmap save. A range runs, by zero-based index, from where one mechanic
 * starts to the level that first brings the next. On these ranges the tests look up the range of a
 * level, complete levels to make an unlock pending, and read the save back through a second
 * service. Config, chapter state and progression are shared static state, so the fixture puts its
 * config in place before any levels are set.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/start_up/chapter_state.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/levels/chapters_state.h"
#include "meta/levels/set_chapters_collection_cmd.h"
#include "meta/progress/check_roadmap_target_reached_cmd.h"
#include "meta/progress/get_roadmap_schedule_for_level_qry.h"
#include "meta/progress/roadmap_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using M = MechanicType;

// Switches on each named mechanic. An empty list leaves mechanicsEnabled null, so levels without
// that block are covered as well.
std::shared_ptr<LevelDataModel> LevelWith(const std::vector<std::string>& mechanics) {
    auto level = std::make_shared<LevelDataModel>();
    if (mechanics.empty()) return level;
    level->mechanicsEnabled = std::make_shared<MechanicsEnabledDataModel>();
    for (const auto& name : mechanics) level->mechanicsEnabled->mechanicTypes.push_back({name, true});
    return level;
}

// Both ends are level indexes, and neighbouring ranges share one, as in {0, 2} and {2, 4}.
RoadmapMechanicLevelRange Range(int min, int max, M previous, M next) {
    RoadmapMechanicLevelRange range;
    range.range = {min, max};
    range.previousMechanicType = previous;
    range.nextMechanicType = next;
    return range;
}

class RoadmapTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->roadmapConfig = std::make_shared<RoadmapConfigDataModel>();
        settings->roadmapConfig->enabled = true;
        // Only mechanics in this list count for the roadmap; another one opens no range.
        settings->roadmapConfig->mechanicsUnlockable = std::vector<M>{M::Ice, M::Box, M::Apple};
        GameSettingsConfigState::SetConfig(settings);
    }

    // The levels of the edge case: by index None, None, Ice, Ice, Box, Ice,
    // Apple. A mechanic that does not count (Multiplier) is passed over.
    static std::vector<std::shared_ptr<LevelDataModel>> EdgeCaseLevels() {
        // Index 2 also shows that names match whatever their case. Index 4 has Box beside the Ice
        // already met, so Box is the new one there, and the plain Ice at index 5 opens nothing.
        return {LevelWith({}),          LevelWith({"Multiplier"}), LevelWith({"multiplier", "ice"}), LevelWith({"Ice"}),
                LevelWith({"Box", "Ice"}), LevelWith({"Ice"}),      LevelWith({"Apple"})};
    }

    static void SetLevels(int chapterSetId, std::vector<std::shared_ptr<LevelDataModel>> levels) {
        auto chapter = std::make_shared<ChapterDataModel>();
        chapter->levelCollection.levels = std::move(levels);
        auto collection = std::make_shared<ChapterCollectionDataModel>();
        collection->chapters.push_back(chapter);
        // Set before the command runs, because the command builds the ranges and saves them under
        // this id.
        ChaptersState::CurrentChapterId = chapterSetId;
        SetChaptersCollectionCmd::Execute(collection);
    }

    // Has no value when no roadmap was built, which differs from a built one with an empty list.
    // Tests check that before they dereference it.
    static const std::optional<std::vector<RoadmapMechanicLevelRange>>& Ranges() {
        return RoadmapProgressionService::ProgressionData()->mechanicLevelRanges;
    }
};

TEST_F(RoadmapTest, EachNewMechanicClosesARangeAndTheOpenLastOneIsDropped) {
    SetLevels(4, EdgeCaseLevels());
    ASSERT_TRUE(Ranges());
    // Ice first appears at 2, Box at 4 and Apple at 6, and each of them closes the range before
    // it. Nothing new follows Apple, so no range starts at 6.
    EXPECT_EQ(*Ranges(), (std::vector<RoadmapMechanicLevelRange>{Range(0, 2, M::None, M::Ice), Range(2, 4, M::Ice, M::Box),
                                                                 Range(4, 6, M::Box, M::Apple)}));
    const auto& saved = RoadmapProgressionService::ProgressionData();
    EXPECT_EQ(saved->currentChapterId, 4);
    EXPECT_EQ(saved->levelCount, 7);
}

TEST_F(RoadmapTest, ABoundaryLevelBelongsToTheEarlierRange) {
    SetLevels(4, EdgeCaseLevels());
    // Index 2 ends {0, 2} and also starts {2, 4}; the lookup picks the range it ends.
    EXPECT_EQ(GetRoadmapScheduleForLevelQry::Execute(2), Range(0, 2, M::None, M::Ice));
    EXPECT_EQ(GetRoadmapScheduleForLevelQry::Execute(3), Range(2, 4, M::Ice, M::Box));
    EXPECT_EQ(GetRoadmapScheduleForLevelQry::Execute(4), Range(2, 4, M::Ice, M::Box));
    EXPECT_EQ(GetRoadmapScheduleForLevelQry::Execute(6), Range(4, 6, M::Box, M::Apple));
    EXPECT_FALSE(GetRoadmapScheduleForLevelQry::Execute(7)) << "beyond the last mechanic";
    EXPECT_FALSE(GetRoadmapScheduleForLevelQry::Execute(-1));
}

TEST_F(RoadmapTest, CompletingTheLastLevelOfARangeSavesItsUnlockAsPending) {
    SetLevels(4, EdgeCaseLevels());
    // Index 1 lies inside {0, 2} and unlocks nothing. Index 2 is the end of that range and unlocks
    // its next mechanic, Ice.
    CheckRoadmapTargetReachedCmd::Execute(1);
    EXPECT_FALSE(RoadmapProgressionService::PendingUnlock());
    CheckRoadmapTargetReachedCmd::Execute(2);
    const auto& saved = RoadmapProgressionService::ProgressionData();
    EXPECT_TRUE(RoadmapProgressionService::PendingUnlock());
    EXPECT_EQ(saved->pendingUnlockMechanic, M::Ice);
    EXPECT_EQ(saved->pendingUnlockPrevious, Range(0, 2, M::None, M::Ice));
    // This test creates no EngineEventManager and steps no frame, so the requested save is still
    // waiting.
    EXPECT_TRUE(RoadmapProgressionService::ProgressionService().SavePending());
}

TEST_F(RoadmapTest, AFirstLevelWithAMechanicStartsTheRoadmapBehindIt) {
    SetLevels(1, {LevelWith({"Ice"}), LevelWith({"Box"}), LevelWith({"Box"})});
    // Ice is there from index 0, so it takes the place of None as the previous mechanic and no
    // range leads up to it. The second Box adds nothing.
    EXPECT_EQ(*Ranges(), (std::vector<RoadmapMechanicLevelRange>{Range(0, 1, M::Ice, M::Box)}));
}

TEST_F(RoadmapTest, AMechanicOnTheStartingBoardCountsAsEnabled) {
    auto iced = LevelWith({});
    iced->startingBoard.emplace();
    ConfigCellDataModel cell;
    // Ice appears only on a tile of the board here; the level's mechanicsEnabled stays null.
    cell.tileMechanics["Ice"] = 1;
    iced->startingBoard->board.cells.push_back(cell);
    SetLevels(1, {LevelWith({}), iced, LevelWith({"Box"})});
    EXPECT_EQ(*Ranges(), (std::vector<RoadmapMechanicLevelRange>{Range(0, 1, M::None, M::Ice), Range(1, 2, M::Ice, M::Box)}));
}

TEST_F(RoadmapTest, TheSameSetAndCountKeepTheirRangesAndANewIdOrCountRebuilds) {
    SetLevels(4, EdgeCaseLevels());
    // A reference to the live save, not a copy, so it shows what the later SetLevels calls change.
    auto& saved = *RoadmapProgressionService::ProgressionData();
    saved.mechanicLevelRanges->front().range.min = 99;  // marks the saved list

    // Id 4 and 7 levels match what was saved, so the list is left alone and the edited 99
    // survives.
    SetLevels(4, EdgeCaseLevels());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[GenerateMechanicsLevelMap][LX-645] Same Chapter Set and level count. "
                                               "CurrentChapterId -> 4, levels.Count -> 7"));
    EXPECT_EQ(Ranges()->front().range.min, 99) << "kept, not rebuilt";

    SetLevels(5, EdgeCaseLevels());
    EXPECT_TRUE(log().Contains(LogLevel::Info,
                               "[GenerateMechanicsLevelMap][LX-645] Different Chapter Sets. CurrentChapterId -> 5, Saved -> 4"));
    EXPECT_EQ(Ranges()->front().range.min, 0);
    EXPECT_EQ(saved.currentChapterId, 5);

    // Cleared so that the last check counts only what the coming call logs. A rebuild caused by
    // the level count alone writes no info line.
    log().Clear();
    auto more = EdgeCaseLevels();
    // Index 7 has a mechanic outside the configured list and index 8 a Box met before, so the
    // level count grows from 7 to 9 while the ranges stay at 3.
    more.push_back(LevelWith({"Butterfly"}));
    more.push_back(LevelWith({"Box"}));
    saved.mechanicLevelRanges->front().range.min = 99;
    SetLevels(5, more);
    EXPECT_EQ(Ranges()->front().range.min, 0) << "a new level count rebuilds";
    EXPECT_EQ(saved.levelCount, 9);
    EXPECT_EQ(Ranges()->size(), 3u) << "a level of a mechanic that does not count opens no range of its own";
    EXPECT_EQ(log().Count(LogLevel::Info), 0u);
}

TEST_F(RoadmapTest, WithoutUnlockableMechanicsThereIsNoRoadmap) {
    // An empty list is not the same as a disabled roadmap: the ranges are present but hold
    // nothing, so even index 0 finds none.
    GameSettingsConfigState::GameSettingsConfig->roadmapConfig->mechanicsUnlockable = std::vector<M>{};
    SetLevels(4, EdgeCaseLevels());
    ASSERT_TRUE(Ranges());
    EXPECT_TRUE(Ranges()->empty());
    EXPECT_FALSE(GetRoadmapScheduleForLevelQry::Execute(0));
}

TEST_F(RoadmapTest, ADisabledOrMissingConfigBuildsNothing) {
    GameSettingsConfigState::GameSettingsConfig->roadmapConfig->enabled = false;
    SetLevels(4, EdgeCaseLevels());
    GameSettingsConfigState::GameSettingsConfig->roadmapConfig = nullptr;
    SetLevels(4, EdgeCaseLevels());
    // Neither call stored a list, not even an empty one. Completing index 2, which unlocks Ice
    // when the roadmap is on, then leaves nothing pending.
    EXPECT_FALSE(Ranges());
    CheckRoadmapTargetReachedCmd::Execute(2);
    EXPECT_FALSE(RoadmapProgressionService::PendingUnlock());
}

TEST_F(RoadmapTest, TheRangesAndAPendingUnlockSurviveARestart) {
    // Writes requested saves as frames pass; the second service below depends on the file.
    engine::SceneObject::Create("EngineEventManager")->AddComponent<EngineEventManager>();
    SetLevels(4, EdgeCaseLevels());
    // Index 4 ends {2, 4}, so Box becomes the pending unlock.
    CheckRoadmapTargetReachedCmd::Execute(4);
    StepFrames(2);
    EXPECT_FALSE(RoadmapProgressionService::ProgressionService().SavePending());

    // Stands for the next start of the game: a second service on the same directory and file,
    // which has to take its data from disk.
    ProgressionService<RoadmapProgressionDataModel> restarted(std::string(RoadmapProgressionService::DataDirectoryPath),
                                                              std::string(RoadmapProgressionService::ProgressionFileName));
    const auto& loaded = restarted.ProgressionData();
    ASSERT_TRUE(loaded->mechanicLevelRanges);
    EXPECT_EQ(*loaded->mechanicLevelRanges, *Ranges());
    EXPECT_TRUE(loaded->pendingUnlock);
    EXPECT_EQ(loaded->pendingUnlockMechanic, M::Box);
    EXPECT_EQ(loaded->pendingUnlockPrevious, Range(2, 4, M::Ice, M::Box));
    EXPECT_EQ(loaded->currentChapterId, 4);
}

TEST_F(RoadmapTest, TheConfigReadsItsMechanicsAsNumbers) {
    RoadmapConfigDataModel config;
    // 5 reads as Ice, 3 as Box and 4 as Apple, and the list keeps the order of the text.
    ASSERT_TRUE(engine::FromJsonText(R"({"enabled": true, "enabledInLobby": true, "enabledInGameComplete": false,
        "enabledWhenNoMoreMechanics": true, "mechanicsUnlockable": [5, 3, 4]})", config));
    EXPECT_TRUE(config.enabledInLobby);
    EXPECT_TRUE(config.enabledWhenNoMoreMechanics);
    EXPECT_EQ(config.mechanicsUnlockable, (std::vector<M>{M::Ice, M::Box, M::Apple}));
    GameSettingsConfigDataModel settings;
    // An explicit null still parses and leaves the pointer null, which is the missing config of
    // the test for disabled roadmaps.
    ASSERT_TRUE(engine::FromJsonText(R"({"roadmapConfig": null})", settings));
    EXPECT_EQ(settings.roadmapConfig, nullptr);
}

}  // namespace
}  // namespace lexiburst
