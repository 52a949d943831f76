/*
 * Checks that typed send operations build the events they are meant to build. A hand-written table
 * pairs an operation with its expected name, categories, Data and Payload; the parameterized test
 * sends each row through a real pipeline into a KeepingSink and compares the first event that
 * arrives. Describe turns dictionary entries into short texts for that comparison and relies on
 * the sample text argument being "s". The separate tests cover what a table row cannot show:
 * milestones, shared counters, absent values, exact JSON and sends made before Init.
 */
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/math/decimal.h"
#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using analytics_test::FakeProxy;

// Keeps what each delivered event looked like as it arrived.
class KeepingSink final : public bfn::IAnalyticsSink {
public:
    void Initialize() override {}
    // Builds an AnalyticsEventProxy in place from the event at the moment of delivery. The shared
    // pointer itself is not stored, so the tests read the state seen by the sink and the sink does
    // not prolong the event's life.
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override { events.emplace_back(*event); }
    std::vector<bfn::AnalyticsEventProxy> events;
};

class EventCatalogueTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // One sink under "Global" is enough for the whole table, because each row lists that
        // category last. An operation whose event lost "Global" would leave the sink empty and
        // fail at the size check.
        analytics->AddSinks({sink}, {"Global"});
        // Without this call nothing would arrive: a pipeline that has sinks but was not
        // initialized drops its sends, as the test of early operations shows.
        analytics->Init();
    }

    // Must stay above analytics: members are initialized in the order of declaration, and
    // MakeAnalytics takes this pointer. GoogleTest builds a new fixture for each test, so event
    // counts and kept events start from nothing and one test cannot push another to a milestone.
    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    std::shared_ptr<bfn::Analytics> analytics = analytics_test::MakeAnalytics(proxy);
    std::shared_ptr<KeepingSink> sink = std::make_shared<KeepingSink>();
};

// Sample arguments: every text present, so its type shows.
const std::optional<std::string> S = std::string("s");
// Passed as the first argument of the SendWordGame operations, where it is expected as the first
// Payload entry, under the key AnalyticsContentData and with a type of that same name.
const bfn::AnalyticsContentData C;
constexpr std::int32_t I = 7;
constexpr std::int64_t L = 8;
constexpr float F = 1.5f;
constexpr double D = 2.5;
const engine::Decimal M(1999, 2);

