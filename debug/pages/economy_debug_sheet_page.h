#pragma once

#include <memory>
#include <string>

#include "debug/sheet/debug_sheet.h"

namespace lexiburst {

// The reward boost, stars and the inventory, changed without editing saves.
class EconomyDebugSheetPage : public DebugPageBase {
public:
    static constexpr int DefaultBoostDurationMinutes = 15;
    static constexpr int DefaultBoostMultiplier = 2;

    std::string Title() const override { return "Economy Debug Sheet Page"; }
    engine::Routine Initialize() override;

private:
    // What the cells share: the next boost's values and the stars to add.
    struct Values {
        int boostDurationMinutes = DefaultBoostDurationMinutes;
        int boostMultiplier = DefaultBoostMultiplier;
        std::string starsToAdd = "1";
    };
    std::shared_ptr<Values> _values = std::make_shared<Values>();
};

}  // namespace lexiburst
