/*
 * Remembers how far the player has come in each creative's sequence of offers, and writes that
 * position into the layouts of every campaigns answer. The V2 tracker holds positions by creative
 * instance id, the V1 tracker holds them by creative id with an optional end time. For each
 * sequential offers group the distributor first tries to move a V1 entry over to V2, and otherwise
 * asks V2 for the position. Changes made while an answer is handled are only flagged and saved
 * once at its end, whereas an increment is saved at once.
 */
#include "sdk/liveops/creatives/sequential_offers.h"

#include "engine/storage/storage.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/creatives/creative_model.h"

namespace bfn::liveops {

const engine::JsonFieldTable<SequentialOffersCurrentPositionsDataV2>& SequentialOffersCurrentPositionsDataV2::JsonFields() {
    static const auto table = engine::MakeJsonFields<SequentialOffersCurrentPositionsDataV2>(
        engine::JsonField("currentPositions", &SequentialOffersCurrentPositionsDataV2::CurrentPositions));
    return table;
}

// The end time may be absent, and such an entry does not expire.
const engine::JsonFieldTable<SequentialOffersCurrentPositionDataV1>& SequentialOffersCurrentPositionDataV1::JsonFields() {
    static const auto table = engine::MakeJsonFields<SequentialOffersCurrentPositionDataV1>(
        engine::JsonField("currentPosition", &SequentialOffersCurrentPositionDataV1::CurrentPosition),
        engine::JsonField("validTo", &SequentialOffersCurrentPositionDataV1::ValidTo));
    return table;
}

const engine::JsonFieldTable<SequentialOffersCurrentPositionsDataV1>& SequentialOffersCurrentPositionsDataV1::JsonFields() {
    static const auto table = engine::MakeJsonFields<SequentialOffersCurrentPositionsDataV1>(
        engine::JsonField("currentPositionDatas", &SequentialOffersCurrentPositionsDataV1::CurrentPositionDatas));
    return table;
}

namespace {

// A null handler means nothing is logged at this level. Callers build their text before this
// check, so it costs the same either way.
void Info(const std::shared_ptr<ILogger<>>& logger, const std::string& line) {
    if (const ILogHandler* info = logger->Info()) info->Log(line);
}

// Shared by both trackers, so the line does not tell which of the two was saved.
constexpr const char* kSaved = "SequentialOffersCurrentPositionsData saved.";

}  // namespace

SequentialOffersCurrentPositionsTrackerV2::SequentialOffersCurrentPositionsTrackerV2(
    std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV2>> cache, ILoggerFactory& loggerFactory)
    : cache(std::move(cache)), logger(LiveOpsLoggerFactoryExtensions::GetSequentialOffersLogger(loggerFactory)) {
    // Goes through this-> because the parameter of the same name hides the member and has already
    // been moved from.
    data = this->cache->LoadData();
    // Without stored data the tracker starts empty, so the other methods can use data without a
    // null check.
    if (!data) data = std::make_shared<SequentialOffersCurrentPositionsDataV2>();
}

// Recording the 0 matters although the caller gets it anyway: IncrementPosition ignores ids
// without an entry. A new instance is 0 in memory, and its first increment makes it 1 and saves
// it.
std::uint32_t SequentialOffersCurrentPositionsTrackerV2::GetOrCreatePosition(const std::string& instanceId) {
    if (const auto found = data->CurrentPositions.find(instanceId); found != data->CurrentPositions.end()) return found->second;
    Info(logger, "Add current position for creative instance id " + instanceId);
    // A 0 is what a missing entry means anyway: it waits for the next save
    // made for another reason.
    data->CurrentPositions[instanceId] = 0;
    return 0;
}

bool SequentialOffersCurrentPositionsTrackerV2::TryAddPosition(const std::string& instanceId, std::uint32_t position) {
    // A position already tracked wins over a migrated one: with 5 stored, an incoming 3 changes
    // nothing and the result is false.
    if (data->CurrentPositions.count(instanceId)) return false;
    data->CurrentPositions[instanceId] = position;
    Info(logger, "Migrate current position " + std::to_string(position) + " for creative instance id " + instanceId +
                     " from expiration cache.");
    // Only flags the change, so several migrations in one answer end in one write.
    cacheChanges = true;
    return true;
}

void SequentialOffersCurrentPositionsTrackerV2::IncrementPosition(const std::string& instanceId) {
    const auto found = data->CurrentPositions.find(instanceId);
    // An id that was not seen through GetOrCreatePosition or TryAddPosition is ignored, without a
    // save.
    if (found == data->CurrentPositions.end()) return;
    // Logs the position before the step: going from 2 to 3 logs 2.
    Info(logger, "Increment current position for creative instance id " + instanceId + " - position " + std::to_string(found->second));
    ++found->second;
    // Saved at once, not left to the next answer, so the step is kept even if no answer follows.
    // Layouts already filled keep their number; only the record moves.
    Save();
}

void SequentialOffersCurrentPositionsTrackerV2::TrySaveCacheData() {
    if (cacheChanges) Save();
}

// Hands over the whole map, so zeros waiting in memory and flagged migrations go out with it, and
// clearing the flag spares a second write.
void SequentialOffersCurrentPositionsTrackerV2::Save() {
    Info(logger, kSaved);
    cacheChanges = false;
    cache->CacheData(data);
}

SequentialOffersCurrentPositionsTrackerV1::SequentialOffersCurrentPositionsTrackerV1(
    std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV1>> cache, ILoggerFactory& loggerFactory,
    std::shared_ptr<ITime> time)
    : cache(std::move(cache)), logger(LiveOpsLoggerFactoryExtensions::GetSequentialOffersLogger(loggerFactory)), time(std::move(time)) {
    // May stay null, unlike in V2: there is nothing to add here, only entries to take out, and
    // TryRemovePosition checks for it.
    data = this->cache->LoadData();
}

// Takes the entry out whether it is still valid or not, so each one can be used only once. True
// means position holds a valid number.
bool SequentialOffersCurrentPositionsTrackerV1::TryRemovePosition(std::int32_t creativeId, std::uint32_t& position) {
    // Set first so that every false result leaves a defined 0.
    position = 0;
    if (!data || !data->CurrentPositionDatas || data->CurrentPositionDatas->empty()) return false;
    auto& entries = *data->CurrentPositionDatas;
    const auto found = entries.find(creativeId);
    const std::string id = std::to_string(creativeId);
    if (found == entries.end()) {
        Info(logger, "SequentialOffersCurrentPositionsData for creative id " + id + " not found.");
        return false;
    }
    // A copy, because erasing the entry would leave a reference to it dangling.
    const SequentialOffersCurrentPositionDataV1 entry = found->second;
    entries.erase(found);
    cacheChanges = true;
    // No end time counts as valid, and so does an end time equal to now: an entry valid to 12:00
    // still holds at 12:00 and is expired at 12:01.
    if (!entry.ValidTo || !(*entry.ValidTo < time->GetNowDataTime())) {
        Info(logger, "SequentialOffersCurrentPositionsData for creative id " + id + " is valid.");
        position = entry.CurrentPosition;
        return true;
    }
    Info(logger, "SequentialOffersCurrentPositionsData for creative id " + id + " is expired.");
    // The result is false, yet the removal stays flagged, so the expired entry also disappears
    // from the saved data.
    return false;
}

void SequentialOffersCurrentPositionsTrackerV1::TrySaveCacheData() {
    // The flag is set only after an entry was erased, so data cannot be null past this point.
    if (!cacheChanges) return;
    Info(logger, kSaved);
    cacheChanges = false;
    cache->CacheData(data);
}

// True means the position now stands in V2. When V2 already knows the instance the result is
// false, although the V1 entry is gone and position still holds its number, so a caller must not
// use position after a false result.
bool SequentialOffersCurrentPositionsMigration::MigrateToV2(const std::string& instanceId, std::int32_t creativeId,
                                                            std::uint32_t& position) {
    if (!trackerV1->TryRemovePosition(creativeId, position)) return false;
    return trackerV2->TryAddPosition(instanceId, position);
}

// A migration changes both trackers, so both are asked to save; each writes only if it has a
// flagged change.
void SequentialOffersCurrentPositionsMigration::TrySaveCacheData() {
    trackerV1->TrySaveCacheData();
    trackerV2->TrySaveCacheData();
}

SequentialOfferCurrentPositionResponseDistributor::SequentialOfferCurrentPositionResponseDistributor(
    std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> tracker,
    std::shared_ptr<ISequentialOffersCurrentPositionsMigration> migration, ILoggerFactory& loggerFactory)
    : tracker(std::move(tracker)),
      migration(std::move(migration)),
      logger(LiveOpsLoggerFactoryExtensions::GetSequentialOffersLogger(loggerFactory)) {}

// The answer is const, but its models are reached through shared pointers, so the positions
// written here are visible to whoever holds the same models.
void SequentialOfferCurrentPositionResponseDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
    if (response.CreativeModels)
        for (const auto& model : *response.CreativeModels)
            if (model) PopulateCurrentPosition(model->InstanceId, model->Id, model);
    // A lasting creative's parts share its instance and its id; their own
    // ids are only copied down when the lasting creatives are loaded.
    if (response.LastingCreativeModels)
        for (const auto& lasting : *response.LastingCreativeModels) {
            if (!lasting) continue;
            // Narrowed to the key type of the V1 entries.
            const auto id = static_cast<std::int32_t>(lasting->Id());
            // The first part that has a sequential offers group uses up the V1 entry and the
            // others then read the same number from V2. With V1 holding 2 for this id and an icon
            // without such a group, the popup migrates the 2 and the shop popup finds it in V2.
            PopulateCurrentPosition(lasting->InstanceId, id, lasting->IconCreativeModel);
            PopulateCurrentPosition(lasting->InstanceId, id, lasting->CreativeModel);
            PopulateCurrentPosition(lasting->InstanceId, id, lasting->ShopCreativeModel);
        }
    migration->TrySaveCacheData();
    // As installed below, this is the tracker the migration has just saved, so its flag is already
    // clear and nothing is written twice.
    tracker->TrySaveCacheData();
}

