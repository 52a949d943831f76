/*
 * Passes the generator's hooks on to the worker it owns. Install settles the seed, builds the link
 * and sets it on the generator. A trigger then registers the candidate, adds the cells that still
 * lack a letter and starts the calculation last, so that the worker has its whole input by then.
 */
#include "board/invisible_hand/generator_invisible_hand_link.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "board/generation/board_generator.h"
#include "board/manager/board_manager.h"

namespace lexiburst {

GeneratorInvisibleHandLink::GeneratorInvisibleHandLink(engine::Ref<lexiburst::BoardManager> boardManager,
                                                       std::shared_ptr<const LetterFactory> letterFactory,
                                                       InvisibleHandWorker::Options options)
    : _board(boardManager), _worker(_board, std::move(letterFactory), std::move(options)) {}

std::shared_ptr<GeneratorInvisibleHandLink> GeneratorInvisibleHandLink::Install(BoardGenerator& generator,
                                                                                InvisibleHandWorker::Options options) {
    if (!generator.letterFactory)
        throw std::invalid_argument("GeneratorInvisibleHandLink::Install: the board generator has no letter factory");
    // Has to happen before the options are moved into the link. A seed already present leaves the
    // generator's random sequence untouched; otherwise one draw is taken from it, which shifts the
    // draws that follow.
    if (!options.seed)
        options.seed = generator.Random().Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    auto link = std::make_shared<GeneratorInvisibleHandLink>(generator.boardManager, generator.letterFactory,
                                                             std::move(options));
    generator.SetInvisibleHandWorker(link);
    return link;
}

void GeneratorInvisibleHandLink::TryTriggerInvisibleHandCalculations(
    BoardGenerator& generator, const std::optional<InvisibleHandSettings>& settings) {
    const auto& candidate = generator.CandidateData();
    // Without a candidate nothing starts, and the waiting cells stay in the generator's list for a
    // later trigger.
    if (!candidate) return;
    _worker.RegisterCandidateBoard(*candidate, generator.desiredLetters);
    for (const auto& cell : generator.cellsWaitingForValues) {
        // A cell a later fill of the same board left without a new tile has
        // nothing to wait for.
        if (cell && cell->tileData && !cell->tileData->letterData) _worker.AddCellWaitingForValue(*cell);
    }
    // The worker keeps the cells until its letters are in; the generator
    // only collects those of the next fill.
    generator.cellsWaitingForValues.clear();
    _worker.TryTriggerInvisibleHandCalculations(settings);
}

void GeneratorInvisibleHandLink::ClearCandidateBoard() { _worker.ClearCandidateBoard(); }

void GeneratorInvisibleHandLink::ResetBoard() { _worker.DropStrategy(); }

void GeneratorInvisibleHandLink::ResetResultsList() { _worker.ResetResultsList(); }

void GeneratorInvisibleHandLink::RequestCancellation() { _worker.CancelAndJoin(); }

}  // namespace lexiburst
