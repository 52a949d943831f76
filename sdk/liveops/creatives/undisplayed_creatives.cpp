/*
 * Keeps a stored list of creatives that were enqueued but not yet displayed, and reports what is
 * left of it. The container proxy adds a model on enqueue and takes it out on display; the tracker
 * waits for the init request, sends a dismissed trigger for each remaining model and empties the
 * list. Both work on the same kind of record through a data cache, loading it before each change
 * and handing it back afterwards.
 */
#include "sdk/liveops/creatives/undisplayed_creatives.h"

#include <algorithm>
#include <string>

#include "engine/json/json_error.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/creatives/creative_triggers.h"

namespace bfn::liveops {

namespace {

// Adapts the optional list of CreativeModelsConverter to the plain vector of the record.
struct CreativeListConverter {
    using List = std::vector<std::shared_ptr<CreativeModel>>;
    static engine::Json Write(const List& value, engine::JsonWriteContext& ctx) {
        return CreativeModelsConverter::Write(CreativeModelsConverter::List(value), ctx);
    }
    static void Read(const engine::Json& json, List& value) {
        CreativeModelsConverter::List read;
        // A JSON null leaves the optional empty, so it reads as an empty list.
        if (!json.is_null()) CreativeModelsConverter::Read(json, read);
        value = read.value_or(List());
    }
};

}  // namespace

const engine::JsonFieldTable<CreativesCache>& CreativesCache::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<CreativesCache>(engine::JsonField<CreativeListConverter>("creatives", &CreativesCache::CreativeModels));
    return table;
}

std::shared_ptr<CreativesCache> CacheCreativesContainerProxy::GetCreativesCache() {
    auto cache = dataCache->LoadData();
    // A fresh record is not stored by this call; it reaches the cache only when the caller passes
    // it to CacheData.
    return cache ? cache : std::make_shared<CreativesCache>();
}

void CacheCreativesContainerProxy::EnqueueCreative(std::shared_ptr<Creative> creative) {
    if (creative) {
        // Recording and subscribing come before the forwarding below, so a popup shown during the
        // inner EnqueueCreative is already listed and observed. A null creative skips this block
        // but is still forwarded.
        const auto cache = GetCreativesCache();
        cache->CreativeModels.push_back(creative->Model());
        dataCache->CacheData(cache);
        displayedSubscriptions.emplace_back(creative.get(), creative->Displayed.Add([this](Creative& shown) { OnDisplayed(shown); }));
    }
    creativeContainer->EnqueueCreative(std::move(creative));
}

void CacheCreativesContainerProxy::OnDisplayed(Creative& creative) {
    // Leaving the list ends the subscription; the handler runs to its end.
    std::erase_if(displayedSubscriptions, [&](const auto& entry) { return entry.first == &creative; });
    const auto cache = GetCreativesCache();
    auto& models = cache->CreativeModels;
    // Matches by id, since a loaded record may hold other model objects than the creative does.
    // Only the first match goes: showing id 5 turns 5, 7, 5 into 7, 5.
    const auto it = std::find_if(models.begin(), models.end(), [&](const auto& model) { return model && model->Id == creative.Id(); });
    if (it != models.end()) models.erase(it);
    dataCache->CacheData(cache);
}

UndisplayedCreativesTracker::UndisplayedCreativesTracker(std::shared_ptr<ILoggerFactory> loggerFactory,
                                                         std::shared_ptr<ITriggersFacade> triggersFacade,
                                                         std::shared_ptr<IDataCache<CreativesCache>> dataCache,
                                                         std::shared_ptr<RequestToken> initRequestToken)
    : logger(LiveOpsLoggerFactoryExtensions::GetUndisplayedCreativesTrackerLogger(*loggerFactory)),
      triggersFacade(std::move(triggersFacade)),
      dataCache(std::move(dataCache)),
      initRequestToken(std::move(initRequestToken)) {}

engine::Task<> UndisplayedCreativesTracker::TrackAsync() {
    // The task is started with Forget and may outlive the tracker, so it works on local copies and
    // touches no member after its first suspension.
    const auto token = initRequestToken;
    const auto cache = dataCache;
    const auto trackerLogger = logger;
    const auto triggers = triggersFacade;
    // The host starts the init right after this, in the same frame: a
    // frame later the token is busy with it (or already free after it).
    co_await engine::Yield();
    co_await token->Task();
    const auto record = cache->LoadData();
    if (!record) co_return;
    for (const auto& model : record->CreativeModels) {
        if (!model) continue;
        if (const ILogHandler* info = trackerLogger->Info()) info->Log("Track undisplayed creative " + std::to_string(model->Id) + ".");
        triggers->SendTrigger(CreativeDismissedTrigger(model->Id));
    }
    // Runs after the whole loop, so an exception while sending leaves the list uncleared. Nothing
    // suspends between the load and this store, so no other task on the same thread can add a
    // creative in between and have it wiped.
    record->CreativeModels.clear();
    cache->CacheData(record);
}

}  // namespace bfn::liveops
