#pragma once

#include <memory>
#include <optional>

#include "board/generation/invisible_hand_worker_hook.h"
#include "board/invisible_hand/board_manager_invisible_hand_board.h"
#include "board/invisible_hand/invisible_hand_worker.h"
#include "board/letters/letter_factory.h"
#include "engine/scene/object.h"

namespace lexiburst {

class BoardGenerator;
class BoardManager;

// Puts the invisible-hand worker behind the board generator. At each trigger
// the generator's registered candidate, desired letters and waiting cells
// pass to the worker, which owns the waiting cells from then on (the
// generator's list is emptied); the worker hands its letters back to the
// live board of the board manager. Main thread.
//
// Destroying the link cancels a running search and joins its thread.
class GeneratorInvisibleHandLink final : public IInvisibleHandWorker {
public:
    // The manager may be unset: the board manager's instance then.
    GeneratorInvisibleHandLink(engine::Ref<lexiburst::BoardManager> boardManager,
                               std::shared_ptr<const LetterFactory> letterFactory,
                               InvisibleHandWorker::Options options);

    // Builds a link over the generator's letter factory and board manager
    // and sets it on the generator. Unless the options carry a seed, the
    // worker's generator is seeded from the generator's draws (AppState's
    // generator in the game), so a seeded run is reproducible. Throws
    // std::invalid_argument when the generator has no letter factory.
    static std::shared_ptr<GeneratorInvisibleHandLink> Install(BoardGenerator& generator,
                                                               InvisibleHandWorker::Options options = {});

    void TryTriggerInvisibleHandCalculations(BoardGenerator& generator,
                                             const std::optional<InvisibleHandSettings>& settings) override;
    void ClearCandidateBoard() override;
    void ResetBoard() override;
    void ResetResultsList() override;
    void RequestCancellation() override;

    InvisibleHandWorker& Worker() { return _worker; }
    const InvisibleHandWorker& Worker() const { return _worker; }

private:
    // Declared first: the worker, destroyed first, joins its thread before
    // the board it hands letters to goes.
    BoardManagerInvisibleHandBoard _board;
    InvisibleHandWorker _worker;
};

}  // namespace lexiburst
