/*
 * Gives the letterless tiles of a candidate board weighted random letters, written to a separate
 * result grid while the board itself is only read. Init hands over the candidate and has to come
 * before Execute, which scans it row by row. The generator belongs to the strategy and carries on
 * between runs instead of starting again from the seed.
 */
#include "board/invisible_hand/simple_letter_strategy.h"

#include <stdexcept>
#include <utility>

namespace lexiburst {

SimpleLetterStrategy::SimpleLetterStrategy(std::shared_ptr<const LetterFactory> letterFactory, std::int32_t seed)
    : _letterFactory(std::move(letterFactory)), _random(seed) {
    // The member is tested because the parameter has already been moved from.
    if (!_letterFactory) throw std::invalid_argument("SimpleLetterStrategy needs a letter factory");
}

void SimpleLetterStrategy::Init(const std::optional<InvisibleHandSettings>& /*settings*/,
                                std::shared_ptr<const CandidateBoardDataModel> candidate,
                                const std::vector<std::string>& /*desiredLetters*/) {
    _candidate = std::move(candidate);
}

std::shared_ptr<InvisibleHandResults> SimpleLetterStrategy::Execute(const engine::CancellationToken& token) {
    if (!_candidate || !_candidate->board) return nullptr;
    const BoardDataModel& board = *_candidate->board;
    auto results = std::make_shared<InvisibleHandResults>();
    CandidateLetterGrid grid(board.Rows(), board.Columns());
    for (std::int32_t row = 0; row < board.Rows(); ++row) {
        for (std::int32_t column = 0; column < board.Columns(); ++column) {
            // Cancelling drops the letters gathered so far, so no partial grid gets out.
            if (token.IsCancellationRequested()) return nullptr;
            const auto cell = board.GetCell(row, column);
            // Skipped cells use up no draw, so the letters a seed gives also depend on which tiles
            // are empty.
            if (!cell || !cell->tileData || cell->tileData->letterData) continue;
            CandidateLetter& entry = grid(row, column);
            if (cell->HasLetterPrevention()) {
                // The entry carries the ban and no letter.
                entry.preventLetter = true;
                continue;
            }
            entry.letter = _letterFactory->GetRandomInvHandCharacter(_random);
            entry.ruleSource = LetterFactory::RandomSource;
        }
    }
    results->grid = std::move(grid);
    return results;
}

}  // namespace lexiburst
