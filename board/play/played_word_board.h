#pragma once

#include <memory>
#include <utility>

#include "board/model/played_word_data_model.h"
#include "engine/core/reset_registry.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// What a played word asks of the board's clearing: which cells it clears
// besides its path, and the clear itself. The clearing module installs
// itself; without it a word clears nothing beyond its score.
class IPlayedWordBoard {
public:
    virtual ~IPlayedWordBoard() = default;
    // Fills the word's extra cleared cells.
    virtual void CollectExtraClearedCells(const std::shared_ptr<PlayedWordDataModel>& playedWord) = 0;
    // Clears the word's cells, refills the board and plays the visuals; the
    // routine ends when the board has taken the word.
    virtual engine::Routine PlayWord(std::shared_ptr<PlayedWordDataModel> playedWord) = 0;
};

struct PlayedWordBoard {
    // nullptr while none is installed.
    static IPlayedWordBoard* Current() { return _current.get(); }
    static void Set(std::shared_ptr<IPlayedWordBoard> board) { _current = std::move(board); }

private:
    static inline std::shared_ptr<IPlayedWordBoard> _current;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _current.reset(); });
};

}  // namespace lexiburst
