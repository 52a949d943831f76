#pragma once

#include <memory>

#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/installer.h"
#include "sdk/liveops/popup/pictures.h"

namespace bfn::liveops {

struct CreativeModel;

// Work a creative needs before its file: the creative processor runs it
// for each model and releases the model through it when the creative closes.
class ICreativeModelProcessor {
public:
    virtual ~ICreativeModelProcessor() = default;
    virtual engine::Task<void> ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> creativeModel) = 0;
    virtual void ReleaseCreativeModel(const CreativeModel& creativeModel) = 0;
};

// Loads a creative's pictures, from the picture cache or downloaded (and
// then cached), one after the other, into their layout values.
class PictureCreativeModelProcessor final : public ICreativeModelProcessor {
public:
    PictureCreativeModelProcessor(std::shared_ptr<ILoggerFactory> loggerFactory, std::shared_ptr<IPictureLoader> pictureLoader,
                                  std::shared_ptr<IPictureCache> pictureCache);

    engine::Task<void> ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> creativeModel) override;
    // Lets go of every loaded picture of the creative.
    void ReleaseCreativeModel(const CreativeModel& creativeModel) override;

private:
    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<IPictureLoader> pictureLoader;
    std::shared_ptr<IPictureCache> pictureCache;
};

class PictureCreativeModelProcessorInstaller final : public IInstaller {
public:
    // Below the persistent data folder.
    static constexpr const char* PicturesCacheDirectory = "/LiveOps/Pictures";
    void Install(IServiceLocator& serviceLocator) override;
};

}  // namespace bfn::liveops
