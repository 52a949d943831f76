/*
 * Tests turning names into enum values, listing an enum's values, and stepping an iterator while
 * handing out its elements. The enum helpers work from an EnumNames table, which this test
 * supplies for an enum of its own; Direction brings its table along. Failed lookups give the value
 * 0 and no error, so callers cannot tell an unknown name from a member that is 0.
 */
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/enums/enum_utils.h"
#include "foundation/enums/enumerator_extensions.h"
#include "foundation/records/direction.h"

namespace lexiburst {

enum class TestMechanic { None = 0, Multiplier = 1, ExtraMove = 2, Box = 3 };

// The specialization has to stand in the namespace of the template, outside the unnamed one below,
// and before the first use of the table.
template <>
struct EnumNames<TestMechanic> {
    // The order of the entries matters: the value list is expected to come out in this order.
    static constexpr std::pair<TestMechanic, std::string_view> entries[] = {
        {TestMechanic::None, "None"},
        {TestMechanic::Multiplier, "Multiplier"},
        {TestMechanic::ExtraMove, "ExtraMove"},
        {TestMechanic::Box, "Box"},
    };
};

namespace {

TEST(EnumUtilsTest, NamesMatchIgnoringCaseAndUnknownNamesGiveZero) {
    struct Case {
        std::string name;
        TestMechanic expected;
    };
    // The whole name must match: "Boxes" does not fall back to Box, and the space in "extra move"
    // is not skipped.
    const Case cases[] = {{"extramove", TestMechanic::ExtraMove}, {"EXTRAMOVE", TestMechanic::ExtraMove},
                          {"Box", TestMechanic::Box},             {"", TestMechanic::None},
                          {"Boxes", TestMechanic::None},          {"extra move", TestMechanic::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(EnumUtils::GetTypeFromString<TestMechanic>(c.name), c.expected) << "'" << c.name << "'";
    }
    // Direction has no member 0, and still an unknown name gives the value 0.
    EXPECT_EQ(EnumUtils::GetTypeFromString<Direction>("southwest"), Direction::SouthWest);
    // Compared as an integer because no Direction member is named for 0.
    EXPECT_EQ(static_cast<int>(EnumUtils::GetTypeFromString<Direction>("up")), 0);
}

TEST(EnumUtilsTest, ListsKeepEveryResultInOrderAndNoneStaysNone) {
    // An unknown name keeps its place as None, so results line up with the input by index. A
    // missing list stays missing and does not become an empty one.
    const auto types = EnumUtils::GetTypesFromStrings<TestMechanic>(
        std::vector<std::string>{"box", "nope", "multiplier"});
    ASSERT_TRUE(types.has_value());
    EXPECT_EQ(*types, (std::vector<TestMechanic>{TestMechanic::Box, TestMechanic::None, TestMechanic::Multiplier}));
    EXPECT_FALSE(EnumUtils::GetTypesFromStrings<TestMechanic>(std::nullopt).has_value());
}

TEST(EnumUtilsTest, ValuesComeInDeclarationOrder) {
    EXPECT_EQ(EnumValuesArrayCacher<TestMechanic>::Values(),
              (std::vector<TestMechanic>{TestMechanic::None, TestMechanic::Multiplier, TestMechanic::ExtraMove,
                                         TestMechanic::Box}));
    EXPECT_EQ(EnumValuesArrayCacher<Direction>::Values().size(), 8u);
}

TEST(EnumeratorExtensionsTest, PeekGivesEachElementThenTheDefault) {
    const std::vector<int> values{4, 5};
    auto it = values.begin();
    // Starts at -1 so that the final 0 can only come from the call at the end, which returns false
    // and resets the value instead of leaving the last element, 5, in it.
    int peek = -1;
    EXPECT_TRUE(EnumeratorExtensions::MoveNextWithPeek(it, values.end(), peek));
    EXPECT_EQ(peek, 4);
    EXPECT_TRUE(EnumeratorExtensions::MoveNextWithPeek(it, values.end(), peek));
    EXPECT_EQ(peek, 5);
    EXPECT_FALSE(EnumeratorExtensions::MoveNextWithPeek(it, values.end(), peek));
    EXPECT_EQ(peek, 0);
}

}  // namespace
}  // namespace lexiburst
