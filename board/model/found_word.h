#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace lexiburst {

class TileCell;  // the on-screen cell behaviour

// A word that can be traced on the live board, with the on-screen cells of
// its path. Cells are held weakly: a hint kept across frames must see a cell
// that has gone.
struct FoundWord {
    std::string word;
    std::vector<engine::Ref<TileCell>> path;
};

}  // namespace lexiburst
