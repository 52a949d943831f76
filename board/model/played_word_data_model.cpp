/*
 * Copies the word and its score numbers field by field into a new record, so a field added to the
 * class stays at its default in the copy unless it is added here.
 */
#include "board/model/played_word_data_model.h"

namespace lexiburst {

std::shared_ptr<PlayedWordDataModel> PlayedWordDataModel::Copy() const {
    auto copy = std::make_shared<PlayedWordDataModel>();
    copy->word = word;
    copy->wordScore = wordScore;
    copy->wordMultiplier = wordMultiplier;
    copy->score = score;
    copy->multiplier = multiplier;
    copy->FinalScore = FinalScore;
    return copy;
}

}  // namespace lexiburst
