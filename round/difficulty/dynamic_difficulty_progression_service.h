#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service_decl.h"

namespace lexiburst {

// Where the window of levels whose attempts set the difficulty begins.
class DynamicDifficultyLevelAttemptsDataModel : public ProgressionDataModel {
public:
    int rollingLevelIndex = 0;

    static const engine::JsonFieldTable<DynamicDifficultyLevelAttemptsDataModel>& JsonFields();
};

// Saved in "dynamic-difficulty/dynamic-difficulty.json".
class DynamicDifficultyProgressionDataModel : public ProgressionDataModel {
public:
    std::shared_ptr<DynamicDifficultyLevelAttemptsDataModel> levelAttemptsProgression;

    void Initialise() override { EnsureAttempts(); }
    void Validate() override { EnsureAttempts(); }

    static const engine::JsonFieldTable<DynamicDifficultyProgressionDataModel>& JsonFields();

private:
    void EnsureAttempts() {
        if (!levelAttemptsProgression) levelAttemptsProgression = std::make_shared<DynamicDifficultyLevelAttemptsDataModel>();
    }
};

// Compiled once, in dynamic_difficulty_progression_service.cpp.
extern template class ProgressionService<DynamicDifficultyProgressionDataModel>;

// Holds the dynamic difficulty's saved window for the whole run; the first
// touch loads it.
struct DynamicDifficultyProgressionService {
    static constexpr const char* DirectoryName = "dynamic-difficulty";
    static constexpr const char* FileName = "dynamic-difficulty.json";

    static ::lexiburst::ProgressionService<DynamicDifficultyProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<DynamicDifficultyProgressionDataModel>& ProgressionData() {
        return ProgressionService().ProgressionData();
    }
    static void MarkSaveDirty() { ProgressionService().MarkSaveDirty(); }

private:
    // Defined in the source file: its destructor is long.
    static std::unique_ptr<::lexiburst::ProgressionService<DynamicDifficultyProgressionDataModel>> _service;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _service.reset(); });
};

}  // namespace lexiburst
