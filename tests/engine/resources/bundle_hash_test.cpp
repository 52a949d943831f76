/*
 * Checks how a bundle hash is made from a file's bytes and how strictly its text form is parsed.
 * Of and ToString lead from bytes to text, Parse leads back, and the tests compare both ends.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/crypto/sha256.h"
#include "engine/resources/bundle_hash.h"

namespace {

TEST(BundleHashTest, IsTheFirstHalfOfTheFilesSha256InLowerCaseHex) {
    const std::string file = "a bundle file";
    const auto hash = engine::BundleHash::Of(file);
    // A SHA-256 has 64 hex digits, so the first 32 are half of it.
    EXPECT_EQ(hash.ToString(), engine::Sha256Hex(file).substr(0, 32));
    EXPECT_EQ(engine::BundleHash::Parse(hash.ToString()), hash);
}

TEST(BundleHashTest, TheParserTakesExactly32LowerCaseHexDigits) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"0123456789abcdef0123456789abcdef", true},
        {"0123456789ABCDEF0123456789abcdef", false},
        {"0123456789abcdef0123456789abcde", false},
        {"0123456789abcdef0123456789abcdef0", false},
        {"0123456789abcdef0123456789abcdeg", false},
        {" 123456789abcdef0123456789abcdef", false},
        {"", false},
    };
    // Parse reports bad text through an empty optional, so one has_value check covers valid and
    // invalid rows alike.
    for (const auto& c : cases) EXPECT_EQ(engine::BundleHash::Parse(c.text).has_value(), c.valid) << c.text;
}

}  // namespace
