/*
 * Checks how URI references are parsed, normalized and resolved against a base, and how text is
 * escaped for forms and for URI data. Resolution is driven by a table of references that share one
 * base, and results are compared as whole strings, so a wrong separator or a lost component shows
 * up as well.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/net/uri.h"
#include "engine/net/url_encoding.h"

namespace {

using engine::Uri;

struct ResolveCase {
    const char* reference;
    const char* target;
};

// RFC 3986 section 5.4.1 and 5.4.2.
const ResolveCase RfcExamples[] = {
    {"g:h", "g:h"}, {"g", "http://a/b/c/g"}, {"./g", "http://a/b/c/g"}, {"g/", "http://a/b/c/g/"},
    {"/g", "http://a/g"}, {"//g", "http://g"}, {"?y", "http://a/b/c/d;p?y"}, {"g?y", "http://a/b/c/g?y"},
    {"#s", "http://a/b/c/d;p?q#s"}, {"g#s", "http://a/b/c/g#s"}, {"g?y#s", "http://a/b/c/g?y#s"},
    {";x", "http://a/b/c/;x"}, {"g;x", "http://a/b/c/g;x"}, {"g;x?y#s", "http://a/b/c/g;x?y#s"},
    {"", "http://a/b/c/d;p?q"}, {".", "http://a/b/c/"}, {"./", "http://a/b/c/"}, {"..", "http://a/b/"},
    {"../", "http://a/b/"}, {"../g", "http://a/b/g"}, {"../..", "http://a/"}, {"../../", "http://a/"},
    {"../../g", "http://a/g"},
    // Abnormal examples.
    {"../../../g", "http://a/g"}, {"../../../../g", "http://a/g"}, {"/./g", "http://a/g"}, {"/../g", "http://a/g"},
    {"g.", "http://a/b/c/g."}, {".g", "http://a/b/c/.g"}, {"g..", "http://a/b/c/g.."}, {"..g", "http://a/b/c/..g"},
    {"./../g", "http://a/b/g"}, {"./g/.", "http://a/b/c/g/"}, {"g/./h", "http://a/b/c/g/h"},
    {"g/../h", "http://a/b/c/h"}, {"g;x=1/./y", "http://a/b/c/g;x=1/y"}, {"g;x=1/../y", "http://a/b/c/y"},
    {"g?y/./x", "http://a/b/c/g?y/./x"}, {"g?y/../x", "http://a/b/c/g?y/../x"}, {"g#s/./x", "http://a/b/c/g#s/./x"},
    {"g#s/../x", "http://a/b/c/g#s/../x"}, {"http:g", "http:g"},
};

TEST(UriTest, ResolvesTheRfcExamples) {
    // The reference replaces what follows the base's last slash, so "g" lands beside "d;p". For
    // "../g" the directory /b/c/ loses its last segment, which gives /b/g. Extra ".." steps stop
    // at the root: "../../../g" is still /g.
    const Uri base = Uri::ParseAbsolute("http://a/b/c/d;p?q");
    for (const auto& c : RfcExamples) EXPECT_EQ(base.Resolve(c.reference).ToString(), c.target) << c.reference;
}

// The base path is cut after its last slash before the reference is appended: "/v1/" keeps v1,
// while in "/v1" it is the last segment and goes. A leading slash in the reference discards the
// whole base path.
TEST(UriTest, ARelativePathReplacesTheLastSegmentUnlessTheBaseEndsInASlash) {
    EXPECT_EQ(Uri::ParseAbsolute("https://api.example.com/v1/").Resolve("users/7").ToString(),
              "https://api.example.com/v1/users/7");
    EXPECT_EQ(Uri::ParseAbsolute("https://api.example.com/v1").Resolve("users/7").ToString(),
              "https://api.example.com/users/7");
    EXPECT_EQ(Uri::ParseAbsolute("https://api.example.com/v1/").Resolve("/users").ToString(),
              "https://api.example.com/users");
    // A base without a path still gets a slash between host and reference.
    EXPECT_EQ(Uri::ParseAbsolute("https://api.example.com").Resolve("users").ToString(),
              "https://api.example.com/users");
}

TEST(UriTest, SplitsComponentsAndNormalizesSchemeAndHost) {
    const Uri uri = Uri::ParseAbsolute("HTTPS://User@Example.COM:8443/a/b?x=1&y=2#frag");
    EXPECT_EQ(uri.Scheme(), "https");
    // Scheme and host are lowered, but user info keeps its case.
    EXPECT_EQ(uri.UserInfo(), "User");
    EXPECT_EQ(uri.Host(), "example.com");
    EXPECT_EQ(uri.Port(), 8443);
    EXPECT_EQ(uri.Path(), "/a/b");
    EXPECT_EQ(uri.Query(), "x=1&y=2");
    EXPECT_EQ(uri.Fragment(), "frag");
    EXPECT_EQ(uri.ToString(), "https://User@example.com:8443/a/b?x=1&y=2#frag");
    EXPECT_EQ(uri.WithoutQueryAndFragment(), "https://User@example.com:8443/a/b");
    EXPECT_EQ(Uri::ParseAbsolute("http://[::1]:80/").Host(), "[::1]");
    EXPECT_EQ(Uri::ParseAbsolute("lexiburst://open/level?id=3").Host(), "open");
}

TEST(UriTest, EscapesUnsafeBytesAndRefusesBrokenText) {
    EXPECT_EQ(Uri::Parse("http://a/my file\xC3\xA9.txt").ToString(), "http://a/my%20file%C3%A9.txt");
    // In turn: a line break, escapes with non-hex or too few digits, a scheme starting with a
    // digit, a port above 65535, a port that is no number, and an unclosed IPv6 bracket.
    for (const char* bad : {"http://a/\r\nHost: b", "http://a/%zz", "http://a/%4", "1http://a", "http://a:99999/",
                            "http://a:port/", "http://[::1/"})
        EXPECT_FALSE(Uri::TryParse(bad)) << bad;
    EXPECT_THROW(Uri::ParseAbsolute("relative/path"), engine::UriFormatError);
    EXPECT_THROW(Uri::Parse("relative").Resolve("x"), engine::UriFormatError);
}

TEST(UrlEncodingTest, FormEncodingWritesPlusAndDataEscapingWritesPercentTwenty) {
    // The two encoders also differ on "*" and "~": the form keeps the star and escapes the tilde,
    // data escaping does the reverse.
    EXPECT_EQ(engine::FormUrlEncode("a b&c=d/\xC3\xA9*-._~"), "a+b%26c%3Dd%2F%C3%A9*-._%7E");
    EXPECT_EQ(engine::EscapeDataString("a b&c=d/\xC3\xA9*-._~"), "a%20b%26c%3Dd%2F%C3%A9%2A-._~");
    // Decoding accepts lower-case hex and leaves a malformed "%zz" or a lone "%" as it stands
    // instead of failing.
    EXPECT_EQ(engine::FormUrlDecode("a+b%26c%3dd%2F%C3%A9%zz%"), "a b&c=d/\xC3\xA9%zz%");
    EXPECT_EQ(engine::UnescapeDataString("a+b%20c"), "a+b c");
    EXPECT_EQ(engine::FormUrlDecode(engine::FormUrlEncode("x y+z")), "x y+z");
}

}  // namespace
