/*
 * Checks the profile's visual record in two ways: as it is packaged with the game, and with an
 * atlas name that leads nowhere. The first test reads the real databases and follows the record to
 * its atlas description; the second makes a bare record and asks it for pictures. No scene or
 * panel is needed, so both run on the plain engine fixture.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "meta/progress/profile/profile_constants.h"
#include "meta/progress/profile/profile_visual_data_model.h"
#include "presentation/visual_data/visual_database_index.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using ProfileVisualDataModelTest = test::EngineTest;

// Reading the databases decodes no picture: the atlas waits until the
// pictures are wanted.
TEST_F(ProfileVisualDataModelTest, ThePackagedRecordNamesTheProfileAtlasOfTwelveAvatars) {
    const auto loaded = VisualDatabaseIndex::Load();
    EXPECT_TRUE(loaded.errors.empty());
    // Stays null if the entry is missing or is of another type, because the cast then gives null;
    // the assertion below catches both.
    std::shared_ptr<ProfileVisualDataModel> record;
    for (const auto& database : loaded.databases)
        if (database->VisualDatabaseID() == ProfileConstants::VisualDatabaseKey)
            record = std::dynamic_pointer_cast<ProfileVisualDataModel>(
                database->GetVisualData(ProfileConstants::ProfileVisualDataKey));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->profilePictureAtlasName, "Sprites/profile");
    EXPECT_EQ(record->profilePictureAtlas, nullptr);
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());

    // The description is read as plain JSON, so the avatars are counted without loading the
    // picture.
    const auto sidecar = engine::Resources::LoadJson("Sprites/profile.json");
    ASSERT_TRUE(sidecar);
    EXPECT_EQ((*sidecar)["sprites"].size(), 12u);
}

TEST_F(ProfileVisualDataModelTest, AnAtlasThatCannotBeReadGivesNoPictureAndIsTriedOnce) {
    ProfileVisualDataModel record;
    record.profilePictureAtlasName = "Sprites/no-such-atlas";
    // This first request tries the atlas and fails. The two draws after it must reuse that result,
    // so three requests leave a single error in the log.
    EXPECT_TRUE(record.CachedProfilePictureSprites().empty());
    EXPECT_EQ(record.GetRandomProfilePicture(), nullptr);
    EXPECT_EQ(record.GetRandomProfilePictureName(), "");
    EXPECT_EQ(log().Messages(engine::LogLevel::Error).size(), 1u) << "one complaint, not one per draw";
}

}  // namespace
}  // namespace lexiburst
