#pragma once

#include <memory>

#include "mechanics/model/mechanic_type.h"
#include "mechanics/model/mechanic_value_data_model.h"

namespace lexiburst {

struct GenerateMechanicDataContainerQry {
    // A new value of the type with value 0, for the caller to set, holding
    // the components the type is built from, in their fixed order. Two
    // entries read the settings in force: ice blocks falling tiles only when
    // its settings say so, and scanned cells stay traceable only when the
    // scanner's settings say so. An apple or letter apple falls to the
    // active level's bottom row. A number outside the enumeration throws
    // std::logic_error.
    static std::shared_ptr<MechanicValueDataModel> Execute(MechanicType type);

    // Appends a default-made T to the value and returns it, so the caller can
    // set its fields.
    template <typename T>
    static T& AddComponent(MechanicValueDataModel& mechanicValue) {
        auto component = std::make_unique<T>();
        T& added = *component;
        mechanicValue.components.push_back(std::move(component));
        return added;
    }
};

}  // namespace lexiburst
