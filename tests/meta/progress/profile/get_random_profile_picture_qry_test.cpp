/*
 * Checks the random draw of a profile picture, as a sprite and as a name, against the fixture's
 * atlas of three. A caller may pass its own generator, which makes a draw repeatable, or leave it
 * out and use the engine's shared one. When there is no picture to draw from, the results are a
 * null sprite and an empty name.
 */
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_atlas.h"
#include "engine/media/texture.h"
#include "meta/progress/profile/get_random_profile_picture_qry.h"
#include "tests/meta/progress/profile/profile_test_fixture.h"

namespace lexiburst {
namespace {

using GetRandomProfilePictureQryTest = test::ProfileTest;

TEST_F(GetRandomProfilePictureQryTest, AGivenGeneratorDrawsEveryPictureByItsCleanName) {
    engine::RandomGenerator random(99);
    std::set<std::string> names;
    // With even draws, one given picture is missed sixty times with a chance of (2/3)^60, about 3
    // in 100 billion; the fixed seed also makes every run alike.
    for (int i = 0; i < 60; ++i) names.insert(GetRandomProfilePictureQry::ExecuteName(&random));
    EXPECT_EQ(names, (std::set<std::string>{"a", "b", "c"}));

    engine::RandomGenerator first(5), second(5);
    EXPECT_EQ(GetRandomProfilePictureQry::ExecuteSprite(&first), GetRandomProfilePictureQry::ExecuteSprite(&second));
    const auto sprite = GetRandomProfilePictureQry::ExecuteSprite();  // the engine's shared generator
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(visual->GetProfilePicture(ProfileVisualDataModel::PictureName(sprite.get())), nullptr);
}

TEST_F(GetRandomProfilePictureQryTest, NoRecordNoAtlasOrAnEmptyAtlasGivesNoPicture) {
    const auto expectNone = [](const char* label) {
        SCOPED_TRACE(label);
        EXPECT_EQ(GetRandomProfilePictureQry::ExecuteSprite(), nullptr);
        EXPECT_EQ(GetRandomProfilePictureQry::ExecuteName(), "");
    };
    visual->profilePictureAtlas = engine::SpriteAtlas::Parse(nlohmann::ordered_json::parse(R"({"sprites": []})"),
                                                             std::make_shared<engine::Texture2D>(8, 8), "empty");
    expectNone("an atlas without sprites");
    visual->profilePictureAtlas = nullptr;
    expectNone("no atlas");
    // The record is looked up by this ID, so renaming it hides it although it is still in the
    // database.
    visual->visualID = "something else";
    expectNone("no record");
}

}  // namespace
}  // namespace lexiburst
