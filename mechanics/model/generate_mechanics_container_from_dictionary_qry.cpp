#include "mechanics/model/generate_mechanics_container_from_dictionary_qry.h"

#include "mechanics/model/mechanic_type_names.h"

namespace lexiburst {

MechanicsContainer GenerateMechanicsContainerFromDictionaryQry::Execute(
    const nlohmann::ordered_map<std::string, int>& mechanics) {
    MechanicsContainer container;
    for (const auto& [name, value] : mechanics) {
        const MechanicType type = EnumUtils::GetTypeFromString<MechanicType>(name);
        if (type == MechanicType::None) continue;
        container.Add(type, value);
    }
    return container;
}

}  // namespace lexiburst
