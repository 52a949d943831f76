#include "mechanics/model/generate_mechanic_data_container_qry.h"

#include <stdexcept>
#include <string>

namespace lexiburst {

std::shared_ptr<MechanicValueDataModel> GenerateMechanicDataContainerQry::Execute(MechanicType type) {
    const auto number = static_cast<std::int32_t>(type);
    if (number < static_cast<std::int32_t>(MechanicType::None) ||
        number > static_cast<std::int32_t>(MechanicType::Camera)) {
        throw std::logic_error("Mechanic type " + std::to_string(number) +
                               " is not supported in GenerateMechanicDataContainerQry. Please add it.");
    }
    return std::make_shared<MechanicValueDataModel>(type);
}

}  // namespace lexiburst
