/*
 * Builds a difficulty's tinted material on the first request and hands out the same shared
 * instance afterwards, so a change made to it shows wherever it is used.
 */
#include "round/difficulty/difficulty_material_cache.h"

#include "round/difficulty/level_difficulty_visual_data.h"

namespace lexiburst {

std::shared_ptr<engine::Material> DifficultyMaterialCache::GetMaterial(const std::string& difficultyId) {
    if (const auto it = _materials.find(difficultyId); it != _materials.end()) return it->second;
    const auto look = GetVisualDataForLevelDifficultyQry::Execute(difficultyId);
    if (!look || !look->baseMaterial) return nullptr;
    // Tinting a copy leaves the look's base material unchanged.
    auto material = std::make_shared<engine::Material>(*look->baseMaterial);
    look->color.SetShaderProperties(*material);
    _materials[difficultyId] = material;
    return material;
}

}  // namespace lexiburst
