#pragma once

#include <optional>

#include "board/invisible_hand/invisible_hand_settings.h"

namespace lexiburst {

class BoardGenerator;

// The worker that chooses the letters of the waiting cells on its own
// thread. The generator only starts, resets and cancels it; the worker reads
// the registered candidate board, the desired letters and the waiting cells
// from the generator it is handed. Main thread.
class IInvisibleHandWorker {
public:
    virtual ~IInvisibleHandWorker() = default;
    // Starts a search unless one runs. The generator calls it only with a
    // registered candidate board and waiting cells, outside the tutorial.
    virtual void TryTriggerInvisibleHandCalculations(BoardGenerator& generator,
                                                     const std::optional<InvisibleHandSettings>& settings) = 0;
    // The generator dropped its candidate board (a clear opened, or a new
    // board starts): a search that has not read a board yet waits for the
    // next one instead of reading this one.
    virtual void ClearCandidateBoard() {}
    // Drops the search strategy, so the next board starts a fresh one.
    virtual void ResetBoard() = 0;
    // Forgets the results kept for the debug report.
    virtual void ResetResultsList() = 0;
    // Stops a running search at its next check, and makes the letters it has
    // already handed over do nothing.
    virtual void RequestCancellation() = 0;
};

}  // namespace lexiburst
