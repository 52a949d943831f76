/*
 * Gathers the mechanic kinds a level allows into one list without repeats. Execute adds the listed
 * entries first, then the kinds named by missions and by the starting cells and tiles; each goes
 * through an AddOnce overload that drops a kind already present. That order decides whose spawn
 * switch survives.
 */
#include "mechanics/level/get_mechanics_enabled_for_level_qry.h"

#include <string>

#include "round/level/level_data_model.h"

namespace lexiburst {
namespace {

// The target type of a mission that collects mechanics.
constexpr const char* CollectableTargetType = "collectable";

void AddOnce(MechanicsEnabledDataModel& enabled, MechanicType type, bool spawnEnabled) {
    if (enabled.ContainsMechanicType(type)) return;
    enabled.mechanicTypes.push_back(MechanicEnabledContainer{MechanicTypeName(type), spawnEnabled});
}

// Listed entries keep the name as the file spells it.
void AddOnce(MechanicsEnabledDataModel& enabled, const MechanicEnabledContainer& entry) {
    // Kinds are compared, not spellings: after "Ice" with spawning off, a later "ice" is dropped
    // together with its switch. Names that spell no kind all read as None, so just the first of
    // them stays.
    if (enabled.ContainsMechanicType(entry.MechanicType())) return;
    enabled.mechanicTypes.push_back(entry);
}

void AddNamed(MechanicsEnabledDataModel& enabled, const nlohmann::ordered_map<std::string, int>& mechanics) {
    // The amount is ignored: a kind listed with 0 is enabled too.
    for (const auto& [name, value] : mechanics)
        AddOnce(enabled, EnumUtils::GetTypeFromString<MechanicType>(name), true);
}

}  // namespace

MechanicsEnabledDataModel GetMechanicsEnabledForLevelQry::Execute(const std::shared_ptr<LevelDataModel>& level) {
    MechanicsEnabledDataModel enabled;
    if (!level) return enabled;
    if (level->mechanicsEnabled) {
        for (const auto& entry : level->mechanicsEnabled->mechanicTypes) AddOnce(enabled, entry);
    }
    if (!level->startingBoard) return enabled;
    if (level->targets) {
        for (const auto& target : *level->targets) {
            if (!target || !target->enabled || target->targetType != CollectableTargetType) continue;
            AddOnce(enabled, EnumUtils::GetTypeFromString<MechanicType>(target->targetValue), true);
        }
    }
    for (const auto& cell : level->startingBoard->board.cells) {
        if (!cell) continue;
        AddNamed(enabled, cell->cellMechanics);
        AddNamed(enabled, cell->tileMechanics);
    }
    return enabled;
}

}  // namespace lexiburst
