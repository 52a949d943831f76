/*
 * Pins how a trie node keeps its children: a single one inline, more of them in arrays sorted by
 * key, and no more than MaxChildren. Some tests work on a bare node, others go through WordList to
 * see that a refused or repeated word leaves the counts alone. The rest guard very long words and
 * the empty word.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wordgrid/trie/trie_node.h"
#include "wordgrid/words/word_list.h"

namespace lexiburst {
namespace {

std::u16string ChildKeys(const TrieNode& node) {
    std::u16string keys;
    // Keys are collected in index order without sorting, so the result shows the order the node
    // itself keeps.
    for (int i = 0; i < node.ChildCount(); ++i) {
        TrieNode::Key key;
        const TrieNode* child;
        if (node.GetChildAt(i, key, child)) keys.push_back(key);
    }
    return keys;
}

// The pointer to the first child must stay valid when a second one arrives: t is compared again
// after both have moved to the arrays, where b takes index 0 because it sorts first.
TEST(TrieNodeTest, OneChildStaysInlineAndASecondMovesBothToSortedArrays) {
    TrieNode node;
    EXPECT_FALSE(node.HasChildren());
    TrieNode* t = node.GetOrAddChild(u't');
    EXPECT_EQ(node.ChildCount(), 1);
    EXPECT_EQ(node.FindChildIndex(u't'), -1);  // inline, not in the arrays
    EXPECT_EQ(node.GetOrAddChild(u't'), t);

    TrieNode* b = node.GetOrAddChild(u'b');
    EXPECT_EQ(node.ChildCount(), 2);
    EXPECT_EQ(node.FindChildIndex(u'b'), 0);
    EXPECT_EQ(node.FindChildIndex(u't'), 1);
    EXPECT_EQ(node.GetChildAtIndex(1), t);
    EXPECT_EQ(node.GetChildAtIndex(0), b);
    EXPECT_EQ(node.GetChildAtIndex(2), nullptr);

    const TrieNode* found = nullptr;
    EXPECT_TRUE(node.TryGetChild(u't', found));
    EXPECT_EQ(found, t);
    EXPECT_FALSE(node.TryGetChild(u'x', found));
    EXPECT_EQ(found, nullptr);
}

TEST(TrieNodeTest, ChildrenKeepAscendingKeyOrderWhateverTheInsertionOrder) {
    WordList list;
    for (const char* word : {"cab", "cat", "car"}) list.AddWord(word);
    const TrieNode* ca = list.FindNode("ca");
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ChildKeys(*ca), u"brt");

    TrieNode node;
    for (char16_t key : std::u16string(u"qzamxbc")) node.GetOrAddChild(key);
    EXPECT_EQ(ChildKeys(node), u"abcmqxz");
}

TEST(TrieNodeTest, AnInlineChildIsReturnedForAnyIndex) {
    TrieNode node;
    TrieNode* only = node.GetOrAddChild(u'a');
    TrieNode::Key key = 0;
    const TrieNode* child = nullptr;
    // Index 5 is out of range for one child, yet the call succeeds: the index isn't checked while
    // the child is inline. Loops must therefore stop at ChildCount.
    EXPECT_TRUE(node.GetChildAt(5, key, child));
    EXPECT_EQ(key, u'a');
    EXPECT_EQ(child, only);
}

TEST(TrieNodeTest, ANodeRefusesA128thChildAndTheWordChangesNothing) {
    WordList list;
    // 127 one-letter branches under "x", each a distinct code unit.
    for (char16_t key = 0x100; key < 0x100 + TrieNode::MaxChildren; ++key) {
        std::string word = "x";
        word += static_cast<char>(0xC0 | (key >> 6));
        word += static_cast<char>(0x80 | (key & 0x3F));
        ASSERT_EQ(list.AddWord(word), AddWordResult::Added);
    }
    const TrieNode* x = list.FindNode("x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->ChildCount(), TrieNode::MaxChildren);
    const std::size_t nodes = list.NodeCount();
    const std::size_t words = list.WordCount();

    // The word needs a new child "a" under the full node. It must be refused before any node is
    // made, so the counts stay equal and "xa" is no prefix.
    EXPECT_EQ(list.AddWord("xabc"), AddWordResult::NodeFull);
    EXPECT_EQ(x->ChildCount(), TrieNode::MaxChildren);
    EXPECT_EQ(list.NodeCount(), nodes);
    EXPECT_EQ(list.WordCount(), words);
    EXPECT_FALSE(list.HasPrefix("xa"));
    // A child that exists is still reached through the full node.
    EXPECT_EQ(list.AddWord("x\xC4\x80"), AddWordResult::Repeated);
}

TEST(TrieNodeTest, AVeryLongWordIsStoredFoundAndFreedWithoutExhaustingTheStack) {
    const std::string word(200000, 'a');
    {
        // The word makes a chain of 200000 nodes. The list goes out of scope inside the test, so
        // freeing that chain is tested as well; one nested call per node could overflow the stack.
        WordList list;
        EXPECT_EQ(list.AddWord(word), AddWordResult::Added);
        EXPECT_TRUE(list.Search(word, 3));
        EXPECT_EQ(list.FindWords("a", 1, 3), std::vector<std::string>{word});
    }
    SUCCEED();
}

TEST(TrieNodeTest, InsertRefusesAnEmptyWordSoNoRootBecomesAWord) {
    TrieNode root;
    EXPECT_EQ(WordList::Insert("", root), AddWordResult::Empty);
    EXPECT_FALSE(root.IsEndOfWord);
    EXPECT_EQ(WordList::Insert("ab", root), AddWordResult::Added);
    EXPECT_EQ(WordList::Insert("ab", root), AddWordResult::Repeated);
    // The root, a and b: the repeated insert added no node.
    EXPECT_EQ(root.CountNodes(), 3u);
}

}  // namespace
}  // namespace lexiburst
