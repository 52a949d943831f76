#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "sdk/liveops/modules/shop/shop_records.h"

namespace bfn::liveops {

// The live events the server assigned to the user, as it sent them: the
// client parses and hands them on, the host gives them meaning (and the
// units of every time member). Rewards are item contents of the shop.
// Every "payload" is an object held as its compact text.

enum class ActivityType { None = 0, Collection = 1, Objective = 2, Race = 3, Leaderboard = 4, Leagues = 5, SeasonPass = 6 };

const char* ToString(ActivityType value);

struct LocalisationKey {
    std::string Key;
    std::string Value;

    static const engine::JsonFieldTable<LocalisationKey>& JsonFields();
};

struct ParametersModel {
    std::optional<std::string> Payload;

    static const engine::JsonFieldTable<ParametersModel>& JsonFields();
};

struct ObjectiveSettingsModel {
    std::string Key;
    std::optional<std::string> Payload;

    static const engine::JsonFieldTable<ObjectiveSettingsModel>& JsonFields();
};

struct ObjectiveGoalModel {
    ObjectiveSettingsModel ObjectiveSettings;
    std::int32_t Target = 0;
    std::vector<CachedItemContent> Rewards;
    std::vector<LocalisationKey> LocalisationKeys;

    static const engine::JsonFieldTable<ObjectiveGoalModel>& JsonFields();
};

struct ObjectiveModel {
    std::int32_t Id = 0;
    std::vector<CachedItemContent> Rewards;
    std::vector<ObjectiveGoalModel> ObjectiveGoals;
    ObjectiveSettingsModel ObjectiveSettings;

    static const engine::JsonFieldTable<ObjectiveModel>& JsonFields();
};

struct CollectionCard {
    std::string AssetKey;
    std::uint32_t Rarity = 0;
    std::uint32_t Quantity = 0;
    std::uint32_t New = 0;
    std::uint32_t Position = 0;
    std::vector<CachedItemContent> DuplicateConversion;
    std::vector<CachedItemContent> Rewards;

    static const engine::JsonFieldTable<CollectionCard>& JsonFields();
};

struct CollectionChest {
    std::uint32_t Tier = 0;
    std::vector<std::uint32_t> MinRarities;

    static const engine::JsonFieldTable<CollectionChest>& JsonFields();
};

struct CollectionModel {
    std::uint32_t Id = 0;
    std::vector<CachedItemContent> Rewards;
    std::vector<CollectionChest> Chests;
    std::vector<CollectionCard> Cards;

    // The cards marked new, in the order received.
    std::vector<CollectionCard> GetNewCards() const;

    static const engine::JsonFieldTable<CollectionModel>& JsonFields();
};

struct RankedRewardsModel {
    std::int32_t Rank = 0;
    std::vector<CachedItemContent> Rewards;

    static const engine::JsonFieldTable<RankedRewardsModel>& JsonFields();
};

struct RaceBotSpeedModel {
    std::int32_t Target = 0;
    float Speed = 0.0f;

    static const engine::JsonFieldTable<RaceBotSpeedModel>& JsonFields();
};

struct RaceBotModel {
    std::int32_t BotNumber = 0;
    std::int32_t MinimumRange = 0;
    std::int32_t MaximumRange = 0;
    std::vector<RaceBotSpeedModel> Speeds;

    static const engine::JsonFieldTable<RaceBotModel>& JsonFields();
};

struct RaceModel {
    std::uint32_t Id = 0;
    std::int32_t Target = 0;
    std::optional<std::int32_t> PlayerSpeedReference;
    std::vector<RankedRewardsModel> RankedRewards;
    std::vector<RaceBotModel> Bots;
    ObjectiveSettingsModel ActivitySettings;

    static const engine::JsonFieldTable<RaceModel>& JsonFields();
};

struct LeaderboardBotModel {
    std::int32_t SetNumber = 0;
    std::int32_t BotsNumber = 0;
    std::int32_t MinimumRange = 0;
    std::int32_t MaximumRange = 0;
    ParametersModel ParametersSettingsModel;

    static const engine::JsonFieldTable<LeaderboardBotModel>& JsonFields();
};

struct LeaderboardModel {
    std::int32_t Id = 0;
    bool WinFlowAnimation = false;
    std::vector<RankedRewardsModel> RankedRewards;
    std::vector<LeaderboardBotModel> Bots;
    ParametersModel ParametersSettingsModel;

    static const engine::JsonFieldTable<LeaderboardModel>& JsonFields();
};

struct ClientLeaderboardModel {
    std::int32_t Tier = 0;
    std::int32_t PromotionLevel = 0;
    std::int32_t DemotionLevel = 0;
    LeaderboardModel ClientLeaderboard;

    static const engine::JsonFieldTable<ClientLeaderboardModel>& JsonFields();
};

struct LeaguesModel {
    std::vector<ClientLeaderboardModel> ClientLeaderboards;

    static const engine::JsonFieldTable<LeaguesModel>& JsonFields();
};

struct SeasonPass {
    std::uint32_t Id = 0;
    std::string SchemaType;
    std::optional<std::string> Payload;

    static const engine::JsonFieldTable<liveops::SeasonPass>& JsonFields();
};

struct ActivityModel {
    std::int64_t StartAt = 0;
    std::optional<std::int64_t> EndAt;
    ActivityType Type = ActivityType::None;
    std::string ConfigRef;
    // Whichever block the type names; the client does not check it is there.
    std::optional<ObjectiveModel> Objective;
    std::optional<CollectionModel> Collection;
    std::optional<RaceModel> Race;
    std::optional<LeaderboardModel> Leaderboard;
    std::optional<LeaguesModel> Leagues;
    std::optional<liveops::SeasonPass> SeasonPass;
    std::optional<std::int64_t> ParticipationWindow;
    std::int32_t Duration = 0;

    static const engine::JsonFieldTable<ActivityModel>& JsonFields();
};

struct EventModel {
    std::int32_t Id = 0;
    std::int32_t EventConfigurationId = 0;
    std::int64_t StartAt = 0;
    std::optional<std::int64_t> EndAt;
    std::string TypeKey;
    liveops::ParametersModel ParametersModel;
    std::int32_t Duration = 0;
    // As received, types this client does not know included.
    std::vector<ActivityModel> activities;

    // A new list of the activities of a known type, in the order received.
    std::vector<ActivityModel> Activities() const;

    static const engine::JsonFieldTable<EventModel>& JsonFields();
};

struct OnboardingEventModel {
    std::string TypeKey;
    std::int32_t Position = 0;
    // Handed on to the host; the client neither fetches nor reads it.
    std::string ConfigurationCdn;

    static const engine::JsonFieldTable<OnboardingEventModel>& JsonFields();
};

// The answer of the events request, of the open-chests request and the
// events cache file. A list the answer lacks stays absent, not empty.
struct EventsCurrentResponse {
    std::optional<std::vector<EventModel>> Events;
    std::optional<std::vector<OnboardingEventModel>> OnboardingEvents;

    static const engine::JsonFieldTable<EventsCurrentResponse>& JsonFields();
};

}  // namespace bfn::liveops

// Travels as its snake-case name; any other string, or none, reads as None.
template <>
struct engine::JsonCodec<bfn::liveops::ActivityType> {
    static Json Write(const bfn::liveops::ActivityType& value, JsonWriteContext& ctx);
    static void Read(const Json& json, bfn::liveops::ActivityType& value);
};
