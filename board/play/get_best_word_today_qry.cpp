/*
 * Compares lengths first and asks for letter scores only when they are equal; an empty current
 * word gives way to whatever is new.
 */
#include "board/play/get_best_word_today_qry.h"

#include "board/scoring/letter_scoring.h"

namespace lexiburst {

std::string GetBestWordTodayQry::Execute(const std::string& current, const std::string& newWord) {
    if (current.empty()) return newWord;
    if (newWord.size() != current.size()) return newWord.size() > current.size() ? newWord : current;
    return LetterScoring::GetWordScore(newWord) >= LetterScoring::GetWordScore(current) ? newWord : current;
}

}  // namespace lexiburst
