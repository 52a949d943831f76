#pragma once

#include <memory>
#include <string>

#include "debug/sheet/debug_sheet.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// Makes the roadmap announce a mechanic as newly unlocked, without playing
// up to it.
class RoadmapDebugSheetPage : public DebugPageBase {
public:
    std::string Title() const override { return "Roadmap"; }
    engine::Routine Initialize() override;

private:
    std::shared_ptr<MechanicType> _selectedMechanic = std::make_shared<MechanicType>(MechanicType::None);
};

}  // namespace lexiburst
