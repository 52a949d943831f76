/*
 * Fixes the rules for copying and reading analytics contexts and content data. A plain copy shares
 * the dictionary of a filled original, while Clone gives entries of its own, and an empty context
 * has nothing to share yet. Typed getters return a default for an absent value and throw for one
 * of another type, whereas the event helpers answer with nullopt.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "sdk/analytics/pipeline/analytics_context.h"
#include "sdk/analytics/pipeline/analytics_event_extensions.h"

namespace {

using bfn::AnalyticsContext;

// `derive` makes the second context, and `originalSourceAfter` is what the original reads after
// only the second one has been written to.
struct CopyCase {
    std::string name;
    bool fillOriginal;
    std::function<AnalyticsContext(const AnalyticsContext&)> derive;
    std::optional<std::string> originalSourceAfter;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsContextCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(AnalyticsContextCopyTest, SharesItsDictionaryOnceItHasOne) {
    const auto& c = GetParam();
    AnalyticsContext original;
    // The first write gives the original its dictionary, so this line decides whether there is
    // something to share.
    if (c.fillOriginal) original.SetDetail("revive");
    AnalyticsContext derived = c.derive(original);
    derived.SetSource("level_fail");
    EXPECT_EQ(original.Source(), c.originalSourceAfter);
    EXPECT_EQ(original.Empty(), !c.fillOriginal);
    EXPECT_EQ(derived.Source(), "level_fail");
    EXPECT_EQ(derived.Detail(), c.fillOriginal ? std::optional<std::string>("revive") : std::nullopt);
}

// Only the copy of a filled context writes through: its SetSource("level_fail") shows in the
// original. A copy of an empty context gets its own dictionary with its first write, so the
// original's source stays unset.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsContextCopyTest,
    ::testing::Values(
        CopyCase{"CopyOfAnEmptyContext", false, [](const AnalyticsContext& c) { return c; }, std::nullopt},
        CopyCase{"CopyOfAFilledContext", true, [](const AnalyticsContext& c) { return c; }, "level_fail"},
        CopyCase{"CloneOfAnEmptyContext", false, [](const AnalyticsContext& c) { return c.Clone(); }, std::nullopt},
        CopyCase{"CloneOfAFilledContext", true, [](const AnalyticsContext& c) { return c.Clone(); }, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(AnalyticsContextTest, UnsetValuesReadAsTheirTypesDefault) {
    AnalyticsContext context;
    EXPECT_TRUE(context.Empty());
    EXPECT_EQ(context.Amount(), 0);
    EXPECT_EQ(context.Item(), std::nullopt);
    context.SetItem("coins");
    EXPECT_FALSE(context.Empty());
    // The context now has a dictionary, but a key missing from it still reads as 0.
    EXPECT_EQ(context.Amount(), 0);
    EXPECT_EQ(context.Balance(), 0);
    context.SetAmount(-3);
    context.SetLevel(12);
    context.SetGameRoundId(std::nullopt);
    EXPECT_EQ(context.Amount(), -3);
    EXPECT_EQ(context.Level(), 12);
    EXPECT_EQ(context.GameRoundId(), std::nullopt);
    EXPECT_EQ(context.GetValue<std::int32_t>("missing"), 0);
}

TEST(AnalyticsContextTest, AValueOfAnotherTypeIsAClearError) {
    AnalyticsContext context;
    context.SetValue("amount", "seven");
    try {
        (void)context.Amount();
        FAIL() << "no error";
    } catch (const bfn::AnalyticsContextCastError& e) {
        // The message names the key, the type that is stored and the type that was asked for.
        EXPECT_STREQ(e.what(), "The analytics context value \"amount\" is string, not int32");
    }
    context.SetValue("item", 4);
    EXPECT_THROW((void)context.Item(), bfn::AnalyticsContextCastError);
}

TEST(AnalyticsContextTest, EventHelpersReadOnlyTextArguments) {
    bfn::AnalyticsEvent event;
    EXPECT_EQ(bfn::AnalyticsEventExtensions::GetArgumentType(event), std::nullopt);
    event.Data.Set("argument_type", 5);
    event.Data.Set("argument_value", "win");
    // A number under the key reads as no text at all, without the exception that a context would
    // throw.
    EXPECT_EQ(bfn::AnalyticsEventExtensions::GetArgumentType(event), std::nullopt);
    EXPECT_EQ(bfn::AnalyticsEventExtensions::GetArgumentValue(event), "win");
    // Compares addresses: the helper returns the event's own data, not a copy.
    EXPECT_EQ(&bfn::AnalyticsEventExtensions::GetReadOnlyData(event), &event.Data);
}

TEST(AnalyticsContextTest, ContentDataSharesItsEntriesAndKeepsItsKey) {
    EXPECT_STREQ(bfn::AnalyticsContentData::Key, "AnalyticsContentData");
    bfn::AnalyticsContentData content(bfn::AnalyticsDictionary{{"letter_1", "a"}});
    bfn::AnalyticsContentData copy = content;
    copy.contents->Set("letter_1_target", 3);
    // The copy's pointer leads to the same entries, so the original counts the added one too:
    // letter_1 and letter_1_target make two.
    EXPECT_EQ(content.contents->size(), 2u);
    EXPECT_EQ(bfn::ToJson(bfn::AnalyticsValue(content)).dump(), R"({"letter_1":"a","letter_1_target":3})");
}

}  // namespace
