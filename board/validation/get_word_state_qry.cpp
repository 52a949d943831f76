/*
 * Grades a traced string by a fixed order of checks: empty input, the default dictionary's
 * presence, the allowed words, then the chosen dictionary. The allowed list only narrows the
 * result, since a string that passes it must still be found in the dictionary.
 */
#include "board/validation/get_word_state_qry.h"

#include "board/dictionaries/word_dictionary_default.h"
#include "board/dictionaries/word_dictionary_invisible_hand.h"
#include "board/validation/null_reference_error.h"
#include "engine/text/invariant_text.h"

namespace lexiburst {

namespace {

bool StartsAnAllowedWord(std::string_view word, const std::vector<std::string>& allowedWords) {
    const std::string lowerWord = engine::ToLowerInvariant(word);
    for (const auto& allowed : allowedWords) {
        // With "Cat" allowed, "ca" passes and "cats" does not; an empty list refuses every word.
        if (engine::ToLowerInvariant(allowed).starts_with(lowerWord)) return true;
    }
    return false;
}

template <typename Dictionary>
WordState StateIn(const Dictionary* dictionary, std::string_view word) {
    // A missing invisible-hand dictionary ends here as Incorrect, without falling back to the
    // default one.
    if (!dictionary || !dictionary->IsValidPrefix(word)) return WordState::Incorrect;
    // A full word that also begins a longer one counts as Correct.
    return dictionary->Search(word) ? WordState::Correct : WordState::PartiallyCorrect;
}

}  // namespace

WordState GetWordStateQry::Execute(std::string_view word, bool useInvisibleHandDictionary,
                                   const std::vector<std::string>* allowedWords) {
    if (word.empty()) return WordState::None;
    const auto* defaultDictionary = WordDictionaryDefault::Instance();
    if (!defaultDictionary) throw NullReferenceError("WordDictionary doesn't exist. Cannot validate words.");
    if (allowedWords && !StartsAnAllowedWord(word, *allowedWords)) return WordState::Incorrect;
    if (useInvisibleHandDictionary) return StateIn(WordDictionaryInvisibleHand::Instance(), word);
    return StateIn(defaultDictionary, word);
}

}  // namespace lexiburst
