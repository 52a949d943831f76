#pragma once

#include <cstdint>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// What tiles and cells ask of the board that holds them. The board manager
// implements it and installs itself while it lives.
class ITileBoard {
public:
    virtual ~ITileBoard() = default;
    // The board has been revealed to the player.
    virtual bool BoardRevealed() const = 0;
    // Clears one cell outside a played word.
    virtual void ClearCell(std::int32_t row, std::int32_t column) = 0;
};

struct TileBoard {
    // nullptr while no board is installed.
    static ITileBoard* Current() { return _current; }
    static void Set(ITileBoard* board) { _current = board; }
    // Uninstalls the board only when it is the current one.
    static void Unset(const ITileBoard* board) {
        if (_current == board) _current = nullptr;
    }

private:
    static inline ITileBoard* _current = nullptr;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _current = nullptr; });
};

}  // namespace lexiburst
