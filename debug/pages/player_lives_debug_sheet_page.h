#pragma once

#include <string>

#include "debug/sheet/debug_sheet.h"

namespace lexiburst {

// The saved lives, the refill period and infinite lives.
class PlayerLivesDebugSheetPage : public DebugPageBase {
public:
    std::string Title() const override { return "Player Lives Debug Sheet Page"; }
    engine::Routine Initialize() override;
};

}  // namespace lexiburst
