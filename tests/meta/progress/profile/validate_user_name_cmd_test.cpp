/*
 * Runs typed names through the trimming command and its validity check side by side: a table feeds
 * each input to both Execute and IsValid, and a second test aims at the cut itself. Non-ASCII text
 * is written as UTF-8 byte escapes, so the expected strings pin exact bytes.
 */
#include <string>

#include <gtest/gtest.h>

#include "meta/progress/profile/validate_user_name_cmd.h"

namespace lexiburst {
namespace {

struct NameCase {
    const char* label;
    std::string typed;
    std::string cleaned;
    bool valid;
};

TEST(ValidateUserNameCmdTest, NamesAreTrimmedAndCutToTwentyWholeCodePoints) {
    const std::string letters25 = "abcdefghijklmnopqrstuvwxy";
    // 21 code points: "é" (two bytes), 18 letters, an emoji (four bytes), "z".
    const std::string mixed = "\xC3\xA9" "abcdefghijklmnopqr" "\xF0\x9F\x98\x80" "z";
    // A name of blanks alone comes back as typed, not as an empty string, and only IsValid turns
    // it down. In the mixed name 1 + 18 + 1 = 20 code points fill the limit, so just the final z
    // goes.
    const NameCase cases[] = {
        {"two blanks, 25 letters, two blanks", "  " + letters25 + "  ", letters25.substr(0, 20), true},
        {"blanks only", "   ", "   ", false},
        {"empty", "", "", false},
        {"tabs and line breaks", "\t\nAda\r\n\t", "Ada", true},
        {"Unicode blanks", "\xC2\xA0" "Ada\xE3\x80\x80", "Ada", true},
        {"Unicode blanks only", "\xE2\x80\x83\xC2\xA0", "\xE2\x80\x83\xC2\xA0", false},
        {"inner blanks stay", " Ada  Lovelace ", "Ada  Lovelace", true},
        {"21 code points with an accent and an emoji", mixed, "\xC3\xA9" "abcdefghijklmnopqr" "\xF0\x9F\x98\x80", true},
        {"exactly 20", letters25.substr(0, 20), letters25.substr(0, 20), true},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ValidateUserNameCmd::Execute(c.typed), c.cleaned);
        EXPECT_EQ(ValidateUserNameCmd::IsValid(c.typed), c.valid);
    }
}

TEST(ValidateUserNameCmdTest, ACutAtTwentyNeverSplitsAnEmojiAtTheEnd) {
    // 19 letters then an emoji and more: the emoji is the 20th and stays whole.
    const std::string typed = std::string(19, 'x') + "\xF0\x9F\x98\x80" + "yy";
    // 23 bytes are kept here; a limit counted in bytes would stop after the emoji's first byte.
    EXPECT_EQ(ValidateUserNameCmd::Execute(typed), std::string(19, 'x') + "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace lexiburst
