#pragma once

#include "board/tiles/cell_component.h"

namespace lexiburst {

// The clear-preview highlight of a cell. Its look belongs to the clear
// preview, which overrides SetHighlight and calls this one.
class CellHighlightCtrl : public CellComponent {
public:
    virtual void SetHighlight(bool on) { _isHighlighted = on; }
    bool IsHighlighted() const { return _isHighlighted; }

private:
    bool _isHighlighted = false;
};

}  // namespace lexiburst
