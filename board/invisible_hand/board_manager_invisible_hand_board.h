#pragma once

#include <cstdint>
#include <memory>

#include "board/invisible_hand/invisible_hand_board.h"
#include "engine/scene/object.h"

namespace lexiburst {

class BoardManager;

// The live board the worker hands its letters to, read through the board
// manager. Held weakly: once the manager is gone there is no cell to give a
// letter and nothing to reveal. Main thread.
class BoardManagerInvisibleHandBoard final : public IInvisibleHandBoard {
public:
    // When unset, the board manager's instance.
    explicit BoardManagerInvisibleHandBoard(engine::Ref<lexiburst::BoardManager> boardManager = {})
        : _boardManager(boardManager) {}

    std::shared_ptr<TileCellData> GetLiveCellData(std::int32_t row, std::int32_t column) override;
    // Letters are in: the board turns face up with its delay, unless it
    // already is (the manager's LettersGenerated).
    void RevealBoard() override;
    void BoardModified() override;

private:
    lexiburst::BoardManager* Manager() const;

    engine::Ref<lexiburst::BoardManager> _boardManager;
};

}  // namespace lexiburst
