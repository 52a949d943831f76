#pragma once

#include <string>

#include "debug/sheet/debug_sheet.h"

namespace lexiburst {

// Starts a new day, week, month or year of player activity at once.
class PlayerActivityDebugSheetPage : public DebugPageBase {
public:
    std::string Title() const override { return "Player Activity Debug Sheet Page"; }
    engine::Routine Initialize() override;
};

}  // namespace lexiburst
