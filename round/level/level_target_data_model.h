#pragma once

#include <string>

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// One mission of a level as its file states it.
struct LevelTargetDataModel : BaseConfigDataModel {
    std::string targetType;
    std::string targetValue;
    int value = 0;
    int wordLength = 0;

    static const engine::JsonFieldTable<LevelTargetDataModel>& JsonFields();
};

// A mission's progress as a saved round keeps it.
struct ProgressionLevelTargetDataModel {
    int value = 0;
    int progress = 0;
    std::string targetType;
    std::string targetValue;

    ProgressionLevelTargetDataModel() = default;
    explicit ProgressionLevelTargetDataModel(const LevelTargetDataModel& target)
        : value(target.value), targetType(target.targetType), targetValue(target.targetValue) {}

    static const engine::JsonFieldTable<ProgressionLevelTargetDataModel>& JsonFields();
};

}  // namespace lexiburst