void SequentialOfferCurrentPositionResponseDistributor::PopulateCurrentPosition(const std::string& instanceId, std::int32_t creativeId,
                                                                                const std::shared_ptr<CreativeModel>& model) {
    // Lasting creatives may lack a part, and a creative may lack a layout; both are passed over.
    if (!model || !model->Layout) return;
    // Positions belong to the instance, so several groups in one layout get the same number.
    for (const auto& entry : *model->Layout) {
        const auto* group = dynamic_cast<const ElementLayout<SequentialOffersLayoutValue>*>(entry.get());
        if (!group || !group->Value()) continue;
        std::uint32_t position = 0;
        // After a failed migration position may still hold a V1 number, and the assignment
        // replaces it. With 2 in V1 and 5 in V2, it is briefly 2 and ends as 5.
        if (!migration->MigrateToV2(instanceId, creativeId, position)) position = tracker->GetOrCreatePosition(instanceId);
        group->Value()->CurrentOfferPosition = position;
        Info(logger, "Set sequential offers current position for Creative " + std::to_string(creativeId) + " to " +
                         std::to_string(position) + ".");
    }
}

// The tracker reads its stored data while being constructed, so installing it already loads the
// positions. The path is joined as plain text, so the constant has to bring its own separator.
void SequentialOffersCurrentPositionsTrackerInstaller::Install(IServiceLocator& serviceLocator) {
    const auto loggerFactory = serviceLocator.GetService<ILoggerFactory>();
    const auto cache = std::make_shared<FileDataCache<SequentialOffersCurrentPositionsDataV2>>(
        loggerFactory, engine::Storage::PersistentDataPath().string() + SequentialOffersCurrentPositionsDataV2FilePath);
    serviceLocator.RegisterService<ISequentialOffersCurrentPositionsTrackerV2>(
        std::make_shared<SequentialOffersCurrentPositionsTrackerV2>(cache, *loggerFactory));
}

