#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"

namespace {

// `depth` arrays around `core`, inside an object that gets a second member
// after them: growing the member list copies the deep member, which is
// where an unchecked parser's value overflows the stack.
std::string DeepMemberThenAnother(std::size_t depth, const std::string& core = "1") {
    return R"({"a":)" + std::string(depth, '[') + core + std::string(depth, ']') + R"(,"b":1})";
}

TEST(JsonTextTest, TextNestedDeeperThanTheLimitIsRefusedAsMalformed) {
    for (const std::size_t depth : {engine::kMaxJsonDepth, std::size_t{100000}}) {
        const std::string text = DeepMemberThenAnother(depth);
        try {
            (void)engine::ParseJson(text);
            ADD_FAILURE() << depth << " levels were taken";
        } catch (const engine::JsonError& e) {
            EXPECT_EQ(std::string(e.what()), "malformed JSON text: nested deeper than 256 levels") << depth;
        }
    }
    // The deepest text taken: the object and the arrays inside it.
    const auto json = engine::ParseJson(DeepMemberThenAnother(engine::kMaxJsonDepth - 1));
    EXPECT_EQ(json["b"], 1);
    EXPECT_THROW((void)engine::FromJsonText<int>(std::string(300000, '[')), engine::JsonError);
}

TEST(JsonTextTest, NestingDepthSkipsStringsAndComments) {
    struct Case {
        std::string text;
        std::size_t depth;
    };
    const Case cases[] = {
        {"", 0},
        {"1", 0},
        {"[]", 1},
        {R"({"a":[{"b":[]}]})", 4},
        {R"(["[[[", "\"[[", "\\", [1]])", 2},
        {"[ // [[[[\n 1 /* {{{{ */ ]", 1},
        {"[1]]]]]][", 1},
        {"/* [[[[", 0},
        {"\"[[[", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::JsonNestingDepth(c.text), c.depth) << c.text;
}

}  // namespace
