#pragma once

#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace lexiburst {

// One board mechanic a level allows, by the name its file gives it, and
// whether the generator may spawn more of it.
struct MechanicEnabledContainer {
    std::string mechanicType;
    bool spawnEnabled = true;

    static const engine::JsonFieldTable<MechanicEnabledContainer>& JsonFields() {
        using M = MechanicEnabledContainer;
        static const auto table = engine::MakeJsonFields<M>(engine::JsonField("mechanicType", &M::mechanicType),
                                                            engine::JsonField("spawnEnabled", &M::spawnEnabled));
        return table;
    }
};

// The board mechanics a level allows.
struct MechanicsEnabledDataModel {
    std::vector<MechanicEnabledContainer> mechanicTypes;

    static const engine::JsonFieldTable<MechanicsEnabledDataModel>& JsonFields() {
        using M = MechanicsEnabledDataModel;
        static const auto table = engine::MakeJsonFields<M>(engine::JsonField("mechanicTypes", &M::mechanicTypes));
        return table;
    }
};

}  // namespace lexiburst
