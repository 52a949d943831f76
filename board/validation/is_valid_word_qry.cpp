#include "board/validation/is_valid_word_qry.h"

#include <cstddef>
#include <string>

#include "board/dictionaries/word_dictionary_default.h"
#include "board/dictionaries/word_dictionary_invisible_hand.h"
#include "board/validation/get_word_length_limit_qry.h"
#include "board/validation/null_reference_error.h"
#include "engine/text/invariant_text.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/tutorial/is_valid_tutorial_word_qry.h"

namespace lexiburst {

namespace {

constexpr char Wildcard = '*';

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Letters as the player sees them: UTF-8 continuation bytes do not count.
int LetterCount(std::string_view text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// `word` is lower-case and trimmed, and its length already passed.
bool SearchWithWildcards(const WordDictionaryDefault& dictionary, std::string& word, std::size_t from) {
    const std::size_t star = word.find(Wildcard, from);
    if (star == std::string::npos) return dictionary.Search(word);
    // Every candidate starts with the text before this wildcard, so a text
    // no word starts with rules them all out; without this, each further
    // wildcard would multiply the work by 26.
    if (!dictionary.IsValidPrefix(std::string_view(word).substr(0, star))) return false;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        word[star] = letter;
        if (SearchWithWildcards(dictionary, word, star + 1)) return true;
    }
    word[star] = Wildcard;
    return false;
}

}  // namespace

bool IsValidWordQry::Execute(std::string_view word, bool useInvisibleHandDictionary) {
    if (GameState::GetGameMode() == GameMode::Tutorial) return IsValidTutorialWordQry::Execute(word);
    if (!InvisibleHandState::CurrentInvisibleHand)
        throw NullReferenceError("CurrentInvisibleHand doesn't exist. Cannot validate words.");
    return IsValidWord(word, useInvisibleHandDictionary);
}

bool IsValidWordQry::IsValidWord(std::string_view word, bool useInvisibleHandDictionary) {
    std::string letters(Trim(engine::ToLowerInvariant(word)));
    const int length = LetterCount(letters);
    if (length < GetWordLengthLimitQry::Minimum() || length > GetWordLengthLimitQry::Maximum()) return false;

    if (letters.find(Wildcard) == std::string::npos) {
        if (useInvisibleHandDictionary) {
            const auto* dictionary = WordDictionaryInvisibleHand::Instance();
            return dictionary && dictionary->Search(letters);
        }
        const auto* dictionary = WordDictionaryDefault::Instance();
        return dictionary && dictionary->Search(letters);
    }
    // Wildcard candidates are always looked up in the default dictionary.
    const auto* dictionary = WordDictionaryDefault::Instance();
    return dictionary && SearchWithWildcards(*dictionary, letters, 0);
}

}  // namespace lexiburst
