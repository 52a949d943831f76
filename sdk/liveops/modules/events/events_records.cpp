/*
 * Maps the events records to and from JSON. Each record's JsonFields gives a table pairing JSON
 * member names with C++ fields, and a field may name its own converter where the plain one does
 * not fit. Activity types travel as text and are matched against one name table, with unknown text
 * read as None. Two helpers then give callers filtered copies: the cards that are new and the
 * activities whose type is known.
 */
#include "sdk/liveops/modules/events/events_records.h"

#include <iterator>

#include "engine/json/json.h"
#include "sdk/liveops/core/live_ops_json.h"

namespace bfn::liveops {

namespace {

using engine::JsonField;
using engine::MakeJsonFields;

// The position is the enum's number: ToString casts the type to an index and the codec's Read
// casts the index back, so "race" at index 3 is ActivityType 3. A new type must take the same
// place here and in the enum, or names and types drift apart.
constexpr const char* kActivityTypes[] = {"", "collection", "objective", "race", "client_leaderboard", "leagues", "season_pass"};

// A 32-bit member the server may send as any 64-bit value: read whole, kept
// as its low 32 bits, as the server's own clients do.
struct Int32FromInt64 {
    // Writes the narrowed value, so a number that did not fit in 32 bits does not come back out as
    // the server sent it.
    static engine::Json Write(const std::int32_t& value, engine::JsonWriteContext&) { return value; }
    static void Read(const engine::Json& json, std::int32_t& value) {
        std::int64_t wide = 0;
        engine::JsonCodec<std::int64_t>::Read(json, wide);
        // Keeps the number modulo 2^32: 4294967297 becomes 1, and 2147483648 becomes -2147483648.
        // Values within the 32-bit range pass unchanged.
        value = static_cast<std::int32_t>(wide);
    }
};

}  // namespace

// The value must lie within the name table, 0 to 6. The text returned is a literal, so the caller
// neither frees it nor has to copy it.
const char* ToString(ActivityType value) { return kActivityTypes[static_cast<int>(value)]; }

const engine::JsonFieldTable<LocalisationKey>& LocalisationKey::JsonFields() {
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid; C++ makes that first build happen once even with several threads. The other
    // tables here follow the same pattern.
    static const auto table = MakeJsonFields<LocalisationKey>(JsonField("key", &LocalisationKey::Key),
                                                              JsonField("value", &LocalisationKey::Value));
    return table;
}

const engine::JsonFieldTable<ParametersModel>& ParametersModel::JsonFields() {
    // The payload goes through ToStringConverter instead of the field type's own codec; the
    // payloads of ObjectiveSettingsModel and SeasonPass do the same, so keep the three alike.
    static const auto table = MakeJsonFields<ParametersModel>(JsonField<ToStringConverter>("payload", &ParametersModel::Payload));
    return table;
}

const engine::JsonFieldTable<ObjectiveSettingsModel>& ObjectiveSettingsModel::JsonFields() {
    static const auto table =
        MakeJsonFields<ObjectiveSettingsModel>(JsonField("key", &ObjectiveSettingsModel::Key),
                                               JsonField<ToStringConverter>("payload", &ObjectiveSettingsModel::Payload));
    return table;
}

const engine::JsonFieldTable<ObjectiveGoalModel>& ObjectiveGoalModel::JsonFields() {
    // The member "objective_settings" occurs here for a single goal and again in ObjectiveModel
    // for the whole objective. They are separate fields, and neither table fills one from the
    // other.
    static const auto table = MakeJsonFields<ObjectiveGoalModel>(
        JsonField("objective_settings", &ObjectiveGoalModel::ObjectiveSettings), JsonField("target", &ObjectiveGoalModel::Target),
        JsonField("rewards", &ObjectiveGoalModel::Rewards), JsonField("localisation_keys", &ObjectiveGoalModel::LocalisationKeys));
    return table;
}

const engine::JsonFieldTable<ObjectiveModel>& ObjectiveModel::JsonFields() {
    static const auto table = MakeJsonFields<ObjectiveModel>(
        JsonField("id", &ObjectiveModel::Id), JsonField("rewards", &ObjectiveModel::Rewards),
        JsonField("objective_goals", &ObjectiveModel::ObjectiveGoals),
        JsonField("objective_settings", &ObjectiveModel::ObjectiveSettings));
    return table;
}

const engine::JsonFieldTable<CollectionCard>& CollectionCard::JsonFields() {
    // The member "new" is read into New, a number rather than a plain yes or no; GetNewCards
    // counts whatever is not 0 as new.
    static const auto table = MakeJsonFields<CollectionCard>(
        JsonField("asset_key", &CollectionCard::AssetKey), JsonField("rarity", &CollectionCard::Rarity),
        JsonField("quantity", &CollectionCard::Quantity), JsonField("new", &CollectionCard::New),
        JsonField("position", &CollectionCard::Position), JsonField("duplicate_conversion", &CollectionCard::DuplicateConversion),
        JsonField("rewards", &CollectionCard::Rewards));
    return table;
}

const engine::JsonFieldTable<CollectionChest>& CollectionChest::JsonFields() {
    static const auto table = MakeJsonFields<CollectionChest>(JsonField("tier", &CollectionChest::Tier),
                                                              JsonField("min_rarities", &CollectionChest::MinRarities));
    return table;
}

// Returns copies in the order of Cards, so changing them leaves the model as it was. Cards with
// New of 0, 1 and 2 give the second and third; no new cards give an empty vector.
std::vector<CollectionCard> CollectionModel::GetNewCards() const {
    std::vector<CollectionCard> cards;
    std::copy_if(Cards.begin(), Cards.end(), std::back_inserter(cards), [](const CollectionCard& card) { return card.New != 0; });
    return cards;
}

const engine::JsonFieldTable<CollectionModel>& CollectionModel::JsonFields() {
    static const auto table = MakeJsonFields<CollectionModel>(
        JsonField("id", &CollectionModel::Id), JsonField("rewards", &CollectionModel::Rewards),
        JsonField("chests", &CollectionModel::Chests), JsonField("cards", &CollectionModel::Cards));
    return table;
}

const engine::JsonFieldTable<RankedRewardsModel>& RankedRewardsModel::JsonFields() {
    static const auto table = MakeJsonFields<RankedRewardsModel>(JsonField("rank", &RankedRewardsModel::Rank),
                                                                 JsonField("rewards", &RankedRewardsModel::Rewards));
    return table;
}

const engine::JsonFieldTable<RaceBotSpeedModel>& RaceBotSpeedModel::JsonFields() {
    static const auto table = MakeJsonFields<RaceBotSpeedModel>(JsonField("target", &RaceBotSpeedModel::Target),
                                                                JsonField("speed", &RaceBotSpeedModel::Speed));
    return table;
}

const engine::JsonFieldTable<RaceBotModel>& RaceBotModel::JsonFields() {
    // The member names are the contract with the server, while the C++ names are free to change. A
    // renamed string here would no longer match what is sent.
    static const auto table = MakeJsonFields<RaceBotModel>(
        JsonField("bot_number", &RaceBotModel::BotNumber), JsonField("minimum_range", &RaceBotModel::MinimumRange),
        JsonField("maximum_range", &RaceBotModel::MaximumRange), JsonField("speeds", &RaceBotModel::Speeds));
    return table;
}

const engine::JsonFieldTable<RaceModel>& RaceModel::JsonFields() {
    static const auto table = MakeJsonFields<RaceModel>(
        JsonField("id", &RaceModel::Id), JsonField("target", &RaceModel::Target),
        JsonField("player_speed_reference", &RaceModel::PlayerSpeedReference),
        JsonField("ranked_rewards", &RaceModel::RankedRewards), JsonField("bots", &RaceModel::Bots),
        JsonField("activity_settings", &RaceModel::ActivitySettings));
    return table;
}

const engine::JsonFieldTable<LeaderboardBotModel>& LeaderboardBotModel::JsonFields() {
    // The field ParametersSettingsModel is "bots_settings" here but "leaderboard_settings" in
    // LeaderboardModel, so the two entries cannot be copied from one table to the other.
    static const auto table = MakeJsonFields<LeaderboardBotModel>(
        JsonField("set_number", &LeaderboardBotModel::SetNumber), JsonField("bots_number", &LeaderboardBotModel::BotsNumber),
        JsonField("minimum_range", &LeaderboardBotModel::MinimumRange),
        JsonField("maximum_range", &LeaderboardBotModel::MaximumRange),
        JsonField("bots_settings", &LeaderboardBotModel::ParametersSettingsModel));
    return table;
}

const engine::JsonFieldTable<LeaderboardModel>& LeaderboardModel::JsonFields() {
    // Bots is filled from "bot_sets", unlike the race model, where the field of that name comes
    // from "bots".
    static const auto table = MakeJsonFields<LeaderboardModel>(
        JsonField("id", &LeaderboardModel::Id), JsonField("win_flow_animation", &LeaderboardModel::WinFlowAnimation),
        JsonField("ranked_rewards", &LeaderboardModel::RankedRewards), JsonField("bot_sets", &LeaderboardModel::Bots),
        JsonField("leaderboard_settings", &LeaderboardModel::ParametersSettingsModel));
    return table;
}

const engine::JsonFieldTable<ClientLeaderboardModel>& ClientLeaderboardModel::JsonFields() {
    // "client_leaderboard" here is the board inside a league tier. ActivityModel uses the same
    // member name for a board that stands on its own, and LeaguesModel has the plural for its
    // list.
    static const auto table = MakeJsonFields<ClientLeaderboardModel>(
        JsonField("tier", &ClientLeaderboardModel::Tier), JsonField("promotion_level", &ClientLeaderboardModel::PromotionLevel),
        JsonField("demotion_level", &ClientLeaderboardModel::DemotionLevel),
        JsonField("client_leaderboard", &ClientLeaderboardModel::ClientLeaderboard));
    return table;
}

const engine::JsonFieldTable<LeaguesModel>& LeaguesModel::JsonFields() {
    static const auto table = MakeJsonFields<LeaguesModel>(JsonField("client_leaderboards", &LeaguesModel::ClientLeaderboards));
    return table;
}

const engine::JsonFieldTable<SeasonPass>& SeasonPass::JsonFields() {
    static const auto table = MakeJsonFields<SeasonPass>(JsonField("id", &SeasonPass::Id),
                                                         JsonField("schema_type", &SeasonPass::SchemaType),
                                                         JsonField<ToStringConverter>("payload", &SeasonPass::Payload));
    return table;
}

const engine::JsonFieldTable<ActivityModel>& ActivityModel::JsonFields() {
    // The table ties nothing between "type" and the bodies after it: "objective", "race" and the
    // rest are read independently, whatever the type says. Code that picks a body should go by
    // Type and still check that the body is there.
    static const auto table = MakeJsonFields<ActivityModel>(
        JsonField("start_at", &ActivityModel::StartAt), JsonField("end_at", &ActivityModel::EndAt),
        JsonField("type", &ActivityModel::Type), JsonField("config_ref", &ActivityModel::ConfigRef),
        JsonField("objective", &ActivityModel::Objective), JsonField("collection", &ActivityModel::Collection),
        JsonField("race", &ActivityModel::Race), JsonField("client_leaderboard", &ActivityModel::Leaderboard),
        JsonField("leagues", &ActivityModel::Leagues), JsonField("season_pass", &ActivityModel::SeasonPass),
        JsonField("participation_window", &ActivityModel::ParticipationWindow),
        JsonField<Int32FromInt64>("duration", &ActivityModel::Duration));
    return table;
}

// Drops activities whose type was absent, not text or not in the name table: "race" and an unknown
// "raid" give a list with the race alone. The result is a fresh copy on each call, in the original
// order, so hold on to it rather than calling again inside a loop.
std::vector<ActivityModel> EventModel::Activities() const {
    std::vector<ActivityModel> known;
    std::copy_if(activities.begin(), activities.end(), std::back_inserter(known),
                 [](const ActivityModel& activity) { return activity.Type != ActivityType::None; });
    return known;
}

const engine::JsonFieldTable<EventModel>& EventModel::JsonFields() {
    // The table is bound to the raw `activities` list, not to the filtered Activities(), so
    // entries of unknown type stay in the record and are written out with it. The id comes from
    // "event_id", where the other records with an Id use "id".
    static const auto table = MakeJsonFields<EventModel>(
        JsonField("event_id", &EventModel::Id), JsonField("event_configuration_id", &EventModel::EventConfigurationId),
        JsonField("start_at", &EventModel::StartAt), JsonField("end_at", &EventModel::EndAt),
        JsonField("type_key", &EventModel::TypeKey), JsonField("parameters", &EventModel::ParametersModel),
        JsonField("activities", &EventModel::activities), JsonField<Int32FromInt64>("duration", &EventModel::Duration));
    return table;
}

const engine::JsonFieldTable<OnboardingEventModel>& OnboardingEventModel::JsonFields() {
    static const auto table = MakeJsonFields<OnboardingEventModel>(
        JsonField("type_key", &OnboardingEventModel::TypeKey), JsonField("position", &OnboardingEventModel::Position),
        JsonField("configuration_cdn", &OnboardingEventModel::ConfigurationCdn));
    return table;
}

const engine::JsonFieldTable<EventsCurrentResponse>& EventsCurrentResponse::JsonFields() {
    // This record is both the body of the events answer and what the data cache holds, so a change
    // to these names touches the server's format and the cached data alike.
    // InitResponseEventsDistributor fills the same two fields from an init answer.
    static const auto table = MakeJsonFields<EventsCurrentResponse>(
        JsonField("events", &EventsCurrentResponse::Events),
        JsonField("onboarding_events", &EventsCurrentResponse::OnboardingEvents));
    return table;
}

}  // namespace bfn::liveops

