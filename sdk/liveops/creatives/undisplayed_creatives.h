#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/json/json_fields.h"
#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/file_data_cache.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/core/triggers_facade.h"
#include "sdk/liveops/creatives/creative_module.h"

namespace bfn::liveops {

// The creatives received and not yet shown, whole, as received.
struct CreativesCache {
    std::vector<std::shared_ptr<CreativeModel>> CreativeModels;
    static const engine::JsonFieldTable<CreativesCache>& JsonFields();
};

// Stands in front of a container and remembers each creative put into it
// until its popup is first shown.
class CacheCreativesContainerProxy final : public ICreativeContainer {
public:
    CacheCreativesContainerProxy(std::shared_ptr<ICreativeContainer> creativeContainer, std::shared_ptr<IDataCache<CreativesCache>> dataCache)
        : creativeContainer(std::move(creativeContainer)), dataCache(std::move(dataCache)) {}

    const std::vector<std::shared_ptr<Creative>>& Creatives() const override { return creativeContainer->Creatives(); }
    void EnqueueCreative(std::shared_ptr<Creative> creative) override;
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override { creativeContainer->ReleaseCreative(creative); }

private:
    void OnDisplayed(Creative& creative);
    std::shared_ptr<CreativesCache> GetCreativesCache();

    std::shared_ptr<ICreativeContainer> creativeContainer;
    std::shared_ptr<IDataCache<CreativesCache>> dataCache;
    std::vector<std::pair<Creative*, engine::Subscription>> displayedSubscriptions;
};

// After the next init, tells the server of every creative an earlier run
// received and never showed, and forgets them.
class UndisplayedCreativesTracker final {
public:
    static constexpr const char* UndisplayedCreativesFilePath = "/LiveOps/UndisplayedCreatives.json";

    UndisplayedCreativesTracker(std::shared_ptr<ILoggerFactory> loggerFactory, std::shared_ptr<ITriggersFacade> triggersFacade,
                                std::shared_ptr<IDataCache<CreativesCache>> dataCache, std::shared_ptr<RequestToken> initRequestToken);

    // Starts the report and returns at once; the init it waits for is the
    // one started in the same frame, after this call.
    void TrackUndisplayedCreatives() { TrackAsync().Forget(); }

private:
    engine::Task<> TrackAsync();

    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<ITriggersFacade> triggersFacade;
    std::shared_ptr<IDataCache<CreativesCache>> dataCache;
    std::shared_ptr<RequestToken> initRequestToken;
};

}  // namespace bfn::liveops
