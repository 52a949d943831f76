/*
 * Checks the roadmap settings that ship with the game against each other and against the packaged
 * levels. One test compares the remote default with the offline file, and the other reads the
 * offline record into its data model and compares its mechanics with an order derived from the
 * level pack. Changing the levels so that mechanics first appear in another order therefore means
 * changing the roadmap as well.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "meta/levels/chapter_remote_config_data_ctrl.h"
#include "meta/levels/gs_level_data_wrapper.h"
#include "meta/levels/level_pack_lines.h"
#include "meta/progress/roadmap_config_data_model.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A missing resource is recorded as a failure, but the test goes on with a null value instead of
// dereferencing empty text.
engine::Json PackagedJson(const char* resource) {
    const auto text = engine::Resources::LoadText(resource);
    EXPECT_TRUE(text) << resource;
    return text ? engine::ParseJson(*text) : engine::Json();
}

// The mechanics of the packaged levels in the order the levels first enable
// them.
std::vector<MechanicType> MechanicsInLevelOrder() {
    std::vector<MechanicType> order;
    const auto text = engine::Resources::LoadText(ChapterRemoteConfigDataCtrl::OfflineChapterSetResource);
    if (!text) return order;
    for (const auto& line : SplitLevelPackLinesDroppingEmpty(*text)) {
        const auto wrapper = engine::FromJson<GsLevelDataWrapper>(engine::ParseJson(line));
        // Levels without data or without a mechanics section add nothing to the order.
        if (!wrapper.Data || !wrapper.Data->mechanicsEnabled) continue;
        for (const auto& entry : wrapper.Data->mechanicsEnabled->mechanicTypes) {
            // Keeps the first appearance only: levels enabling A, then B and A, then C give A, B,
            // C. A sorted set would lose this order.
            if (std::find(order.begin(), order.end(), entry.MechanicType()) == order.end()) {
                order.push_back(entry.MechanicType());
            }
        }
    }
    return order;
}

class PackagedGameSettingsTest : public test::EngineTest {};

TEST_F(PackagedGameSettingsTest, TheRemoteDefaultAndTheOfflineFileShipTheSameRoadmap) {
    const auto remote = PackagedJson("RemoteConfig")["game_settings_config"]["roadmapConfig"];
    const auto offline = PackagedJson("_ProjectResources/OfflineData/GameSettings")["roadmapConfig"];
    // Two missing sections would compare equal as null, so one side must be shown to exist.
    EXPECT_FALSE(offline.is_null());
    EXPECT_EQ(remote, offline);
}

TEST_F(PackagedGameSettingsTest, TheRoadmapShowsInLobbyAndGameCompleteWithTheMechanicsInLevelOrder) {
    const auto given = PackagedJson("_ProjectResources/OfflineData/GameSettings")["roadmapConfig"];
    const auto roadmap = engine::FromJson<RoadmapConfigDataModel>(given);
    // Read strictly: written again, the record gives back every member it was
    // given, so no member is misspelt into a default.
    EXPECT_EQ(engine::ToJson(roadmap), given);
    EXPECT_TRUE(roadmap.enabled);
    EXPECT_TRUE(roadmap.enabledInLobby);
    EXPECT_TRUE(roadmap.enabledInGameComplete);
    // Asserted because the next line dereferences it.
    ASSERT_TRUE(roadmap.mechanicsUnlockable);
    EXPECT_EQ(*roadmap.mechanicsUnlockable, MechanicsInLevelOrder());
}

}  // namespace
}  // namespace lexiburst
