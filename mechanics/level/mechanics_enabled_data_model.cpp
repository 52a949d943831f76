/*
 * Ties the JSON keys of the enabled-mechanics models to their fields; the list in the second table
 * holds the containers that the first describes.
 */
#include "mechanics/level/mechanics_enabled_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<MechanicEnabledContainer>& MechanicEnabledContainer::JsonFields() {
    using M = MechanicEnabledContainer;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("mechanicType", &M::mechanicType),
                                                        engine::JsonField("spawnEnabled", &M::spawnEnabled));
    return table;
}

const engine::JsonFieldTable<MechanicsEnabledDataModel>& MechanicsEnabledDataModel::JsonFields() {
    using M = MechanicsEnabledDataModel;
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("mechanicTypes", &M::mechanicTypes));
    return table;
}

}  // namespace lexiburst
