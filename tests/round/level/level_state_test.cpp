/*
 * Follows the active level from saved progress to the state that depends on it. One fixture covers
 * SetActiveLevel, which logs the level, drops a saved round of another level and updates the
 * letter fill and the mechanics. The other covers the command that picks the level out of the
 * chapter collection by chapter and level index and then makes it active. All of this works on
 * static state and save files, so chapters and progress have to be in place before the command
 * runs.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/reset_registry.h"
#include "engine/storage/storage.h"

#include "foundation/start_up/chapter_state.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/level/is_mechanic_enabled_for_level_qry.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "round/level/level_state.h"
#include "round/level/load_current_level_config_cmd.h"
#include "round/progression/chapter_progression_state.h"
#include "round/progression/level_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<LevelDataModel> Level(const std::string& name, const std::string& version = "1") {
    auto level = std::make_shared<LevelDataModel>();
    level->name = name;
    level->version = version;
    return level;
}

class LevelStateTest : public test::EngineTest {
protected:
    // A saved round of the named level.
    void SaveRoundOf(const std::string& name) {
        auto data = std::make_shared<LevelProgressionDataModel>();
        data->sessionLevelProgression = std::make_shared<SessionLevelProgressionDataModel>();
        data->sessionLevelProgression->levelName = name;
        // The round goes straight into the service's live data; this helper writes no file itself.
        // The level name is what ties the round to its level.
        LevelProgressionService::ProgressionData()->sessionLevelProgression = data->sessionLevelProgression;
    }
    bool RoundSaved() const {
        const auto& data = LevelProgressionService::ProgressionData();
        // Missing progression data and data without a session both count as no saved round.
        return data && data->sessionLevelProgression;
    }
};

TEST_F(LevelStateTest, SettingALevelLogsItAndKeepsOnlyItsOwnSavedRound) {
    SaveRoundOf("level-3");
    LevelState::SetActiveLevel(Level("level-3", "12"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[LevelState][SetActiveLevel][LX-319] -> name: level-3, version: 12"));
    EXPECT_TRUE(RoundSaved());  // the same level resumes

    LevelState::SetActiveLevel(Level("level-4"));
    EXPECT_FALSE(RoundSaved());  // another level's round goes

    // A fresh round is needed here, because the one before is already gone and would prove nothing
    // about setting no level.
    SaveRoundOf("level-4");
    LevelState::SetActiveLevel(nullptr);
    EXPECT_FALSE(RoundSaved());  // no level keeps no round
}

TEST_F(LevelStateTest, TheLevelsLetterFillAndMechanicsFollowIt) {
    // Each level enables a kind of its own, so the set shows which level it follows.
    const auto enabling = [](std::shared_ptr<LevelDataModel> level, const std::string& kind) {
        level->mechanicsEnabled = std::make_shared<MechanicsEnabledDataModel>();
        // Levels name their mechanics in text, and the query below matches that text to an enum
        // value, such as "ice" to MechanicType::Ice.
        level->mechanicsEnabled->mechanicTypes.push_back({kind, true});
        return level;
    };
    // With a fill already current, the check after the first level can tell one that was kept from
    // one that was never set.
    auto earlier = std::make_shared<InvisibleHandConfigDataModel>();
    InvisibleHandState::SetCurrentInvisibleHand(earlier);

    LevelState::SetActiveLevel(enabling(Level("no-fill"), "ice"));
    EXPECT_EQ(InvisibleHandState::CurrentInvisibleHand, earlier);  // kept as it was
    EXPECT_TRUE(IsMechanicEnabledForLevelQry::Execute(MechanicType::Ice));

    auto own = enabling(Level("own-fill"), "box");
    own->invisibleHandConfig = std::make_shared<InvisibleHandConfigDataModel>();
    // The new level's mechanics replace those of the level before instead of adding to them: box
    // comes on and ice goes off.
    LevelState::SetActiveLevel(own);
    EXPECT_EQ(InvisibleHandState::CurrentInvisibleHand, own->invisibleHandConfig);
    EXPECT_TRUE(IsMechanicEnabledForLevelQry::Execute(MechanicType::Box));
    EXPECT_FALSE(IsMechanicEnabledForLevelQry::Execute(MechanicType::Ice));

    // No level is not the same as a level without a fill of its own: that one left the earlier
    // fill in place, while this clears it.
    LevelState::SetActiveLevel(nullptr);
    EXPECT_EQ(InvisibleHandState::CurrentInvisibleHand, nullptr);
    EXPECT_TRUE(LevelMechanicsState::MechanicsEnabled.mechanicTypes.empty());
}

class LoadCurrentLevelConfigTest : public test::EngineTest {
protected:
    // Chapters of the given sizes; level names are "c<chapter>l<level>".
    static void LoadChapters(const std::vector<int>& sizes) {
        // Sizes {3, 2} give c0l0 to c0l2 in the first chapter and c1l0 and c1l1 in the second. A
        // size of 0 gives a chapter without levels.
        auto collection = std::make_shared<ChapterCollectionDataModel>();
        for (int c = 0; c < static_cast<int>(sizes.size()); ++c) {
            auto chapter = std::make_shared<ChapterDataModel>();
            for (int l = 0; l < sizes[c]; ++l)
                chapter->levelCollection.levels.push_back(Level("c" + std::to_string(c) + "l" + std::to_string(l)));
            collection->chapters.push_back(chapter);
        }
        ChapterState::SetChapterCollection(collection);
    }
    void WriteSave(const std::string& relative, const std::string& text) {
        engine::Storage::WriteFileAtomic(dataDir() / relative, text);
    }
};

TEST_F(LoadCurrentLevelConfigTest, ProgressPicksItsLevelAndProgressBeyondTheEndPlaysTheLastOne) {
    struct Case {
        int chapter;
        int level;
        std::string expected;
        int expectedIndex;
    };
    LoadChapters({3, 2});
    // Indices count from 0. Chapter 1 has two levels, so {1, 9} falls back to index 1, and {5, 5},
    // beyond both chapters, ends at c1l1 as well. ActiveLevelIndex holds the index of the level
    // really chosen, not the saved progress.
    for (const Case& c : std::vector<Case>{{0, 1, "c0l1", 1}, {1, 0, "c1l0", 0}, {1, 9, "c1l1", 1}, {5, 5, "c1l1", 1}}) {
        ChapterProgressionState::ChapterProgressionData()->currentChapterProgress = c.chapter;
        ChapterProgressionState::ChapterProgressionData()->currentLevelProgress = c.level;
        LoadCurrentLevelConfigCmd::Execute();
        ASSERT_TRUE(LevelState::ActiveLevel());
        EXPECT_EQ(LevelState::ActiveLevel()->name, c.expected) << c.chapter << "/" << c.level;
        EXPECT_EQ(LevelState::ActiveLevelIndex, c.expectedIndex);
    }
}

// Chapter progress and the running round are saved in separate files and can disagree. When the
// chapter save is absent, unreadable or behind, a round whose name matches the level at its index
// lifts the progress to that level instead of being dropped.
TEST_F(LoadCurrentLevelConfigTest, ALostChapterSaveKeepsTheSavedRoundOfALevelAheadAndItsProgress) {
    struct Case {
        std::string chapterSave;  // none: no file
        std::string roundLevelName;
        std::string expected;
        bool roundKept;
    };
    // The round is saved at index 3, where the only chapter holds c0l3. Saved progress of 1 is
    // behind it and moves up to 3. With an unreadable save and a name that does not match, nothing
    // vouches for index 3, so play starts at c0l0.
    const Case cases[] = {
        {"{broken", "c0l3", "c0l3", true},
        {"", "c0l3", "c0l3", true},
        {R"({"currentLevelProgress": 1, "totalLevelProgress": 1})", "c0l3", "c0l3", true},
        // A round that is not of the level at its index is no evidence.
        {"{broken", "elsewhere", "c0l0", false},
        // Progress past the round: the round is of an earlier level and goes.
        {R"({"currentLevelProgress": 4, "totalLevelProgress": 4})", "c0l3", "c0l4", false},
    };
    for (const auto& c : cases) {
        // Static state outlives a pass of the loop. The reset makes this case work from its own
        // files and not from data loaded for the case before.
        engine::ResetRegistry::ResetAll();
        // The case without a chapter save depends on this, since the file of the case before would
        // otherwise still be there.
        fs::remove_all(dataDir() / "chapter-progression");
        if (!c.chapterSave.empty()) WriteSave("chapter-progression/chapter-progression.json", c.chapterSave);
        // The score of 40 marks this round, so finding it again below shows that the saved round
        // was kept and not replaced by a new one.
        WriteSave("level-progression/level-progression.json",
                  R"({"sessionLevelProgression": {"levelIdx": 3, "levelName": ")" + c.roundLevelName + R"(", "score": 40}})");
        // Six levels leave room for both index 3 and index 4, so the fallback to the last level
        // plays no part here.
        LoadChapters({6});
        LoadCurrentLevelConfigCmd::Execute();
        ASSERT_TRUE(LevelState::ActiveLevel()) << c.chapterSave;
        EXPECT_EQ(LevelState::ActiveLevel()->name, c.expected) << c.chapterSave;
        const auto& session = LevelProgressionService::ProgressionData()->sessionLevelProgression;
        EXPECT_EQ(session != nullptr, c.roundKept) << c.chapterSave;
        if (c.roundKept) {
            EXPECT_EQ(session->score, 40);
            // Both counters end at 3 because the level is in the first chapter, where its index in
            // the chapter and its overall index are the same.
            EXPECT_EQ(ChapterProgressionState::ChapterProgressionData()->currentLevelProgress, 3);
            EXPECT_EQ(ChapterProgressionState::ChapterProgressionData()->totalLevelProgress, 3);
        }
    }
}

TEST_F(LoadCurrentLevelConfigTest, NoChaptersOrAnEmptyChapterSetNoLevel) {
    LoadCurrentLevelConfigCmd::Execute();
    EXPECT_EQ(LevelState::ActiveLevel(), nullptr);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "No chapter collection"));

    // The chapter exists but has no last level to fall back on, so this fails with an error of its
    // own.
    LoadChapters({0});
    LoadCurrentLevelConfigCmd::Execute();
    EXPECT_EQ(LevelState::ActiveLevel(), nullptr);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "holds no levels"));
}

}  // namespace
}  // namespace lexiburst
