/*
 * Checks which names count as secret and how their values are replaced by *** in JSON bodies and
 * in query strings before these are logged. The tests are tables of input and expected text that
 * share no state. Whatever holds no secret has to come back unchanged, down to its spacing.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "sdk/core/http/http_log_redaction.h"

namespace {

using bfn::HttpLogRedaction;

// Names are judged by whole words, split at separators and at capitals: PushToken and push_token
// both contain the word token. Plain substring search would be wrong, as keyboard and monkey_count
// contain "key" and must stay readable.
TEST(HttpLogRedactionTest, SecretNames) {
    struct Case {
        const char* name;
        bool secret;
    };
    const Case cases[] = {
        {"token", true},        {"push_token", true},   {"PushToken", true},     {"access-token", true},
        {"password", true},     {"client_secret", true}, {"signature", true},    {"credentials", true},
        {"key", true},          {"api_key", true},       {"signingKeys", true},  {"Authorization", true},
        {"chest_jwt", true},    {"intentJwt", true},
        {"name", false},        {"keyboard", false},     {"monkey_count", false}, {"id", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpLogRedaction::IsSecretName(c.name), c.secret) << c.name;
}

TEST(HttpLogRedactionTest, Bodies) {
    struct Case {
        std::string body;
        std::string logged;
    };
    // A secret name hides its whole value whatever the type, so the credentials object becomes one
    // string and the number 7 becomes "***". A null stays null, and text that is not JSON is left
    // as it is.
    const Case cases[] = {
        // Nothing to hide: byte for byte, spacing included.
        {"{ \"name\": \"Ann\" }", "{ \"name\": \"Ann\" }"},
        {"", ""},
        {"<html>token=abc</html>", "<html>token=abc</html>"},
        {R"({"token":"abc","n":1})", R"({"token":"***","n":1})"},
        {R"({"user":{"credentials":{"pin":1234}},"list":[{"api_key":7}]})",
         R"({"user":{"credentials":"***"},"list":[{"api_key":"***"}]})"},
        {R"({"token":null})", R"({"token":null})"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpLogRedaction::RedactBody(c.body), c.logged) << c.body;
}

TEST(HttpLogRedactionTest, BodiesWithExtraSecretNames) {
    // Extra names are matched against the full name, so ifa hides IFA but not ifa_type. The
    // general rule still applies beside them, which is why bid_token is hidden too.
    const std::string_view extra[] = {"buyeruid", "ifa"};
    struct Case {
        std::string body;
        std::string logged;
    };
    const Case cases[] = {
        {R"({"buyeruid":"u1","ifa":"a-b","bid_token":"t","id":2})",
         R"({"buyeruid":"***","ifa":"***","bid_token":"***","id":2})"},
        // Nested, and compared as secret names are: case and separators aside.
        {R"({"user":{"BuyerUid":"u1"},"device":{"IFA":"x","ifa_type":"gaid"}})",
         R"({"user":{"BuyerUid":"***"},"device":{"IFA":"***","ifa_type":"gaid"}})"},
        // Exact names only: words that merely contain one stay.
        {R"({"verifact":1,"buyeruids":[1]})", R"({"verifact":1,"buyeruids":[1]})"},
        {R"({"ifa":null})", R"({"ifa":null})"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpLogRedaction::RedactBody(c.body, extra), c.logged) << c.body;
    // Without the extra names only the general rule applies.
    EXPECT_EQ(HttpLogRedaction::RedactBody(R"({"buyeruid":"u1"})"), R"({"buyeruid":"u1"})");
}

TEST(HttpLogRedactionTest, Queries) {
    struct Case {
        std::string path;
        std::string logged;
    };
    // The name is decoded before it is judged but written back as it came: push%5Ftoken counts as
    // push_token. Text after # is not part of the query, so the second key keeps its value.
    const Case cases[] = {
        {"/a", "/a"},
        {"/a?", "/a?"},
        {"/a?id=1&push%5Ftoken=x+y&flag", "/a?id=1&push%5Ftoken=***&flag"},
        {"/a?key=1#key=2", "/a?key=***#key=2"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpLogRedaction::RedactQuery(c.path), c.logged) << c.path;
}

TEST(HttpLogRedactionTest, BodiesNestedFarDeeperThanAStackAreHandledWithoutRecursion) {
    constexpr std::size_t kDepth = 100000;
    // Each step opens an object and an array, so the text is 200000 levels deep around the core.
    const auto nested = [&](const std::string& core) {
        std::string text;
        for (std::size_t i = 0; i < kDepth; ++i) text += "{\"a\":[";
        text += core;
        for (std::size_t i = 0; i < kDepth; ++i) text += "]}";
        return text;
    };
    const std::string plain = nested("1");
    EXPECT_EQ(HttpLogRedaction::RedactBody(plain), plain);
    // At this depth a body with a secret is replaced as a whole by a fixed text, while the plain
    // one above comes back unchanged.
    EXPECT_EQ(HttpLogRedaction::RedactBody(nested(R"({"token":"t0p"})")), HttpLogRedaction::DeepBodyWithSecrets);
    // Brackets inside strings are text, not nesting.
    const std::string quoted = R"({"note":")" + std::string(1000, '[') + R"(","token":"x"})";
    // If the 1000 brackets counted as depth, the fixed text could appear here instead of the body
    // with only its token hidden.
    EXPECT_EQ(HttpLogRedaction::RedactBody(quoted), R"({"note":")" + std::string(1000, '[') + R"(","token":"***"})");
}

}  // namespace
