/*
 * Keeps the one service that loads and saves the attempt window, and maps the saved data to JSON.
 * The service is created on first use and dropped by the registered reset, after which the next
 * use creates a new one.
 */
#include "round/difficulty/dynamic_difficulty_progression_service.h"

#include "engine/json/json_type_registry.h"
#include "foundation/persistence/progression_service.h"

namespace lexiburst {

// Pairs with the header's extern template declaration; without this line the service's members
// would have no definition to link against.
template class ProgressionService<DynamicDifficultyProgressionDataModel>;

std::unique_ptr<ProgressionService<DynamicDifficultyProgressionDataModel>> DynamicDifficultyProgressionService::_service;

using engine::JsonField;

const engine::JsonFieldTable<DynamicDifficultyLevelAttemptsDataModel>&
DynamicDifficultyLevelAttemptsDataModel::JsonFields() {
    using M = DynamicDifficultyLevelAttemptsDataModel;
    static const auto table = engine::MakeJsonFields<M>(ProgressionDataModel::JsonFields(),
                                                        JsonField("rollingLevelIndex", &M::rollingLevelIndex));
    return table;
}

const engine::JsonFieldTable<DynamicDifficultyProgressionDataModel>& DynamicDifficultyProgressionDataModel::JsonFields() {
    using M = DynamicDifficultyProgressionDataModel;
    // Nests the window's own record, so the saved start index sits under
    // "levelAttemptsProgression".
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("levelAttemptsProgression", &M::levelAttemptsProgression));
    return table;
}

ProgressionService<DynamicDifficultyProgressionDataModel>& DynamicDifficultyProgressionService::ProgressionService() {
    if (!_service) {
        // The leading :: is needed because inside this struct the plain name means this method,
        // not the class template.
        _service = std::make_unique<::lexiburst::ProgressionService<DynamicDifficultyProgressionDataModel>>(
            DirectoryName, FileName);
    }
    return *_service;
}

}  // namespace lexiburst
