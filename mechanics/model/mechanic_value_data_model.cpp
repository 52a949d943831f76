/*
 * Deep-copies a mechanic record, component by component, and prints its two GUIDs in short form.
 */
#include "mechanics/model/mechanic_value_data_model.h"

#include "foundation/text/string_extensions.h"

namespace lexiburst {

std::shared_ptr<MechanicValueDataModel> MechanicValueDataModel::Clone() const {
    auto clone = std::make_shared<MechanicValueDataModel>(type);
    clone->value = value;
    clone->cellGuid = cellGuid;
    clone->tileGuid = tileGuid;
    clone->components.reserve(components.size());
    for (const auto& component : components) {
        // A null slot is dropped, so the clone can hold fewer components than its source; the rest
        // keep their order.
        if (component) clone->components.push_back(component->Clone());
    }
    return clone;
}

std::string MechanicValueDataModel::ToString() const {
    return "c:" + StringExtensions::ToShortGuid(cellGuid) + " t:" + StringExtensions::ToShortGuid(tileGuid);
}

}  // namespace lexiburst