// One typed send and the event it must build. Data entries
// are "key=constant" or "key:type", Payload entries "key:type", in order.
struct CatalogueRow {
    // Doubles as the suffix of the test name, so it must be unique in the table and hold just
    // letters, digits and underscores. The event name would not do: "Game_End" is sent by two
    // operations.
    std::string operation;
    // Takes the interface, so a row calls the operation as client code would. The lambdas capture
    // nothing and read the sample constants when they are called, not when the table is built.
    std::function<void(bfn::IAnalytics&)> send;
    std::string name;
    std::vector<std::string> categories;
    std::vector<std::string> data;
    std::vector<std::string> payload;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// CatalogueRow. Without it a failing row would be printed as raw bytes instead of by its
// operation.
void PrintTo(const CatalogueRow& row, std::ostream* os) { *os << row.operation; }

// Every text argument is "s", so any other text in Data is a constant.
std::vector<std::string> Describe(const bfn::AnalyticsDictionary& entries, bool constantsAsValues) {
    // Entries are taken in the dictionary's own order and none is skipped, so comparing the result
    // with a row also catches a moved, missing or surplus entry.
    std::vector<std::string> described;
    for (const auto& [key, value] : entries) {
        // The pointer is null when the value is not a string, hence the check before it is read.
        // Numbers, bools and the content data therefore take the "key:type" form, whichever flag
        // is passed.
        const auto* text = value.As<std::string>();
        // For SendWordGame_UserFunnelEvent, argument_type holds "ftue", which is not "s", and
        // becomes "argument_type=ftue"; argument_value holds the sample "s" and becomes
        // "argument_value:string". A constant equal to "s" would look like an argument, so the
        // sample text must differ from the constants in the catalogue.
        if (constantsAsValues && text && *text != "s")
            described.push_back(key + "=" + *text);
        else
            described.push_back(key + ":" + value.TypeName());
    }
    return described;
}

// Written out by hand, event by event: nothing here reads the table the
// operations are made from, so a slip in either shows.
const std::vector<CatalogueRow>& Rows() {
    // Each row follows the field order of CatalogueRow: operation, send, name, categories, data,
    // payload. SendGameStartEvent, for example, takes eight arguments: one text is expected in
    // Data as game_type, the other seven form the Payload from game_subtype to goal_target_value.
    // Order counts in all three lists. Category texts are literal and need not repeat the name:
    // the word-game "Game_End" carries "GameEnd", while "Game_Resume" carries "Game_Resume". A new
    // operation needs a row here, or its own test if a single send does not reach the sinks.
    static const std::vector<CatalogueRow> rows = {
        // Word-game events.
        {"SendWordGame_GameEndEvent",
         [](bfn::IAnalytics& a) { a.SendWordGame_GameEndEvent(C, I, I, S, I, S, I, S, S, F, I, I, I, I, I, S, S, S); },
         "Game_End", {"GameEnd", "GamePlayCore", "Global"}, {"argument_value:string"},
         {"AnalyticsContentData:AnalyticsContentData", "chapter_set_id:int32", "level_bank_id:int32", "level_id:string",
          "level:int32", "game_round_id:string", "game_round_ordinal:int32", "game_result:string", "layout_hash:string",
          "game_length:float", "move_count:int32", "longest_word:int32", "move_limit:int32", "stars_collected:int32",
          "max_combo:int32", "grid_size:string", "dda_adjustment:string"}},
        {"SendWordGame_GameResumeEvent", [](bfn::IAnalytics& a) { a.SendWordGame_GameResumeEvent(C, I, I, S, S, I); },
         "Game_Resume", {"Game_Resume", "GamePlayCore", "Global"}, {},
         {"AnalyticsContentData:AnalyticsContentData", "seed:int32", "level_bank_id:int32", "level_id:string",
          "game_round_id:string", "user_level:int32"}},
        {"SendWordGame_GameStartEvent", [](bfn::IAnalytics& a) { a.SendWordGame_GameStartEvent(C, I, I, I, I, S, I); },
         "Game_Start", {"Game_Start", "GamePlayCore", "Global"}, {},
         {"AnalyticsContentData:AnalyticsContentData", "chapter_set_id:int32", "level_bank_id:int32", "level_id:int32",
          "level:int32", "game_round_id:string", "game_round_ordinal:int32"}},
        {"SendWordGame_GameSuspendEvent", [](bfn::IAnalytics& a) { a.SendWordGame_GameSuspendEvent(C, I, I, S, S, I, S); },
         "Game_Suspend", {"Game_Suspend", "GamePlayCore", "Global"}, {},
         {"AnalyticsContentData:AnalyticsContentData", "seed:int32", "level_bank_id:int32", "level_id:string",
          "game_round_id:string", "user_level:int32", "called_at:string"}},
        {"SendWordGame_PlayerProgressionEvent",
         [](bfn::IAnalytics& a) { a.SendWordGame_PlayerProgressionEvent(C, I, I, S, S, I, S, I, I, I); },
         "Player_Progression", {"Player_Progression", "GamePlayCore", "Global"}, {},
         {"AnalyticsContentData:AnalyticsContentData", "seed:int32", "level_bank_id:int32", "level_id:string",
          "game_round_id:string", "user_level:int32", "source:string", "max_score:int32", "cumulative_games_played:int32",
          "cumulative_games_won:int32"}},
        {"SendWordGame_CurrencyTransactionEvent",
         [](bfn::IAnalytics& a) { a.SendWordGame_CurrencyTransactionEvent(C, S, S, I, S, S, S, I, S); },
         "Currency_Transaction", {"CoreEvent", "Global"}, {"argument_type:string", "argument_value:string"},
         {"AnalyticsContentData:AnalyticsContentData", "balance:int32", "item:string", "source:string", "detail:string",
          "level:int32", "game_round_id:string"}},
        {"SendWordGame_ItemTransactionEvent",
         [](bfn::IAnalytics& a) { a.SendWordGame_ItemTransactionEvent(C, S, S, I, S, S, S, I, S); }, "Item_Transaction",
         {"CoreEvent", "Global"}, {"argument_type:string", "argument_value:string"},
         {"AnalyticsContentData:AnalyticsContentData", "balance:int32", "item:string", "source:string", "detail:string",
          "level:int32", "game_round_id:string"}},
        {"SendWordGame_EventEndEvent", [](bfn::IAnalytics& a) { a.SendWordGame_EventEndEvent(C, S, S, I, I, S, S, I, I); },
         "Event_End", {"Global"}, {"argument_type:string", "argument_value:string"},
         {"AnalyticsContentData:AnalyticsContentData", "level:int32", "missions_completed:int32", "tier:string",
          "status:string", "position:int32", "event_count:int32"}},
        {"SendWordGame_EventStartEvent", [](bfn::IAnalytics& a) { a.SendWordGame_EventStartEvent(C, S, S, I, S, I); },
         "Event_Start", {"Global"}, {"argument_type:string", "argument_value:string"},
         {"AnalyticsContentData:AnalyticsContentData", "level:int32", "tier:string", "event_count:int32"}},
        {"SendWordGame_GameCenterEvent", [](bfn::IAnalytics& a) { a.SendWordGame_GameCenterEvent(C, true, false, true); },
         "Game_Center", {"Game_Center", "GamePlayCore", "Global"}, {},
         {"AnalyticsContentData:AnalyticsContentData", "game_center_enabled:bool", "gdpr_consent_status:bool",
          "logged:bool"}},
        {"SendWordGame_AppStartEvent", [](bfn::IAnalytics& a) { a.SendWordGame_AppStartEvent(C); }, "App_Start",
         {"App_Start", "GamePlayOther", "Global"}, {}, {"AnalyticsContentData:AnalyticsContentData"}},
        {"SendWordGame_LevelProgressionEvent",
         [](bfn::IAnalytics& a) { a.SendWordGame_LevelProgressionEvent(C, I, I, S, S, I, I); }, "Level_Progression",
         {"Level_Progression", "GamePlayCore", "Global"}, {},
         {"AnalyticsContentData:AnalyticsContentData", "seed:int32", "level_bank_id:int32", "level_id:string",
          "game_round_id:string", "current_level:int32", "attempts_at_level:int32"}},
        {"SendWordGame_PowerupsTransactionEvent",
         [](bfn::IAnalytics& a) { a.SendWordGame_PowerupsTransactionEvent(C, I, I, S, S, S, I, I, I); },
         "Powerups_Transaction", {"Powerups_Transaction", "GamePlayCore", "Global"}, {},
         {"AnalyticsContentData:AnalyticsContentData", "seed:int32", "level_bank_id:int32", "level_id:string",
          "game_round_id:string", "type:string", "value:int32", "balance:int32", "tiles_remaining:int32"}},
        {"SendWordGame_RewardReceivedEvent",
         [](bfn::IAnalytics& a) { a.SendWordGame_RewardReceivedEvent(C, I, I, S, S, S, I, I); }, "Reward_Received",
         {"Reward_Received", "GamePlayCore", "Global"}, {},
         {"AnalyticsContentData:AnalyticsContentData", "seed:int32", "level_bank_id:int32", "level_id:string",
          "game_round_id:string", "type:string", "value:int32", "balance:int32"}},
        {"SendWordGame_UserFunnelEvent", [](bfn::IAnalytics& a) { a.SendWordGame_UserFunnelEvent(C, S); }, "User_Funnel",
         {"User_Funnel", "GamePlayOther", "Global"}, {"argument_type=ftue", "argument_value:string"},
         {"AnalyticsContentData:AnalyticsContentData"}},
        {"SendWordGame_ScreenInteractionEvent", [](bfn::IAnalytics& a) { a.SendWordGame_ScreenInteractionEvent(C, S, S, S); },
         "Screen_Interaction", {"Screen_Interaction", "Ui", "Global"},
         {"screen_name:string", "argument_type:string", "argument_value:string"},
         {"AnalyticsContentData:AnalyticsContentData"}},
        {"SendWordGame_ScreenShownEvent", [](bfn::IAnalytics& a) { a.SendWordGame_ScreenShownEvent(C, S); },
         "Screen_Shown", {"Screen_Shown", "Ui", "Global"}, {"screen_name:string"},
         {"AnalyticsContentData:AnalyticsContentData"}},
        // The advertising-id consent.
        {"SendAdvertisingIdConsentEvent", [](bfn::IAnalytics& a) { a.SendAdvertisingIdConsentEvent(); },
         "user_att_opt_in", {"Global"}, {}, {}},
        // Generic core events.
        {"SendCurrencyTransactionEvent", [](bfn::IAnalytics& a) { a.SendCurrencyTransactionEvent(S, S, S, I, I); },
         "Currency_Transaction", {"CoreEvent", "Global"}, {},
         {"source:string", "type:string", "itemid:string", "value:int32", "balance:int32"}},
        {"SendGameEndEvent", [](bfn::IAnalytics& a) { a.SendGameEndEvent(S, S, F, I, I, S, I, F, F); }, "Game_End",
         {"CoreEvent", "Global"}, {},
         {"game_result:string", "game_end_reason:string", "game_length:float", "move_count:int32", "score:int32",
          "goal_type:string", "goal_target_value:int32", "goal_progress:float", "goal_completion:float"}},
        {"SendGameResumeEvent", [](bfn::IAnalytics& a) { a.SendGameResumeEvent(); }, "Game_Resume",
         {"CoreEvent", "Global"}, {}, {}},
        {"SendGameStartEvent", [](bfn::IAnalytics& a) { a.SendGameStartEvent(S, S, S, S, S, I, S, I); }, "Game_Start",
         {"CoreEvent", "Global"}, {"game_type:string"},
         {"game_subtype:string", "level_id:string", "level_bank_id:string", "seed:string", "difficulty:int32",
          "goal_type:string", "goal_target_value:int32"}},
        {"SendGameSuspendEvent", [](bfn::IAnalytics& a) { a.SendGameSuspendEvent(); }, "Game_Suspend",
         {"CoreEvent", "Global"}, {}, {}},
        {"SendLevelProgressionEvent", [](bfn::IAnalytics& a) { a.SendLevelProgressionEvent(S, S, I, I, S); },
         "Level_Progression", {"CoreEvent", "Global"}, {},
         {"source:string", "game_mode:string", "current_level:int32", "attempts_at_level:int32",
          "features_unlocked_name:string"}},
        {"SendPlayerProgressionEvent", [](bfn::IAnalytics& a) { a.SendPlayerProgressionEvent(S, S, I, I, I, I, I, I, I); },
         "Player_Progression", {"CoreEvent", "Global"}, {},
         {"source:string", "game_mode:string", "max_score:int32", "cumulative_games_played:int32",
          "cumulative_games_won:int32", "xp_earned_this_game:int32", "xp_total:int32", "xp_to_level_up:int32",
          "current_xp_level:int32"}},
        {"SendPowerupTransactionEvent", [](bfn::IAnalytics& a) { a.SendPowerupTransactionEvent(S, S, S, I, I); },
         "Powerup_Transaction", {"CoreEvent", "Global"}, {},
         {"source:string", "type:string", "itemid:string", "value:int32", "balance:int32"}},
        {"SendRewardReceivedEvent", [](bfn::IAnalytics& a) { a.SendRewardReceivedEvent(S, S, S, I); }, "Reward_Received",
         {"CoreEvent", "Global"}, {}, {"source:string", "type:string", "itemid:string", "value:int32"}},
        {"SendScreenInteractionEvent", [](bfn::IAnalytics& a) { a.SendScreenInteractionEvent(S, S, S); },
         "Screen_Interaction", {"CoreEvent", "Global"}, {"screen_name:string"}, {"source:string", "screen_element:string"}},
        {"SendScreenShownEvent", [](bfn::IAnalytics& a) { a.SendScreenShownEvent(S, S); }, "Screen_Shown",
         {"CoreEvent", "Global"}, {"screen_name:string"}, {"source:string"}},
        {"SendTemporaryItemTransactionEvent",
         [](bfn::IAnalytics& a) { a.SendTemporaryItemTransactionEvent(S, S, S, I, I, S, S, I); },
         "Temporary_Item_Transaction", {"CoreEvent", "Global"}, {},
         {"source:string", "type:string", "itemid:string", "value:int32", "balance:int32", "valid_from:string",
          "valid_until:string", "duration_seconds:int32"}},
        {"SendUserFunnelEvent", [](bfn::IAnalytics& a) { a.SendUserFunnelEvent(S, S, S); }, "User_Funnel",
         {"CoreEvent", "Global"}, {}, {"source:string", "funnel_type:string", "funnel_detail:string"}},
        // Service-library events.
        {"SendSessionEndEvent", [](bfn::IAnalytics& a) { a.SendSessionEndEvent(F, S, S, S); }, "Session_End",
         {"Session_End", "SessionState", "Global"}, {"argument_type=count", "screen_name:string", "argument_value:string"},
         {"session_length:float", "details:string"}},
        {"SendSessionResumeEvent", [](bfn::IAnalytics& a) { a.SendSessionResumeEvent(S, F, S, S, S); }, "Session_Resume",
         {"Session_Resume", "SessionState", "Global"},
         {"argument_type=count", "screen_name:string", "argument_value:string"},
         {"state:string", "break_length:float", "details:string"}},
        {"SendSessionStartEvent", [](bfn::IAnalytics& a) { a.SendSessionStartEvent(S, S, S, S); }, "Session_Start",
         {"Session_Start", "SessionState", "Global"}, {"argument_type=count", "screen_name:string", "argument_value:string"},
         {"state:string", "details:string"}},
        {"SendDeepLinkOpenedEvent", [](bfn::IAnalytics& a) { a.SendDeepLinkOpenedEvent(S, S); }, "DeepLink_Opened",
         {"Global"}, {"screen_name:string"}, {"details:string"}},
        {"SendHostAdTrackingLimitedEvent", [](bfn::IAnalytics& a) { a.SendHostAdTrackingLimitedEvent(); }, "LAT",
         {"LAT_NOT_LAT", "Global"}, {}, {}},
        {"SendHostAdTrackingNotLimitedEvent", [](bfn::IAnalytics& a) { a.SendHostAdTrackingNotLimitedEvent(); }, "NOT_LAT",
         {"LAT_NOT_LAT", "Global"}, {}, {}},
        {"SendHostAppFirstOpenEvent", [](bfn::IAnalytics& a) { a.SendHostAppFirstOpenEvent(); }, "App_First_Open",
         {"Global"}, {}, {}},
        {"SendHostAppStartTimeEvent", [](bfn::IAnalytics& a) { a.SendHostAppStartTimeEvent(L, L, L); }, "App_Start_Time",
         {"Global"}, {}, {"time:int64", "unity:int64", "sysctl:int64"}},
        {"SendHostAppStartTimeFirstEvent", [](bfn::IAnalytics& a) { a.SendHostAppStartTimeFirstEvent(L, L, L); },
         "App_Start_Time_First", {"Global"}, {}, {"time:int64", "unity:int64", "sysctl:int64"}},
        {"SendHostAppUpdateEvent", [](bfn::IAnalytics& a) { a.SendHostAppUpdateEvent(S, S, S, S, S); }, "App_Update",
         {"Global"}, {"argument_type=to", "screen_name:string", "game_type:string", "argument_value:string"},
         {"from:string", "to:string"}},
        {"SendHostInitCallCompletedEvent", [](bfn::IAnalytics& a) { a.SendHostInitCallCompletedEvent(D, I, I, L, L); },
         "Init_Call_Completed", {"Init_Call_Completed", "Global"}, {},
         {"time:double", "http_code:int32", "count:int32", "time_from_startup:int64", "error:int64"}},
        {"SendHostInstallInitCallCompletedEvent",
         [](bfn::IAnalytics& a) { a.SendHostInstallInitCallCompletedEvent(D, I, I, L, L); }, "Install_Init_Call_Completed",
         {"Install_Init_Call_Completed", "Global"}, {},
         {"time:double", "http_code:int32", "count:int32", "time_from_startup:int64", "error:int64"}},
        {"SendGoogleCmpGdprConsentEvent", [](bfn::IAnalytics& a) { a.SendGoogleCmpGdprConsentEvent(S, S); },
         "GDPR_Consent", {"Global"}, {}, {"type:string", "tcstring:string"}},
        {"SendAttFlowAppStartEvent", [](bfn::IAnalytics& a) { a.SendAttFlowAppStartEvent(I, I); }, "ATT_Flow_AppStart",
         {"Global"}, {}, {"att_app_start_count:int32", "att_status:int32"}},
        {"SendAttFlowTriggeredEvent", [](bfn::IAnalytics& a) { a.SendAttFlowTriggeredEvent(I, I, I); },
         "ATT_Flow_Triggered", {"Global"}, {},
         {"att_app_start_count:int32", "game_start_count:int32", "att_status:int32"}},
        {"SendGdprConsentEvent", [](bfn::IAnalytics& a) { a.SendGdprConsentEvent(S); }, "GDPR_Consent", {"Global"}, {},
         {"type:string"}},
        {"SendGdprViewEvent", [](bfn::IAnalytics& a) { a.SendGdprViewEvent(S); }, "GDPR_View", {"Global"}, {},
         {"type:string"}},
        {"SendRemoteConfigLoadFailedEvent", [](bfn::IAnalytics& a) { a.SendRemoteConfigLoadFailedEvent(S, S, S); },
         "Remote_Config_Load_Failed", {"Global"}, {}, {"config_type:string", "error_message:string", "url:string"}},
        {"SendRemoteConfigSavedEvent", [](bfn::IAnalytics& a) { a.SendRemoteConfigSavedEvent(S); },
         "Remote_Config_Saved", {"Global"}, {}, {"hash:string"}},
        {"SendRemoteConfigSaveFailedEvent", [](bfn::IAnalytics& a) { a.SendRemoteConfigSaveFailedEvent(S); },
         "Remote_Config_Save_Failed", {"Global"}, {}, {"error_message:string"}},
        {"SendRemoteConfigValidationFailedEvent",
         [](bfn::IAnalytics& a) { a.SendRemoteConfigValidationFailedEvent(S, S, S); }, "Remote_Config_Invalid",
         {"Global"}, {}, {"config_type:string", "error_message:string", "url:string"}},
        {"SendHostSessionEndEvent", [](bfn::IAnalytics& a) { a.SendHostSessionEndEvent(I, F, F, S, S); }, "Session_End",
         {"Session_End", "SessionState", "Global"}, {"argument_type=count", "argument_value:string"},
         {"count:int32", "time:float", "session_length:float", "customTimestamp:string"}},
        {"SendHostSessionResumeEvent", [](bfn::IAnalytics& a) { a.SendHostSessionResumeEvent(S, F, S); },
         "Session_Resume", {"Session_Resume", "SessionState", "Global"}, {"argument_type=count", "argument_value:string"},
         {"state:string", "break_length:float"}},
        {"SendHostSessionStartEvent", [](bfn::IAnalytics& a) { a.SendHostSessionStartEvent(S, I, S); }, "Session_Start",
         {"Session_Start", "SessionState", "MemoryInfo", "Global"}, {"argument_type=count", "argument_value:string"},
         {"state:string", "count:int32"}},
        {"SendClientAdRevenueEvent", [](bfn::IAnalytics& a) { a.SendClientAdRevenueEvent(S, S, S, S, D, S); },
         "client_ad_revenue", {"client_ad_revenue", "TimeFramed", "Global"}, {},
         {"ad_platform:string", "ad_source:string", "ad_unit_name:string", "ad_format:string", "value:double",
          "currency:string"}},
        {"SendCumulativeRevenueThresholdEvent",
         [](bfn::IAnalytics& a) { a.SendCumulativeRevenueThresholdEvent(S, S, S, S, D, S, D); }, "ccrtcumulative",
         {"ccrtcumulative", "TimeFramed", "Global"}, {},
         {"ad_platform:string", "ad_source:string", "ad_unit_name:string", "ad_format:string", "value:double",
          "currency:string", "revenue:double"}},
        {"SendRevenueThresholdEvent", [](bfn::IAnalytics& a) { a.SendRevenueThresholdEvent(M); },
         "CustomClientRevenueThresholdReached", {"CustomClientRevenueThresholdReached", "TimeFramed", "Global"}, {},
         {"cumulative_revenue:decimal"}},
        {"SendAdImpressionInterstitial", [](bfn::IAnalytics& a) { a.SendAdImpressionInterstitial(); },
         "Ad_Impression_Interstitial", {"Ads", "Global"}, {}, {}},
        {"SendAdImpressionRewarded", [](bfn::IAnalytics& a) { a.SendAdImpressionRewarded(); }, "Ad_Impression_Rewarded",
         {"Ads", "Global"}, {}, {}},
        {"SendPushNotificationOpenedEvent", [](bfn::IAnalytics& a) { a.SendPushNotificationOpenedEvent(S); },
         "PushNotification_Opened", {"PushNotification", "Global"}, {"argument_type=type", "screen_name=Notification"},
         {"template_id:string"}},
        {"SendPushNotificationPermissionAuthorizedEvent",
         [](bfn::IAnalytics& a) { a.SendPushNotificationPermissionAuthorizedEvent(); },
         "PushNotification_Permission_Authorized", {"PushNotification", "Global"}, {}, {}},
        {"SendPushNotificationPermissionDeniedEvent",
         [](bfn::IAnalytics& a) { a.SendPushNotificationPermissionDeniedEvent(); }, "PushNotification_Permission_Denied",
         {"PushNotification", "Global"}, {}, {}},
        {"SendPushNotificationReceivedEvent", [](bfn::IAnalytics& a) { a.SendPushNotificationReceivedEvent(S); },
         "PushNotification_Received", {"PushNotification", "Global"}, {"argument_type=type", "screen_name=Notification"},
         {"template_id:string"}},
        // Telemetry events.
        {"SendBatteryConsumptionEvent", [](bfn::IAnalytics& a) { a.SendBatteryConsumptionEvent(S, F); },
         "Telemetry_Battery_Consumption", {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendDataDownloadFrequencyEvent", [](bfn::IAnalytics& a) { a.SendDataDownloadFrequencyEvent(S, F); },
         "Telemetry_Data_Download_Frequency", {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendDataDownloadVolumeEvent", [](bfn::IAnalytics& a) { a.SendDataDownloadVolumeEvent(S, F); },
         "Telemetry_Data_Download_Volume", {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendFirstLoadTimeEvent", [](bfn::IAnalytics& a) { a.SendFirstLoadTimeEvent(S, F); },
         "Telemetry_First_Load_Time", {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendFPSAverageEvent", [](bfn::IAnalytics& a) { a.SendFPSAverageEvent(S, F); }, "Telemetry_FPS_Average",
         {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendFPSStabilityEvent", [](bfn::IAnalytics& a) { a.SendFPSStabilityEvent(S, F); }, "Telemetry_FPS_Stability",
         {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendGameResumeTimeEvent", [](bfn::IAnalytics& a) { a.SendGameResumeTimeEvent(S, F); },
         "Telemetry_Game_Resume_Time", {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendInstallDownloadSizeEvent", [](bfn::IAnalytics& a) { a.SendInstallDownloadSizeEvent(S, F); },
         "Telemetry_Install_Download_Size", {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendInstallStorageSizeEvent", [](bfn::IAnalytics& a) { a.SendInstallStorageSizeEvent(S, F); },
         "Telemetry_Install_Storage_Size", {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendRuntimeMemoryUseEvent", [](bfn::IAnalytics& a) { a.SendRuntimeMemoryUseEvent(S, F); },
         "Telemetry_Runtime_Memory_Use", {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendSubsequentLoadTimeEvent", [](bfn::IAnalytics& a) { a.SendSubsequentLoadTimeEvent(S, F); },
         "Telemetry_Subsequent_Load_Time", {"Global"}, {}, {"value_string:string", "value_float:float"}},
        {"SendThermalStateEvent", [](bfn::IAnalytics& a) { a.SendThermalStateEvent(S, F); }, "Telemetry_ThermalState",
         {"Global"}, {}, {"value_string:string", "value_float:float"}},
    };
    // The table is a function-local static, built on the first call and alive until the program
    // ends, so the returned reference stays valid.
    return rows;
}

// Adds the row parameter in a class of its own, so that the plain TEST_F cases can keep using
// EventCatalogueTest, where no parameter exists.
class EventCatalogueRowTest : public EventCatalogueTest, public ::testing::WithParamInterface<CatalogueRow> {};

// Runs once per table row on a new pipeline. The row's lambda makes a single send, the sink keeps
// what arrives, and the four parts of the event are compared separately, so a failure tells which
// part is off.
TEST_P(EventCatalogueRowTest, TheOperationSendsItsEventExactlyAsDeclared) {
    const CatalogueRow& row = GetParam();
    row.send(*analytics);
    // The first of its kind may come again under a milestone name.
    ASSERT_GE(sink->events.size(), 1u);
    // The event under its plain name comes first, ahead of a milestone copy. "Game_End" and
    // "Level_Progression" have 1 in their milestone tables, so even one send can bring a second
    // event; this is also why the size check above asks for at least one and not exactly one. It
    // is an ASSERT because indexing an empty vector would be undefined.
    const bfn::AnalyticsEventProxy& event = sink->events[0];
    EXPECT_EQ(event.Name, row.name);
    EXPECT_EQ(event.Categories, row.categories);
    // Constants are compared by value here, because a fixed text such as "count" is part of the
    // event's declaration. An entry that took an argument in place of its constant would show as
    // "argument_type:string" and fail.
    EXPECT_EQ(Describe(event.Data, true), row.data);
    // With the flag off, a Payload text shows as its type whatever it contains, so these entries
    // pin down keys, types and order, not values. The tests further down check some Payload values
    // through JSON.
    EXPECT_EQ(Describe(event.Payload, false), row.payload);
}

// Names each case after its operation, giving for example
// EventCatalogueTest/EventCatalogueRowTest.TheOperationSendsItsEventExactlyAsDeclared/SendGameEndEvent.
// A row can then be run alone with a filter, and its name does not shift when rows are added above
// it, as an index would.
INSTANTIATE_TEST_SUITE_P(EventCatalogueTest, EventCatalogueRowTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<CatalogueRow>& info) { return info.param.operation; });

// "Ad_Impression" reaches its sinks only under its milestone names, so it
// stands apart from the table.
TEST_F(EventCatalogueTest, AdImpressionReachesTheSinksOnlyAtItsMilestones) {
    // The impression table starts at 5, so sends one to four reach no sink and the fifth arrives
    // with its count put into the format "Ad_Impression{0}", as "Ad_Impression5". A size of 1
    // proves both that the first four were held back and that the fifth did not also come under
    // its plain name.
    for (int i = 0; i < 5; ++i) analytics->SendAdImpression();
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].Name, "Ad_Impression5");
    // The milestone event keeps the categories of the plain one; otherwise it would not reach a
    // sink registered under "Global".
    EXPECT_EQ(sink->events[0].Categories, (std::vector<std::string>{"Ads", "Global"}));
    EXPECT_TRUE(sink->events[0].Data.empty());
    EXPECT_TRUE(sink->events[0].Payload.empty());
}

// The arguments are, in order: from, to, screen_name, game_type and argument_value. The first two
// belong in the Payload and the last three in Data, after the constant argument_type "to". That
// constant is a text in Data and is separate from the Payload key "to", which holds the new
// version.
TEST_F(EventCatalogueTest, AppUpdateStoresItsConstantBeforeItsReservedParameters) {
    analytics->SendHostAppUpdateEvent("1.0", "1.1", "menu", "classic", "1.1");
    ASSERT_EQ(sink->events.size(), 1u);
    // Comparing the dumped text checks order as well as content. The expected keys are not in
    // alphabetical order, so a conversion that sorted them would fail here too.
    EXPECT_EQ(bfn::ToJson(sink->events[0].Data).dump(),
              R"({"argument_type":"to","screen_name":"menu","game_type":"classic","argument_value":"1.1"})");
    EXPECT_EQ(bfn::ToJson(sink->events[0].Payload).dump(), R"({"from":"1.0","to":"1.1"})");
}

TEST_F(EventCatalogueTest, AnAbsentTextReachesTheSinkAsAnAbsentValueUnderItsKey) {
    // The two missing texts are level_id and game_round_id; the numbers are seed 3, level_bank_id
    // 4 and user_level 9.
    analytics->SendWordGame_GameResumeEvent(C, 3, 4, std::nullopt, std::nullopt, 9);
    ASSERT_EQ(sink->events.size(), 1u);
    const auto* levelId = sink->events[0].Payload.Find("level_id");
    // A null result would mean that the key was left out altogether. The pipeline has to keep the
    // key and mark its value absent, so both conditions are checked, and this one must stop the
    // test before the pointer is used.
    ASSERT_NE(levelId, nullptr);
    EXPECT_TRUE(levelId->IsAbsent());
    // The expected value is built from an explicit int32, the type the table declares for seed, so
    // the comparison does not depend on what a bare literal would convert to.
    EXPECT_EQ(*sink->events[0].Payload.Find("seed"), bfn::AnalyticsValue(std::int32_t{3}));
}

// SendWordGame_GameEndEvent and SendGameEndEvent differ in arguments, categories and Payload but
// share the name "Game_End". The counter goes by that name, so one send of each gives 2.
// Milestones for "Game_End" therefore depend on the sum of both operations, and renaming either
// event would split the count.
TEST_F(EventCatalogueTest, BothGameEndDeclarationsAdvanceOneCounter) {
    analytics->SendWordGame_GameEndEvent(C, 1, 1, S, 1, S, 1, S, S, F, 1, 1, 1, 1, 1, S, S, S);
    analytics->SendGameEndEvent(S, S, F, 1, 1, S, 1, F, F);
    std::int32_t count = 0;
    // The return value tells whether the name has a count at all. It is asserted first, because
    // count starts at 0 and would otherwise hide the difference between a missing entry and a
    // wrong number.
    ASSERT_TRUE(analytics->EventCounter()->TryGetEventCount("Game_End", count));
    EXPECT_EQ(count, 2);
}

TEST_F(EventCatalogueTest, TheMilestoneTablesAreTheCataloguesSettings) {
    // Shared by "Game_End" and "Level_Progression". It begins at 1, so the very first send of
    // either is already at a milestone.
    const std::vector<std::int32_t> rounds = {1, 10, 25, 50, 75, 100, 125, 150, 200, 300, 400, 500, 750, 1000, 1500, 2000};
    // Shared by the three ad impression events: steps of 5 up to 30, then steps of 10 up to 150.
    // It does not contain 1, so a single interstitial or rewarded impression in the table above is
    // no milestone.
    const std::vector<std::int32_t> impressions = {5,  10, 15, 20,  25,  30,  40,  50,  60,
                                                   70, 80, 90, 100, 110, 120, 130, 140, 150};
    bfn::OrderedDictionary<std::string, std::vector<std::int32_t>> milestones = {
        {"Game_End", rounds},
        {"Level_Progression", rounds},
        {"Ad_Impression", impressions},
        {"Ad_Impression_Interstitial", impressions},
        {"Ad_Impression_Rewarded", impressions}};
    // The fixture leaves the milestones of its FakeConfigData empty, so these values come from the
    // pipeline and not from the test's configuration. Changing a milestone in the catalogue means
    // changing it here as well.
    EXPECT_EQ(analytics->AttributeMilestones, milestones);
    // The three ad events have a format of their own, with {0} standing for the count. "Game_End"
    // and "Level_Progression" have milestones but no entry here, and the comparison would fail if
    // one were added.
    bfn::OrderedDictionary<std::string, std::string> formats = {
        {"Ad_Impression", "Ad_Impression{0}"},
        {"Ad_Impression_Interstitial", "Ad_Impression_Interstitial{0}"},
        {"Ad_Impression_Rewarded", "Ad_Impression_Rewarded{0}"}};
    EXPECT_EQ(analytics->MilestoneFormats, formats);
    // Membership here is what holds back the plain "Ad_Impression". The interstitial and rewarded
    // events are not in the set, so their table rows can expect the plain name after one send.
    EXPECT_EQ(analytics->SendMilestonesOnly, (std::set<std::string>{"Ad_Impression"}));
}

// A game may call a send before the pipeline is ready. The call must return quietly, and the event
// is dropped, neither delivered nor counted.
TEST_F(EventCatalogueTest, AnOperationBeforeInitSendsNothingAndDoesNotThrow) {
    // A second pipeline is needed because SetUp has already initialized the fixture's own; this
    // one is left without Init on purpose.
    auto early = analytics_test::MakeAnalytics(proxy);
    auto earlySink = std::make_shared<KeepingSink>();
    // Registering a sink under "Global" makes the empty result meaningful: the events stay away
    // because Init was not called, not because nobody was listening.
    early->AddSinks({earlySink}, {"Global"});
    EXPECT_NO_THROW(early->SendHostAppFirstOpenEvent());
    EXPECT_NO_THROW(early->SendWordGame_UserFunnelEvent(C, "first_open"));
    EXPECT_TRUE(earlySink->events.empty());
    std::int32_t count = 0;
    // The counter can be asked before Init and reports that it has no entry. If early sends were
    // counted, later milestones would be reached too soon.
    EXPECT_FALSE(early->EventCounter()->TryGetEventCount("App_First_Open", count)) << "not counted either";
}

}  // namespace

namespace {

// Sends three operations in a row and reads them back by position, so the order of the sends must
// match the indexes below. None of their names has a milestone table, which is why exactly three
// events are expected.
TEST_F(EventCatalogueTest, ConstantEntriesComeFirstInDataWhateverTheArguments) {
    analytics->SendPushNotificationReceivedEvent("t-1");
    analytics->SendWordGame_UserFunnelEvent(C, "first_open");
    // The number 3 and the text "3" are different arguments: the int32 goes to the Payload as
    // count and appears without quotes, while the text goes to Data as argument_value and appears
    // with them.
    analytics->SendHostSessionStartEvent("cold", 3, "3");
    ASSERT_EQ(sink->events.size(), 3u);
    // Both entries are constants. The caller's "t-1" must not show up here; it belongs to
    // template_id in the Payload, which the next check confirms.
    EXPECT_EQ(bfn::ToJson(sink->events[0].Data).dump(), R"({"argument_type":"type","screen_name":"Notification"})");
    EXPECT_EQ(bfn::ToJson(sink->events[0].Payload).dump(), R"({"template_id":"t-1"})");
    // The constant "ftue" stands before the caller's "first_open". The table row describes the
    // same order with the sample "s"; here the real text is compared.
    EXPECT_EQ(bfn::ToJson(sink->events[1].Data).dump(), R"({"argument_type":"ftue","argument_value":"first_open"})");
    EXPECT_EQ(bfn::ToJson(sink->events[2].Data).dump(), R"({"argument_type":"count","argument_value":"3"})");
    EXPECT_EQ(bfn::ToJson(sink->events[2].Payload).dump(), R"({"state":"cold","count":3})");
}

}  // namespace