namespace engine {

// A type whose name is empty is written as null, which Read turns back into None.
Json JsonCodec<bfn::liveops::ActivityType>::Write(const bfn::liveops::ActivityType& value, JsonWriteContext&) {
    const char* name = bfn::liveops::ToString(value);
    return *name ? Json(name) : Json();
}

void JsonCodec<bfn::liveops::ActivityType>::Read(const Json& json, bfn::liveops::ActivityType& value) {
    // Set before anything is checked, so a null, a number or an unknown name ends as None instead
    // of leaving the old value. One activity of a new kind therefore does not fail the whole
    // answer; Activities() leaves it out later.
    value = bfn::liveops::ActivityType::None;
    if (!json.is_string()) return;
    // get_ref borrows the string without a copy and throws on another JSON type, which is why the
    // check above has to come first.
    const auto& text = json.get_ref<const std::string&>();
    // Starts at 1, so no text is ever matched to entry 0. The match is exact: "race" gives index
    // 3, while "Race" stays None. The names differ from one another, so at most one of them sets
    // the value.
    for (std::size_t i = 1; i < std::size(bfn::liveops::kActivityTypes); ++i)
        if (text == bfn::liveops::kActivityTypes[i]) value = static_cast<bfn::liveops::ActivityType>(i);
}

}  // namespace engine
