/*
 * Offers a picker of mechanic types and writes the chosen one into the roadmap progression as a
 * pending unlock. The picker's first callback stores the choice in a value shared with the second,
 * which fills in the unlock and asks for a save.
 */
#include "debug/pages/roadmap_debug_sheet_page.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "mechanics/model/mechanic_type_names.h"
#include "meta/progress/get_roadmap_schedule_for_level_qry.h"
#include "meta/progress/roadmap_progression_service.h"

namespace lexiburst {

engine::Routine RoadmapDebugSheetPage::Initialize() {
    std::vector<std::string> names;
    std::vector<MechanicType> types;
    // Both lists are filled in the same order, so a picker index finds the name and its type
    // alike.
    for (const auto& [type, name] : EnumNames<MechanicType>::entries) {
        types.push_back(type);
        names.emplace_back(name);
    }
    const auto selected = _selectedMechanic;
    AddEnumPicker(
        "Show (Fake) Roadmap Unlock for mechanic type:", names, 0,
        [selected, types](int index) {
            *selected = types[static_cast<std::size_t>(index)];
            engine::Log::Info("Selected: " + MechanicTypeName(*selected));
        },
        [selected](int) {
            // None is the starting value, so nothing is written until the first callback has
            // stored another type.
            if (*selected == MechanicType::None) return;
            const auto previous = GetRoadmapScheduleForLevelQry::Execute(1);
            // Checked before the first write, so a missing schedule never leaves half an unlock
            // behind.
            if (!previous) return;
            const auto& progression = RoadmapProgressionService::ProgressionData();
            progression->pendingUnlock = true;
            progression->pendingUnlockMechanic = *selected;
            progression->pendingUnlockPrevious = *previous;
            RoadmapProgressionService::ProgressionService().MarkSaveDirty(false);
            engine::Log::Info("Force showing fake roadmap unlocked popup for type: " + MechanicTypeName(*selected));
        });
    // The only coroutine keyword in this body; without it this would be a plain function that
    // returns no Routine.
    co_return;
}

}  // namespace lexiburst
