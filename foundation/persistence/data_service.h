#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace lexiburst {

// One file of saved text: whole-file reads and writes.
class IDataService {
public:
    virtual ~IDataService() = default;
    // The whole file, or the empty string when there is none or it cannot be read.
    virtual std::string LoadData() = 0;
    virtual void SaveData(const std::string& jsonData) = 0;
    // Always completes normally; a failure is logged.
    virtual engine::Task<> SaveDataAsync(std::string jsonData) = 0;
    virtual void SetFileName(std::string fileName) = 0;
    virtual std::string GetFileName() const = 0;
    virtual void Clear() = 0;
};

}  // namespace lexiburst
