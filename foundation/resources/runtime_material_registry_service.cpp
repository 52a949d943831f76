/*
 * Hands out one lazily made, modifiable copy per material asset.
 */
#include "foundation/resources/runtime_material_registry_service.h"

#include "engine/ui/material.h"

namespace lexiburst {

std::shared_ptr<engine::Material> RuntimeMaterialRegistryService::Get(
    const std::shared_ptr<engine::Material>& materialAsset) {
    if (!materialAsset) return nullptr;
    // A new asset gets an empty entry here, which the next line fills through the reference.
    auto& copy = _copies[materialAsset];
    if (!copy) copy = std::make_shared<engine::Material>(*materialAsset);
    return copy;
}

}  // namespace lexiburst
