/*
 * Compares two forms of the same word list: a packed trie that shares common endings, and a trie
 * of linked nodes built word by word. The linked form serves as the reference, and each query on
 * the packed form must give the same answer. Further tests cover moving between the forms, lists
 * that can't be packed, and a node with too many children. The last one compares the packed trie
 * before and after its endings are shared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "wordgrid/trie/letter_trie.h"
#include "wordgrid/words/word_list.h"

namespace lexiburst {
namespace {

using Words = std::vector<std::string>;

// A list built as the list files build theirs, and the same words added one
// by one (never packed): every query must agree.
std::unique_ptr<WordList> Stored(const Words& words) {
    auto list = std::make_unique<WordList>();
    for (const auto& word : words) list->StoreWord(word);
    // Finishing returns the words that could not be stored, so an empty result means the whole
    // list went in.
    EXPECT_TRUE(list->FinishStoredWords().empty());
    return list;
}

std::unique_ptr<WordList> Added(const Words& words) {
    auto list = std::make_unique<WordList>();
    for (const auto& word : words) list->AddWord(word);
    return list;
}

// Kept in ascending order, with many shared endings such as "tting" in "batting", "betting",
// "setting" and "sitting", so that sharing has something to save.
const Words kSorted = {"ban", "band", "bands", "bat", "batting", "bet", "betting", "can", "cat", "cats",
                       "sating", "setting", "sitting"};

TEST(PackedWordListTest, ASortedAToZListKeepsOnlyItsSharedSuffixTrieAndAnswersAsThePointerTrie) {
    const auto packed = Stored(kSorted);
    const auto plain = Added(kSorted);
    // Must stop the test when nothing was packed, because the height is read through this pointer
    // below.
    ASSERT_NE(packed->Packed(), nullptr);
    EXPECT_EQ(plain->Packed(), nullptr);
    // "-ting", "-s" and the like are stored once.
    EXPECT_LT(packed->NodeCount(), plain->NodeCount());
    // The height is the length of the longest words, such as "batting" with 7 letters.
    EXPECT_EQ(packed->Packed()->Height(), 7);
    // The texts mix whole words, prefixes, words with one letter too many, capitals, the empty
    // text and a letter outside a to z, so that hits and dead ends are both compared.
    for (const std::string text : {"ban", "BANDS", "bat", "batt", "batting", "betting", "bettings", "ca", "cats",
                                   "Setting", "sitting", "sit", "", "x", "caf\xc3\xa9", "BA"}) {
        EXPECT_EQ(packed->Search(text, 3), plain->Search(text, 3)) << text;
        EXPECT_EQ(packed->Contains(text), plain->Contains(text)) << text;
        EXPECT_EQ(packed->HasPrefix(text), plain->HasPrefix(text)) << text;
        EXPECT_EQ(packed->IsValidPrefix(text), plain->IsValidPrefix(text)) << text;
        EXPECT_EQ(packed->StartsWith(text), plain->StartsWith(text)) << text;
        EXPECT_EQ(packed->FindWords(text, 100, 3), plain->FindWords(text, 100, 3)) << text;
        EXPECT_EQ(packed->FindWords(text, 2, 0), plain->FindWords(text, 2, 0)) << text;
    }
    EXPECT_EQ(packed->WordCountsDictionary(), plain->WordCountsDictionary());
    EXPECT_EQ(packed->WordCount(), plain->WordCount());
}

TEST(PackedWordListTest, NodesAreBuiltAgainWhenAskedForAndAddingAWordUnpacks) {
    auto list = Stored(kSorted);
    ASSERT_NE(list->Packed(), nullptr);
    const WordList& view = *list;
    const TrieNode* node = view.FindNode("sett");
    ASSERT_NE(node, nullptr);
    std::vector<std::string> below;
    // The text of the node is passed along because the collected words are to start with it:
    // "sett" and the "ing" below it give "setting".
    WordList::CollectWords(*node, "sett", below, 10, 0);
    EXPECT_EQ(below, (Words{"setting"}));
    EXPECT_EQ(view.FindNode(""), &view.Root());
    EXPECT_NE(list->Packed(), nullptr);  // reading nodes keeps the packed form

    // A new word goes into the linked form, so the packed one is dropped. The old words must
    // survive that, and packing again must keep the new one.
    EXPECT_EQ(list->AddWord("zoo"), AddWordResult::Added);
    EXPECT_EQ(list->Packed(), nullptr);
    EXPECT_TRUE(list->Search("zoo", 3));
    EXPECT_TRUE(list->Search("batting", 3));
    EXPECT_TRUE(list->Pack());
    EXPECT_TRUE(list->Search("zoo", 3));
    // "zo" is on the path to "zoo" but ends no word, even with no minimum length.
    EXPECT_FALSE(list->Search("zo", 0));
}

TEST(PackedWordListTest, UnsortedOrNonAToZListsTakeThePointerTrieAndStillPackWhenTheyCan) {
    struct Case {
        const char* what;
        Words words;
        bool packs;
    };
    // Order and repeats don't prevent packing; a capital or a letter beyond a to z does. In each
    // case the queries must still be right, and "ca" must stay a mere prefix.
    for (const Case& c : {Case{"unsorted", {"cat", "ban", "bat"}, true},
                          Case{"repeated", {"ban", "ban", "bat"}, true},
                          Case{"beyond a-z", {"caf\xc3\xa9", "cat"}, false},
                          Case{"capital", {"Cat", "cat"}, false}}) {
        const auto list = Stored(c.words);
        const auto plain = Added(c.words);
        EXPECT_EQ(list->Packed() != nullptr, c.packs) << c.what;
        for (const auto& word : c.words) EXPECT_TRUE(list->Contains(word)) << c.what << " " << word;
        EXPECT_EQ(list->WordCountsDictionary(), plain->WordCountsDictionary()) << c.what;
        EXPECT_FALSE(list->Contains("ca")) << c.what;
    }
}

TEST(PackedWordListTest, AFullNodeRefusesItsWordAndTheLengthListsForgetIt) {
    WordList list;
    Words words;
    // One key more than a node can hold, all under "x". The keys from 0x100 on take two bytes in
    // UTF-8; 0x100 itself becomes C4 80.
    for (char16_t key = 0x100; key < 0x100 + TrieNode::MaxChildren + 1; ++key) {
        std::string word = "x";
        const char32_t cp = key;
        word += static_cast<char>(0xC0 | (cp >> 6));
        word += static_cast<char>(0x80 | (cp & 0x3F));
        words.push_back(word);
        list.StoreWord(word);
    }
    const auto refused = list.FinishStoredWords();
    ASSERT_EQ(refused, (Words{words.back()}));
    EXPECT_EQ(list.WordCount(), words.size() - 1);
    // The words are filed under length 2, although each has three bytes: length counts characters
    // here. The refused word must be gone from this list too.
    EXPECT_EQ(list.WordCountsDictionary().at(2).size(), words.size() - 1);
    EXPECT_FALSE(list.Contains(words.back()));
    EXPECT_TRUE(list.Contains(words.front()));
}

TEST(PackedWordListTest, TheSharedSuffixFormAnswersAsThePlainPackedForm) {
    const auto plain = Added(kSorted);
    const auto tree = LetterTrie::TryBuild(plain->Root());
    ASSERT_TRUE(tree.has_value());
    const LetterTrie graph = tree->Minimized();
    EXPECT_LT(graph.NodeCount(), tree->NodeCount());
    EXPECT_EQ(graph.Height(), tree->Height());
    // Every text up to four letters over the list's letters walks alike.
    const std::string letters = "abcdeginst";
    std::vector<std::string> texts{""};
    // The list grows while it is walked, so it is read by index; an iterator would not survive a
    // reallocation. Texts of four letters are not extended, which ends the loop after 1 + 10 + 100
    // + 1000 + 10000 = 11111 texts.
    for (std::size_t i = 0; i < texts.size() && texts[i].size() < 4; ++i) {
        for (const char c : letters) texts.push_back(texts[i] + c);
    }
    for (const auto& text : texts) {
        const auto a = tree->Walk(tree->Root(), text);
        const auto b = graph.Walk(graph.Root(), text);
        // The node numbers of the two tries can't be compared, since sharing merges nodes. What
        // must match is whether the walk arrives and whether a word ends there.
        ASSERT_EQ(a == LetterTrie::None, b == LetterTrie::None) << text;
        if (a != LetterTrie::None) {
            EXPECT_EQ(tree->IsEndOfWord(a), graph.IsEndOfWord(b)) << text;
        }
    }
}

}  // namespace
}  // namespace lexiburst
