#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/reset_registry.h"
#include "engine/ui/material.h"

namespace lexiburst {

// One tinted material per difficulty, made on first use from the
// difficulty's look and kept for the run, so every badge of a difficulty
// shares it.
struct DifficultyMaterialCache {
    // The cached material; else a tinted copy of the look's base material,
    // cached; nullptr (nothing cached) without a look or a base material.
    static std::shared_ptr<engine::Material> GetMaterial(const std::string& difficultyId);

private:
    static inline std::map<std::string, std::shared_ptr<engine::Material>> _materials;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _materials.clear(); });
};

}  // namespace lexiburst
