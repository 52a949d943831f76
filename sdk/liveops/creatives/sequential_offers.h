/*
 * Declares how a player's offer positions are kept, carried from an older stored format to a newer
 * one, and given to incoming creatives. The older format keys a position by integer creative id,
 * the newer one by string instance id, and each has a tracker over its own data cache. The
 * migration holds both trackers; the distributor holds the newer tracker and the migration, so it
 * reaches the old store only through the latter.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/json_fields.h"
#include "engine/text/date_time.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/file_data_cache.h"
#include "sdk/liveops/core/installer.h"
#include "sdk/liveops/core/live_ops_responses.h"
#include "sdk/liveops/core/live_ops_time.h"
#include "sdk/liveops/core/response_distributor.h"

namespace bfn::liveops {

// The forward declaration is enough because only a shared pointer to the model is passed here;
// code that reads its fields needs the full definition.
struct CreativeModel;

// How far the player has bought through each creative instance's offer
// groups. The member names are the JSON names.
struct SequentialOffersCurrentPositionsDataV2 {
    // Holds one position per instance id, so two instances of the same creative advance
    // separately.
    std::map<std::string, std::uint32_t> CurrentPositions;
    static const engine::JsonFieldTable<SequentialOffersCurrentPositionsDataV2>& JsonFields();
};

// The earlier store: positions by creative id, each with an end time.
struct SequentialOffersCurrentPositionDataV1 {
    std::uint32_t CurrentPosition = 0;
    // Empty means that no end time is held, which is not the same as a time that has passed.
    std::optional<engine::DateTime> ValidTo;
    static const engine::JsonFieldTable<SequentialOffersCurrentPositionDataV1>& JsonFields();
};
struct SequentialOffersCurrentPositionsDataV1 {
    // An absent map and an empty map are different values; test the optional before reading
    // through it.
    std::optional<std::map<std::int32_t, SequentialOffersCurrentPositionDataV1>> CurrentPositionDatas;
    static const engine::JsonFieldTable<SequentialOffersCurrentPositionsDataV1>& JsonFields();
};

class ISequentialOffersCurrentPositionsTrackerV2 {
public:
    virtual ~ISequentialOffersCurrentPositionsTrackerV2() = default;
    // The number comes back by value, so a later IncrementPosition does not alter one already
    // fetched.
    virtual std::uint32_t GetOrCreatePosition(const std::string& instanceId) = 0;
    virtual bool TryAddPosition(const std::string& instanceId, std::uint32_t position) = 0;
    virtual void IncrementPosition(const std::string& instanceId) = 0;
    virtual void TrySaveCacheData() = 0;
};

class ISequentialOffersCurrentPositionsTrackerV1 {
public:
    virtual ~ISequentialOffersCurrentPositionsTrackerV1() = default;
    // Gives two results: the return value tells success and the reference carries the position, so
    // read the position only after true.
    virtual bool TryRemovePosition(std::int32_t creativeId, std::uint32_t& position) = 0;
    virtual void TrySaveCacheData() = 0;
};

class ISequentialOffersCurrentPositionsMigration {
public:
    virtual ~ISequentialOffersCurrentPositionsMigration() = default;
    // Needs both ids because the stores are keyed differently: for instance "a7" of creative 12
    // the old key is 12 and the new key is "a7". The old map has room for one entry per creative,
    // so several instances of creative 12 have a single old position between them.
    virtual bool MigrateToV2(const std::string& instanceId, std::int32_t creativeId, std::uint32_t& position) = 0;
    virtual void TrySaveCacheData() = 0;
};

class SequentialOffersCurrentPositionsTrackerV2 final : public ISequentialOffersCurrentPositionsTrackerV2 {
public:
    SequentialOffersCurrentPositionsTrackerV2(std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV2>> cache,
                                              ILoggerFactory& loggerFactory);
    std::uint32_t GetOrCreatePosition(const std::string& instanceId) override;
    bool TryAddPosition(const std::string& instanceId, std::uint32_t position) override;
    void IncrementPosition(const std::string& instanceId) override;
    void TrySaveCacheData() override;

private:
    void Save();

    std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV2>> cache;
    std::shared_ptr<SequentialOffersCurrentPositionsDataV2> data;
    std::shared_ptr<ILogger<>> logger;
    bool cacheChanges = false;
};

class SequentialOffersCurrentPositionsTrackerV1 final : public ISequentialOffersCurrentPositionsTrackerV1 {
public:
    // Takes an ITime, which the V2 tracker does not; of the two formats only V1 entries carry an
    // end time.
    SequentialOffersCurrentPositionsTrackerV1(std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV1>> cache,
                                              ILoggerFactory& loggerFactory, std::shared_ptr<ITime> time);
    bool TryRemovePosition(std::int32_t creativeId, std::uint32_t& position) override;
    void TrySaveCacheData() override;

private:
    std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsDataV1>> cache;
    std::shared_ptr<SequentialOffersCurrentPositionsDataV1> data;
    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<ITime> time;
    bool cacheChanges = false;
};

class SequentialOffersCurrentPositionsMigration final : public ISequentialOffersCurrentPositionsMigration {
public:
    // In each initializer the outer name is the member and the inner one the parameter. The
    // parameters are null once moved from.
    SequentialOffersCurrentPositionsMigration(std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV1> trackerV1,
                                              std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> trackerV2)
        : trackerV1(std::move(trackerV1)), trackerV2(std::move(trackerV2)) {}
    bool MigrateToV2(const std::string& instanceId, std::int32_t creativeId, std::uint32_t& position) override;
    void TrySaveCacheData() override;

private:
    std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV1> trackerV1;
    std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> trackerV2;
};

// Stamps every offer group of an answer's creatives with the stored
// position of its creative instance, before any module processes them.
class SequentialOfferCurrentPositionResponseDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse> {
public:
    SequentialOfferCurrentPositionResponseDistributor(std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> tracker,
                                                      std::shared_ptr<ISequentialOffersCurrentPositionsMigration> migration,
                                                      ILoggerFactory& loggerFactory);
    // The response is const, yet its models can still be changed: they are handled through shared
    // pointers, and const does not extend to what those point at.
    void Distribute(const LiveOpsCampaignsResponse& response) override;
    void PopulateCurrentPosition(const std::string& instanceId, std::int32_t creativeId, const std::shared_ptr<CreativeModel>& model);

private:
    std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> tracker;
    std::shared_ptr<ISequentialOffersCurrentPositionsMigration> migration;
    std::shared_ptr<ILogger<>> logger;
};

class SequentialOffersCurrentPositionsTrackerInstaller final : public IInstaller {
public:
    static constexpr const char* SequentialOffersCurrentPositionsDataV2FilePath = "/LiveOps/SequentialOffersCurrentPositionsDataV2.json";
    void Install(IServiceLocator& serviceLocator) override;
};

class SequentialOfferCurrentPositionResponseDistributorInstaller final : public IInstaller {
public:
    // Differs from the V2 path, so both files can exist side by side. Data written under an old
    // path is not found again after the path changes.
    static constexpr const char* SequentialOffersCurrentPositionsDataFilePath = "/LiveOps/SequentialOffersCurrentPositionsData.json";
    void Install(IServiceLocator& serviceLocator) override;
};

}  // namespace bfn::liveops
