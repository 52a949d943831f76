/*
 * Tests how find-the-word picks its word, without a board, word list or missions: small callbacks
 * answer those questions instead. The choice has two stages. Candidates filters the found words by
 * word list or level labels and by length, and BestGroup then keeps those with the highest mission
 * progress.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mechanics/powerups/find_the_word_powerup.h"

namespace lexiburst {
namespace {

std::vector<FoundWord> Words(const std::vector<std::string>& texts) {
    std::vector<FoundWord> words;
    for (const auto& text : texts) words.push_back(FoundWord{text, {}});
    return words;
}

// Copies the texts out, so results are compared by content and order instead of by pointer.
std::vector<std::string> Texts(const std::vector<const FoundWord*>& words) {
    std::vector<std::string> texts;
    for (const FoundWord* word : words) texts.push_back(word->word);
    return texts;
}

FindTheWordChoice EveryWordFound() {
    FindTheWordChoice choice;
    choice.dictionaryFinds = [](const std::string&) { return true; };
    return choice;
}

TEST(FindTheWordChoiceTest, TheDefaultLengthsKeepWordsOfThreeToTenLettersWhileAnyExist) {
    const FindTheWordPowerupConfigDataModel config;  // 3 to 10
    // Both limits are inclusive: "cat" has 3 letters and "abcdefghij" has 10, while "at" with 2
    // and "abcdefghijk" with 11 drop out. Survivors keep their order.
    const auto words = Words({"at", "cat", "elevenths", "abcdefghijk", "abcdefghij"});
    EXPECT_EQ(Texts(EveryWordFound().Candidates(words, config, nullptr)),
              (std::vector<std::string>{"cat", "elevenths", "abcdefghij"}));
}

TEST(FindTheWordChoiceTest, WhenEveryWordIsOutsideTheLengthsEveryWordIsACandidate) {
    const FindTheWordPowerupConfigDataModel config;
    // With 2 and 11 letters neither word fits, so the length limit is dropped instead of leaving
    // no candidate.
    const auto words = Words({"at", "abcdefghijk"});
    EXPECT_EQ(Texts(EveryWordFound().Candidates(words, config, nullptr)), (std::vector<std::string>{"at", "abcdefghijk"}));
}

TEST(FindTheWordChoiceTest, WordsTheWordListDoesNotFindAreLeftOut) {
    FindTheWordChoice choice;
    choice.dictionaryFinds = [](const std::string& word) { return word != "tac"; };
    const FindTheWordPowerupConfigDataModel config;
    // The word list is a temporary that lives until the end of this full expression, so Texts must
    // read the returned pointers within it.
    EXPECT_EQ(Texts(choice.Candidates(Words({"tac", "cat"}), config, nullptr)), (std::vector<std::string>{"cat"}));
}

TEST(FindTheWordChoiceTest, WithLevelLabelsOnlyWordsCarryingOneOfThemCount) {
    const std::map<std::string, std::set<std::string>> tags{{"cat", {"animal"}}, {"dog", {"animal", "pet"}},
                                                            {"sun", {"sky"}}};
    FindTheWordChoice choice;
    // The tags are keyed in lower case while the words are upper case, so the lookup must receive
    // "dog" for "DOG". "CAT" has only "animal", which isn't a level label, and "OWL" has no tags
    // at all, so both drop out.
    choice.tagsOf = [&tags](const std::string& word) -> const std::set<std::string>* {
        const auto found = tags.find(word);
        return found == tags.end() ? nullptr : &found->second;
    };
    FindTheWordPowerupConfigDataModel config;
    config.useLevelLabels = true;
    const std::set<std::string> labels{"pet", "sky"};
    EXPECT_EQ(Texts(choice.Candidates(Words({"CAT", "DOG", "SUN", "OWL"}), config, &labels)),
              (std::vector<std::string>{"DOG", "SUN"}));

    // An empty label set falls back to the word list.
    choice.dictionaryFinds = [](const std::string& word) { return word == "OWL"; };
    // useLevelLabels is still on and the pointer isn't null, so it is the emptiness of the set
    // that matters.
    const std::set<std::string> none;
    EXPECT_EQ(Texts(choice.Candidates(Words({"CAT", "OWL"}), config, &none)), (std::vector<std::string>{"OWL"}));
}

TEST(FindTheWordChoiceTest, OnlyTheWordsThatAdvanceTheMissionsMostCanBeChosen) {
    FindTheWordChoice choice;
    // The highest progress is 2, shared by "cat" and "owl", so both stay and "dog" with 0 goes.
    const std::map<std::string, int> progress{{"cat", 2}, {"dog", 0}, {"owl", 2}};
    choice.missionProgressOf = [&progress](const FoundWord& word) { return progress.at(word.word); };
    const auto words = Words({"cat", "dog", "owl"});
    // These point into the constant list above, which never grows, so they stay valid for both
    // calls.
    const std::vector<const FoundWord*> candidates{&words[0], &words[1], &words[2]};
    EXPECT_EQ(Texts(choice.BestGroup(candidates)), (std::vector<std::string>{"cat", "owl"}));

    // With no progress anywhere every word stays in the running.
    choice.missionProgressOf = [](const FoundWord&) { return 0; };
    EXPECT_EQ(Texts(choice.BestGroup(candidates)), (std::vector<std::string>{"cat", "dog", "owl"}));
}

}  // namespace
}  // namespace lexiburst
