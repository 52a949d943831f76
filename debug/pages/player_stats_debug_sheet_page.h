#pragma once

#include <string>

#include "debug/sheet/debug_sheet.h"

namespace lexiburst {

// The player's lifetime records.
class PlayerStatsDebugSheetPage : public DebugPageBase {
public:
    std::string Title() const override { return "Player Stats"; }
    engine::Routine Initialize() override;
};

}  // namespace lexiburst
