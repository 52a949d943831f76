/*
 * Checks the parsing, ordering and hashing of SemanticVersion, and how ValidationResult collects
 * errors from nested objects. Version texts are run from tables, and rejected ones are compared by
 * their exact exception text. Slot and SlotGroup form a two-level object whose single error shows
 * how prefixes are joined.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/core/validation/semantic_version.h"
#include "sdk/core/validation/validatable.h"

namespace {

using bfn::SemanticVersion;

TEST(SemanticVersionTest, ParsesAndPrints) {
    struct Case {
        std::string text;
        int major, minor, patch;
        std::string name;
        int number;
        std::string printed;
    };
    // A missing patch becomes 0 and is printed, so "1.0" prints as "1.0.0". A pre-release name
    // without a number also reads as 0, but prints without it. The trailing "-extra" changes
    // neither name nor number and shows only in the printed text.
    const Case cases[] = {
        {"1.0", 1, 0, 0, "", 0, "1.0.0"},
        {"1.0.1", 1, 0, 1, "", 0, "1.0.1"},
        {"1.6.0-rc.6", 1, 6, 0, "rc", 6, "1.6.0-rc.6"},
        {"1.6.0-rc", 1, 6, 0, "rc", 0, "1.6.0-rc"},
        {"1.6.0-rc.6-extra", 1, 6, 0, "rc", 6, "1.6.0-rc.6-extra"},
        {"10.20.300", 10, 20, 300, "", 0, "10.20.300"},
    };
    for (const auto& c : cases) {
        const SemanticVersion version(c.text);
        EXPECT_EQ(version.Major(), c.major) << c.text;
        EXPECT_EQ(version.Minor(), c.minor) << c.text;
        EXPECT_EQ(version.Patch(), c.patch) << c.text;
        EXPECT_EQ(version.PreReleaseName(), c.name) << c.text;
        EXPECT_EQ(version.PreReleaseNumber(), c.number) << c.text;
        EXPECT_EQ(version.ToString(), c.printed) << c.text;
    }
}

// Turns the constructor's exception into text that can be compared. Text that parses gives "no
// error", which matches none of the expected messages; an exception of another type is not caught
// here and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        SemanticVersion version(text);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

TEST(SemanticVersionTest, MalformedTextGivesTheArgumentError) {
    // Starts with the quote that closes the version text, so "2.3" gives a message beginning
    // "Input version '2.3' doesn't match".
    const std::string core = "' doesn't match semantic versioning 2.0.0 pattern. https://semver.org/spec/v2.0.0.html";
    const std::string pre = "' pre release part doesn't match pattern (alpha|beta|rc)(.number)";
    // The last text has the right shape, but 99999999999 is beyond a 32-bit int; it must give the
    // same error as a bad pattern, not an out-of-range exception.
    for (const std::string text : {"2.3", "1.2.3.4", "", "a.b.c", "1..2", "1.2.99999999999"})
        EXPECT_EQ(ErrorOf(text), "Input version '" + text + core) << text;
    // The three numbers are fine here and only the part after the dash is rejected, which selects
    // the other message.
    for (const std::string text : {"1.6.0-rc.6.1", "1.6.0-rc.x", "1.6.0-rc."})
        EXPECT_EQ(ErrorOf(text), "Input version '" + text + pre) << text;
}

TEST(SemanticVersionTest, OrdersReleasesAfterPreReleases) {
    // Each entry must sort below the next. rc.9 before rc.10 and 1.6.1 before 1.10.0 show that
    // numbers are compared by value, since as text "10" would come before "9".
    const std::vector<std::string> ascending = {"1.6.0-alpha.2", "1.6.0-beta.1", "1.6.0-rc.6", "1.6.0-rc.9",
                                                "1.6.0-rc.10",   "1.6.0",        "1.6.1",      "1.10.0",
                                                "2.0.0"};
    // Nine versions give eight neighbouring pairs; stopping at i + 1 keeps the second index in
    // range.
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        const SemanticVersion lower(ascending[i]);
        const SemanticVersion higher(ascending[i + 1]);
        EXPECT_LT(lower, higher) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_GT(higher.CompareTo(lower), 0);
        EXPECT_TRUE(higher >= lower && lower <= higher && lower != higher);
    }
}

TEST(SemanticVersionTest, NamesIgnoreLetterCaseAndEqualVersionsHashAlike) {
    const SemanticVersion upper("1.6.0-RC.6");
    const SemanticVersion lower("1.6.0-rc.6");
    EXPECT_EQ(upper, lower);
    EXPECT_TRUE(upper.Equals(lower));
    // Equal values have to hash alike, or an unordered container could miss one when looking up
    // the other.
    EXPECT_EQ(std::hash<SemanticVersion>{}(upper), std::hash<SemanticVersion>{}(lower));
    // Letter case is ignored only in comparison; the printed text keeps it.
    EXPECT_EQ(upper.ToString(), "1.6.0-RC.6");

    const std::unordered_set<SemanticVersion> seen = {upper, SemanticVersion("1.0"), SemanticVersion("1.0.0")};
    // "1.0" and "1.0.0" are the same version, so three entries collapse to two.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.count(SemanticVersion("1.6.0-Rc.6")), 1u);
}

// Invalid until id is set, which gives the tests one predictable error.
struct Slot : bfn::IValidatable {
    std::string id;
    void Validate(bfn::ValidationResult& result) const override {
        if (id.empty()) result.AddError("Id is empty");
    }
};

struct SlotGroup : bfn::IValidatable {
    Slot inner;
    void Validate(bfn::ValidationResult& result) const override {
        // Adds B for the inner slot only; a prefix set by an outer caller goes in front of it.
        bfn::ValidatableExtensions::ValidateWithPrefix(inner, result, "B");
    }
};

TEST(ValidationResultTest, StartsWithoutErrors) {
    bfn::ValidationResult result;
    EXPECT_FALSE(result.IsError());
    EXPECT_EQ(result.Errors(), std::nullopt);
    // Neither an empty list nor a missing one turns the result into an error.
    result.AddErrors(std::vector<std::string>{});
    result.AddErrors(std::nullopt);
    EXPECT_FALSE(result.IsError());

    result.AddError("plain");
    EXPECT_TRUE(result.IsError());
    EXPECT_EQ(*result.Errors(), std::vector<std::string>{"plain"});
}

TEST(ValidationResultTest, NestedPrefixesJoinWithDots) {
    SlotGroup group;
    bfn::ValidationResult result;
    bfn::ValidatableExtensions::ValidateWithPrefix(group, result, "A");
    result.AddErrors(std::vector<std::string>{"one", "two"});
    // A and B join in front of the slot's error as "A.B: ". Both are gone when "one" and "two" are
    // added, so those stay bare.
    EXPECT_EQ(*result.Errors(), (std::vector<std::string>{"A.B: Id is empty", "one", "two"}));
    // The nested calls put the prefix back, so one result can go on collecting from further
    // objects.
    EXPECT_EQ(result.Prefix, "");

    Slot valid;
    valid.id = "x";
    EXPECT_FALSE(bfn::ValidatableExtensions::Validate(valid).IsError());
}

}  // namespace
