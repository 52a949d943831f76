#pragma once

#include <map>
#include <memory>

#include "engine/core/reset_registry.h"

namespace engine {
class Material;
}

namespace lexiburst {

// One runtime copy per material asset, so that code can change a material's
// properties without touching the asset every other user shares. Copies live
// for the run. Main thread only.
struct RuntimeMaterialRegistryService {
    // nullptr for nullptr; the same copy for every request of one asset.
    static std::shared_ptr<engine::Material> Get(const std::shared_ptr<engine::Material>& materialAsset);

private:
    // Keyed by the asset's owner, which the entry keeps alive: a freed asset's
    // address can never be taken for another asset's.
    static inline std::map<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>,
                           std::owner_less<std::shared_ptr<engine::Material>>>
        _copies;
    static inline const bool _reset = engine::ResetRegistry::Register([] { _copies.clear(); });
};

}  // namespace lexiburst