// Needs the V2 tracker and the campaigns distributor list to be registered already, so it belongs
// after the installer above. The V1 tracker is not registered; only the migration holds it.
void SequentialOfferCurrentPositionResponseDistributorInstaller::Install(IServiceLocator& serviceLocator) {
    const auto loggerFactory = serviceLocator.GetService<ILoggerFactory>();
    const auto tracker = serviceLocator.GetService<ISequentialOffersCurrentPositionsTrackerV2>();
    const auto cache = std::make_shared<FileDataCache<SequentialOffersCurrentPositionsDataV1>>(
        loggerFactory, engine::Storage::PersistentDataPath().string() + SequentialOffersCurrentPositionsDataFilePath);
    const auto trackerV1 = std::make_shared<SequentialOffersCurrentPositionsTrackerV1>(cache, *loggerFactory, std::make_shared<LiveOpsTime>());
    const auto migration = std::make_shared<SequentialOffersCurrentPositionsMigration>(trackerV1, tracker);
    // Appended to the shared list, so its place among the distributors follows the order of
    // installation.
    serviceLocator.GetService<ResponseDistributorList<LiveOpsCampaignsResponse>>()->push_back(
        std::make_shared<SequentialOfferCurrentPositionResponseDistributor>(tracker, migration, *loggerFactory));
}

}  // namespace bfn::liveops
