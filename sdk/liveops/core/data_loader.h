#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

// Loads one record; none means "no data".
template <typename T>
class IDataLoader {
public:
    virtual ~IDataLoader() = default;
    virtual engine::Task<std::shared_ptr<T>> LoadDataAsync() = 0;
};

// Asks the wrapped loader again every second until it has data, or until
// the app stops (then none). A failure of the wrapped loader ends the load.
template <typename T>
class RepeatUntilNotNullDataLoader final : public IDataLoader<T> {
public:
    static constexpr int DelayBetweenRetries = 1000;

    RepeatUntilNotNullDataLoader(std::shared_ptr<IDataLoader<T>> dataLoader, ILoggerFactory& loggerFactory)
        : dataLoader(std::move(dataLoader)), logger(LiveOpsLoggerFactoryExtensions::GetDataLogger(loggerFactory)) {}

    engine::Task<std::shared_ptr<T>> LoadDataAsync() override {
        const auto loader = dataLoader;
        const auto log = logger;
        while (true) {
            std::shared_ptr<T> data = co_await loader->LoadDataAsync();
            if (data) co_return data;
            if (const ILogHandler* info = log->Info())
                info->Log("Result data is null, retrying to load with delay " + std::to_string(DelayBetweenRetries) +
                          "ms.");
            co_await engine::Delay(DelayBetweenRetries);
            if (engine::Application::quitRequested()) co_return nullptr;
        }
    }

private:
    std::shared_ptr<IDataLoader<T>> dataLoader;
    std::shared_ptr<ILogger<>> logger;
};

}  // namespace bfn::liveops
