#pragma once

namespace lexiburst {

// What the board manager asks of the behaviour that fits the board and its
// surroundings to the screen, once the cells are built.
class IBoardPositioning {
public:
    virtual ~IBoardPositioning() = default;
    virtual void FitAndPositionExternals() = 0;
};

}  // namespace lexiburst
