#pragma once

#include <string>

#include "engine/math/vector.h"
#include "foundation/ui/panel_data.h"

namespace lexiburst {

// What the definition tooltip shows and where its tail points.
struct WordDefinitionPopupPanelData : PanelData {
    std::string word;
    std::string definition;
    // The screen point the tooltip's tail points at.
    engine::Vector2 tailScreenPosition;
};

}  // namespace lexiburst
