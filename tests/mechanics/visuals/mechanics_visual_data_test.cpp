/*
 * Checks that the packaged visual database has an entry with a title and two board icons for each
 * of the ten mechanic kinds, and that a missing title falls back to the id.
 */
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/media/sprite_atlas.h"
#include "mechanics/config/mechanics_constants.h"
#include "mechanics/model/mechanic_type_names.h"
#include "mechanics/visuals/mechanics_visual_data.h"
#include "presentation/visual_data/visual_data_reader.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class MechanicsVisualDataTest : public test::EngineTest {};

TEST_F(MechanicsVisualDataTest, EveryKindHasItsIconsAndTitleInThePackagedDatabase) {
    const auto result = VisualDataReader::ReadDatabase("VisualData/mechanics_database");
    EXPECT_TRUE(result.errors.empty());
    ASSERT_TRUE(result.database);
    EXPECT_EQ(result.database->VisualDatabaseID(), MechanicsConstants::MechanicsVisualDatabaseKey);
    const auto atlas = engine::SpriteAtlas::Load("Sprites/board");
    ASSERT_TRUE(atlas);
    // Kinds are numbered from 1, so the cast covers 1 to 10 and leaves 0 out.
    for (int number = 1; number <= 10; ++number) {
        const std::string name = MechanicTypeName(static_cast<MechanicType>(number));
        // The cast gives null both for a missing entry and for one of another type, and the
        // assertion stops before either is used.
        const auto visuals = std::dynamic_pointer_cast<MechanicsVisualData>(result.database->GetVisualData(name));
        ASSERT_TRUE(visuals) << name;
        // The lookup takes the name in its own case, while the stored id is lower case.
        EXPECT_EQ(visuals->VisualID(), Lower(name));
        EXPECT_FALSE(visuals->unlockTitle.empty()) << name;
        EXPECT_TRUE(atlas->GetSprite(visuals->mechanicGoalIcon)) << name;
        EXPECT_TRUE(atlas->GetSprite(visuals->mechanicUnlockedIcon)) << name;
    }
}

TEST_F(MechanicsVisualDataTest, WithoutATitleTheIdStandsIn) {
    MechanicsVisualData visuals;
    visuals.visualID = "ice";
    EXPECT_EQ(visuals.UnlockTitle(), "ice");
    visuals.unlockTitle = "Ice";
    EXPECT_EQ(visuals.UnlockTitle(), "Ice");
}

}  // namespace
}  // namespace lexiburst
