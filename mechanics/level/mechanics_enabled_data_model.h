#pragma once

#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "mechanics/model/mechanic_type.h"
#include "mechanics/model/mechanic_type_names.h"

namespace lexiburst {

// One board mechanic a level allows, by the name its file gives it, and
// whether the generator may spawn more of it.
struct MechanicEnabledContainer {
    std::string mechanicType;
    bool spawnEnabled = true;

    // The kind the name spells, ignoring case; None for an empty or unknown
    // name.
    lexiburst::MechanicType MechanicType() const {
        return EnumUtils::GetTypeFromString<lexiburst::MechanicType>(mechanicType);
    }

    static const engine::JsonFieldTable<MechanicEnabledContainer>& JsonFields();
};

// The board mechanics a level allows.
struct MechanicsEnabledDataModel {
    std::vector<MechanicEnabledContainer> mechanicTypes;

    bool ContainsMechanicType(lexiburst::MechanicType type) const { return GetMechanic(type) != nullptr; }
    // The first entry of the kind, or nullptr.
    const MechanicEnabledContainer* GetMechanic(lexiburst::MechanicType type) const {
        for (const auto& entry : mechanicTypes) {
            if (entry.MechanicType() == type) return &entry;
        }
        return nullptr;
    }

    static const engine::JsonFieldTable<MechanicsEnabledDataModel>& JsonFields();
};

}  // namespace lexiburst
