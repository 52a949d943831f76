/*
 * Pins down the edge cases of the text helpers: empty input, missing separators, letter case and
 * malformed URLs. It also checks the form of generated guids.
 */
#include <regex>
#include <stdexcept>

#include <gtest/gtest.h>

#include "foundation/records/guid_identifiable.h"
#include "foundation/text/string_extensions.h"
#include "foundation/text/string_utils.h"

namespace lexiburst {
namespace {

TEST(StringUtilsTest, ContainsAmountCountsOverlappingHitsInAnyCase) {
    // "aa" starts at index 0 and again at index 1, so the search moves on by one character after a
    // hit, not by the length of the hit.
    EXPECT_EQ(StringUtils::StringContainsAmount("aaa", "aa"), 2);
    EXPECT_EQ(StringUtils::StringContainsAmount("BaNaNa", "an"), 2);
    EXPECT_EQ(StringUtils::StringContainsAmount("quiz", "e"), 0);
    EXPECT_EQ(StringUtils::StringContainsAmount("", "e"), 0);
    // An empty search text is refused with an exception, while an empty text to search in simply
    // gives 0.
    EXPECT_THROW(StringUtils::StringContainsAmount("word", ""), std::out_of_range);
}

TEST(StringUtilsTest, CapitaliseAndTreeItems) {
    EXPECT_EQ(StringUtils::CapitaliseFirstLetter("word game"), "Word game");
    EXPECT_EQ(StringUtils::CapitaliseFirstLetter(""), "");
    EXPECT_EQ(StringUtils::ExtractFinalTreeItem("Menus/Shop/Coins"), "Coins");
    EXPECT_EQ(StringUtils::ExtractFinalTreeItem("Coins"), "Coins");
    // The result is whatever follows the last slash, so a trailing slash gives an empty string.
    // That differs from empty input, which gives no value at all.
    EXPECT_EQ(StringUtils::ExtractFinalTreeItem("Menus/"), "");
    EXPECT_EQ(StringUtils::ExtractFinalTreeItem(""), std::nullopt);
}

TEST(StringExtensionsTest, SanitizeUrlTrimsRemovesSpacesAndMendsTheScheme) {
    // Covers three repairs at once: outer whitespace including the line break, spaces inside the
    // address, and the misspelt scheme.
    EXPECT_EQ(StringExtensions::SanitizeUrl("  htps://exa mple.com/a b \n"), "https://example.com/ab");
    EXPECT_EQ(StringExtensions::SanitizeUrl("https://example.com"), "https://example.com");
    EXPECT_EQ(StringExtensions::SanitizeUrl(""), "");
    EXPECT_EQ(StringExtensions::SanitizeUrl("   "), "");
}

TEST(StringExtensionsTest, ShortGuidIsThePartBeforeTheFirstHyphen) {
    EXPECT_EQ(StringExtensions::ToShortGuid("1a2b3c4d-0000-4000-8000-000000000000"), "1a2b3c4d");
    // Without a hyphen the whole text comes back.
    EXPECT_EQ(StringExtensions::ToShortGuid("plain"), "plain");
}

TEST(GuidTest, NewGuidsAreLowerCaseGroupsAndDiffer) {
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    const auto first = IGuidIdentifiable::GenerateNewGuid();
    const auto second = IGuidIdentifiable::GenerateNewGuid();
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace lexiburst
