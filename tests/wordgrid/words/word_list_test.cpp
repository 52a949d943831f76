/*
 * Pins down how WordList stores and looks up words and how the WordListLines parsers turn raw text
 * lines into words, definitions and labels. The list tests build a fresh list and then query it,
 * so no list is carried from one test to another. What the list leaves alone, such as surrounding
 * blanks, is the parsers' work: they trim a line before its word would be added. The one
 * process-wide state touched is the C locale, which its test saves and puts back.
 */
#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wordgrid/words/word_list.h"
#include "wordgrid/words/word_list_lines.h"

namespace lexiburst {
namespace {

using Words = std::vector<std::string>;

// Drops what AddWord returns, so a test that cares about Added, Repeated or Empty calls AddWord
// itself.
std::unique_ptr<WordList> MakeList(std::initializer_list<const char*> words) {
    auto list = std::make_unique<WordList>();
    for (const char* word : words) list->AddWord(word);
    return list;
}

TEST(WordListTest, FindWordsListsTheWordsBelowAPrefixInKeyOrder) {
    // "cat" goes in before "car", so the expected order can only come from the keys, not from the
    // order of insertion.
    const auto list = MakeList({"cab", "cat", "car", "dog"});
    EXPECT_EQ(list->FindWords("ca", 10, 3), (Words{"cab", "car", "cat"}));
    // The walk is lower-cased, the spelling keeps the prefix as given.
    EXPECT_EQ(list->FindWords("CA", 10, 3), (Words{"CAb", "CAr", "CAt"}));
    // The limit cuts after ordering: of cab, car and cat, the first two remain.
    EXPECT_EQ(list->FindWords("c", 2, 3), (Words{"cab", "car"}));
    // An empty prefix lists nothing instead of the whole list, although HasPrefix accepts it as
    // walkable.
    EXPECT_TRUE(list->FindWords("", 10, 3).empty());
    EXPECT_TRUE(list->FindWords("x", 10, 3).empty());
    EXPECT_TRUE(list->FindWords("ca", 0, 3).empty());
}

TEST(WordListTest, FindWordsLeavesOutWordsShorterThanTheMinimum) {
    const auto list = MakeList({"ca", "cab", "cabin"});
    // The minimum counts the whole word, prefix included. "ca" is too short at 3, yet the longer
    // words below it are still reached.
    EXPECT_EQ(list->FindWords("c", 10, 3), (Words{"cab", "cabin"}));
    EXPECT_EQ(list->FindWords("c", 10, 2), (Words{"ca", "cab", "cabin"}));
    EXPECT_EQ(list->FindWords("c", 10, 4), (Words{"cabin"}));
}

TEST(WordListTest, SearchAppliesTheMinimumAtQueryTimeAndLowerCases) {
    // Every non-empty word is kept, so a later, lower minimum finds it.
    const auto list = MakeList({"at", "cat", "apple"});
    EXPECT_FALSE(list->Search("at", 3));
    EXPECT_TRUE(list->Search("at", 2));
    EXPECT_TRUE(list->Search("CAT", 3));
    EXPECT_TRUE(list->Search("Apple", 3));
    EXPECT_FALSE(list->Search("ca", 2));  // a prefix, not a word
    // Even a minimum of 0 doesn't make the empty string a word.
    EXPECT_FALSE(list->Search("", 0));
    EXPECT_FALSE(list->Search(" cat", 3));  // no trimming here
    EXPECT_TRUE(list->Contains("AT"));
    EXPECT_FALSE(list->Contains(""));
}

TEST(WordListTest, PrefixQueriesAgreeOnWhatCanBeWalked) {
    const auto list = MakeList({"cat"});
    struct Case {
        const char* prefix;
        bool hasPrefix;
        bool startsWith;
    };
    // Only the empty prefix tells the queries apart: it can be walked, since it ends at the root,
    // but StartsWith refuses it.
    for (const Case& c : {Case{"", true, false}, Case{"c", true, true}, Case{"CA", true, true},
                          Case{"cat", true, true}, Case{"cats", false, false}, Case{"x", false, false}}) {
        EXPECT_EQ(list->HasPrefix(c.prefix), c.hasPrefix) << c.prefix;
        EXPECT_EQ(list->IsValidPrefix(c.prefix), c.hasPrefix) << c.prefix;
        EXPECT_EQ(list->StartsWith(c.prefix), c.startsWith) << c.prefix;
    }
    EXPECT_NE(list->FindNode("ca"), nullptr);
    // Unlike the other lookups here, FindNode doesn't lower-case, so a caller has to pass the key
    // in stored form.
    EXPECT_EQ(list->FindNode("CA"), nullptr);  // walked exactly as given
    EXPECT_EQ(list->FindNode(""), &list->Root());
}

TEST(WordListTest, LowerCasingIsCultureInvariantAndLengthsCountCodeUnits) {
    // A Turkish locale, where one is installed, must not change "I".
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the string behind the returned pointer, so the name is
    // copied before the locale changes.
    const std::string saved = previous ? previous : "C";
    // Where the locale is missing this call fails and changes nothing, and the checks then run
    // under the current locale.
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    const auto list = MakeList({"list", "caf\xC3\xA9"});
    EXPECT_TRUE(list->Search("LIST", 4));
    EXPECT_TRUE(list->Search("CAF\xC3\x89", 4));  // CAFÉ: four code units
    EXPECT_FALSE(list->Search("CAF\xC3\x89", 5));
    // "café" takes five bytes in UTF-8 but counts as four, so it just meets the minimum of 4.
    EXPECT_EQ(list->FindWords("CA", 5, 4), (Words{"CAf\xC3\xA9"}));
    // EXPECT checks carry on after a failure, so the old locale is restored even when one of them
    // fails.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(WordListTest, ARepeatedWordIsListedAgainButTheTrieIsUnchanged) {
    WordList list;
    EXPECT_EQ(list.AddWord("cat"), AddWordResult::Added);
    const std::size_t nodes = list.NodeCount();
    EXPECT_EQ(list.AddWord("cat"), AddWordResult::Repeated);
    EXPECT_EQ(list.AddWord("dog"), AddWordResult::Added);
    EXPECT_EQ(list.AddWord(""), AddWordResult::Empty);
    // "dog" shares no letter path with "cat" and adds three nodes; the repeat and the empty word
    // add none.
    EXPECT_EQ(list.NodeCount(), nodes + 3);
    ASSERT_EQ(list.WordCountsDictionary().size(), 1u);
    const auto& threes = list.WordCountsDictionary().at(3);
    EXPECT_EQ(std::vector<std::string>(threes.begin(), threes.end()), (Words{"cat", "cat", "dog"}));
    EXPECT_EQ(list.WordCount(), 3u);
}

TEST(WordListLinesTest, WordLinesAreTrimmedAndLowerCased) {
    struct Case {
        const char* line;
        const char* word;  // nullptr: dropped
    };
    // The "zebra" case is wrapped in a no-break space and an ideographic space, so trimming has to
    // know more than ASCII blanks.
    for (const Case& c : {Case{"  Apple \t", "apple"}, Case{"at", "at"}, Case{"", nullptr}, Case{" \t ", nullptr},
                          Case{"\xC2\xA0Zebra\xE3\x80\x80", "zebra"}, Case{"ISTANBUL", "istanbul"}}) {
        std::string scratch;
        EXPECT_EQ(WordListLines::ParseWord(c.line, scratch), c.word ? c.word : "") << c.line;
    }
}

TEST(WordListLinesTest, DefinitionLinesSplitAtTheFirstComma) {
    struct Case {
        const char* line;
        const char* word;  // nullptr: dropped
        const char* definition;
    };
    // Commas after the first belong to the definition. An empty definition is accepted, an empty
    // or blank word is not.
    for (const Case& c : {Case{"Cat, a small animal, often kept ", "cat", "a small animal, often kept"},
                          Case{"dog,", "dog", ""}, Case{",starts with a comma", nullptr, nullptr},
                          Case{"no comma at all", nullptr, nullptr}, Case{"  ,blank word", nullptr, nullptr}}) {
        const auto parsed = WordListLines::ParseDefinition(c.line);
        if (c.word) {
            // ASSERT rather than EXPECT, because the next lines dereference the result.
            ASSERT_TRUE(parsed) << c.line;
            EXPECT_EQ(parsed->word, c.word);
            EXPECT_EQ(parsed->definition, c.definition);
        } else {
            EXPECT_FALSE(parsed) << c.line;
        }
    }
}

TEST(WordListLinesTest, LabelledLinesNeedExactlyTwoParts) {
    struct Case {
        const char* line;
        int parts;
        const char* word;
        const char* label;
    };
    // Labelled lines are lower-cased but not trimmed, so " cat " keeps its blanks. With any part
    // count other than two, word and label stay empty and only the count is reported.
    for (const Case& c : {Case{"Cat,Common", 2, "cat", "common"}, Case{"cat,", 2, "cat", ""},
                          Case{" cat ,rare|old", 2, " cat ", "rare|old"}, Case{"a,b,c", 3, "", ""},
                          Case{"lonely", 1, "", ""}, Case{"", 1, "", ""}}) {
        const auto parsed = WordListLines::ParseLabelled(c.line);
        EXPECT_EQ(parsed.parts, c.parts) << c.line;
        EXPECT_EQ(parsed.word, c.word) << c.line;
        EXPECT_EQ(parsed.label, c.label) << c.line;
    }
}

}  // namespace
}  // namespace lexiburst
