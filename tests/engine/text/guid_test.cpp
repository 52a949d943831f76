/*
 * Checks the text form of generated GUIDs character by character, then parsing in both directions.
 * Generated values are random, so the first test looks at their shape and at repeats within a
 * batch.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/guid.h"

namespace {

TEST(GuidTest, NewGuidsAreVersionFourInLowerCaseGroups) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string text = engine::NewGuidText();
        ASSERT_EQ(text.size(), 36u);
        for (std::size_t j = 0; j < text.size(); ++j) {
            // The dashes separate groups of 8, 4, 4, 4 and 12 digits.
            if (j == 8 || j == 13 || j == 18 || j == 23) {
                EXPECT_EQ(text[j], '-');
            } else {
                EXPECT_TRUE((text[j] >= '0' && text[j] <= '9') || (text[j] >= 'a' && text[j] <= 'f')) << text;
            }
        }
        EXPECT_EQ(text[14], '4') << text;
        // This digit holds the variant, whose top two bits are binary 10, leaving 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST(GuidTest, ParsesEitherCaseAndRefusesOtherShapes) {
    const auto parsed = engine::Guid::Parse("0A1B2C3D-4E5F-4a6b-8c7d-9e0f1a2b3c4d");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToString(), "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
    EXPECT_TRUE(engine::Guid().IsEmpty());
    EXPECT_EQ(engine::Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    // The last text has its second dash one place late but keeps the right length, so a length
    // check alone would accept it.
    for (const char* bad : {"", "0a1b2c3d4e5f4a6b8c7d9e0f1a2b3c4d", "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4g",
                            "{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}", "0a1b2c3d-4e5f4-a6b-8c7d-9e0f1a2b3c4d"})
        EXPECT_FALSE(engine::Guid::Parse(bad)) << bad;
}

}  // namespace
