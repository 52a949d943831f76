/*
 * Turns a map of names and amounts into a container of ready-built mechanics: the name gives the
 * kind, the kind its components, and the validated amount its value.
 */
#include "mechanics/model/generate_mechanics_container_from_dictionary_qry.h"

#include "mechanics/config/validate_mechanics_value_qry.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "mechanics/model/mechanic_type_names.h"

namespace lexiburst {

MechanicsContainer GenerateMechanicsContainerFromDictionaryQry::Execute(
    const nlohmann::ordered_map<std::string, int>& mechanics) {
    MechanicsContainer container;
    for (const auto& [name, amount] : mechanics) {
        const MechanicType type = EnumUtils::GetTypeFromString<MechanicType>(name);
        auto mechanic = GenerateMechanicDataContainerQry::Execute(type);
        // Validation takes the kind as well as the amount, since the settings it checks against
        // belong to the kind.
        mechanic->value = ValidateMechanicsValueQry::Execute(type, amount);
        container.Add(type, mechanic);
    }
    return container;
}

}  // namespace lexiburst
