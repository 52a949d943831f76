/*
 * Checks how bfn::DeepLinkInfo splits a URL into the text before the query and a map of decoded
 * parameters, and which texts its constructor refuses.
 */
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/deep_links/deep_link_info.h"

namespace {

using Parameters = std::map<std::string, std::string>;

struct ParseCase {
    const char* url;
    const char* pathUrl;
    Parameters parameters;
};

TEST(DeepLinkInfoTest, SplitsPathAndQueryParameters) {
    // A repeated key joins its values with a comma, so id=1&id=2 gives "1,2". A pair splits at its
    // first '=', so k=a=b gives "a=b". Empty pieces are skipped, and the malformed escape %zz
    // stays as it is.
    const ParseCase cases[] = {
        {"myapp://open/level?id=12&src=push", "myapp://open/level", {{"id", "12"}, {"src", "push"}}},
        {"myapp://open/level?id=1&id=2", "myapp://open/level", {{"id", "1,2"}}},
        {"myapp://open", "myapp://open", {}},
        {"https://x.example/a/b?q=1#frag", "https://x.example/a/b", {{"q", "1"}}},
        {"myapp://open?a=1&amp;b=2", "myapp://open", {{"a", "1"}, {"b", "2"}}},
        {"myapp://open?name=J%C3%BCrgen+Z&x=%2B", "myapp://open", {{"name", "J\xC3\xBCrgen Z"}, {"x", "+"}}},
        {"myapp://open?k=a=b", "myapp://open", {{"k", "a=b"}}},
        {"myapp://open?flag&id=3", "myapp://open", {{"flag", ""}, {"id", "3"}}},
        {"myapp://open?id=3&&x=1&", "myapp://open", {{"id", "3"}, {"x", "1"}}},
        {"myapp://open?bad=%zz", "myapp://open", {{"bad", "%zz"}}},
        {"mailto:someone@example.com?subject=hi", "mailto:someone@example.com", {{"subject", "hi"}}},
    };
    for (const auto& c : cases) {
        const bfn::DeepLinkInfo info(c.url);
        // Url() keeps the input unchanged, including the fragment and the escapes that the other
        // two accessors drop or decode.
        EXPECT_EQ(info.Url(), c.url);
        EXPECT_EQ(info.PathUrl(), c.pathUrl) << c.url;
        EXPECT_EQ(info.QueryParameters(), c.parameters) << c.url;
    }
}

TEST(DeepLinkInfoTest, RefusesTextThatIsNotAnAbsoluteUrl) {
    // The refusals include a scheme that starts with a digit, a scheme with nothing after it, and
    // a trailing newline.
    for (const char* bad : {"", "open/level?id=1", "/level", "1app://x", "myapp://", "myapp:", "myapp://open\n"})
        EXPECT_THROW(bfn::DeepLinkInfo{bad}, std::invalid_argument) << bad;
}

}  // namespace
