/*
 * Drives the attribution manager through start-up, attribution reports, events and deep links, and
 * checks what reaches the Adjust service, the log and the stored attribution file. The fixture
 * installs a recording service in place of the real one and builds a single manager on first use,
 * so each test can change settings, push token, external id or token map beforehand. Answers from
 * the service arrive when a test fires the callbacks the recorder kept, and results that are
 * awaited are checked after stepping engine frames. Parameterised suites cover the tables of
 * settings, attribution changes and ad impressions; the remaining tests follow one sequence each.
 */
#include "sdk/analytics/attribution/adjust_attribution_manager.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/decimal.h"
#include "sdk/analytics/attribution/adjust_constants.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/attribution/adjust_fakes.h"
#include "tests/sdk/analytics/sinks/host_proxy_fakes.h"
#include "tests/support/engine_test.h"

namespace {

using attribution_test::PackageSettings;
using attribution_test::RecordingAdjustApi;
using attribution_test::RemoteConfigFrom;
using attribution_test::TokenPushNotifications;
using Calls = std::vector<std::string>;

// Log checks compare against this prefix plus the message text, so a change to the manager's log
// tag or class name in its output breaks them here first.
constexpr const char* kPrefix = "[BFNSDK][Adjust]<AdjustAttributionManager> ";
// Follows both start-up warnings. The leading newline belongs to the same log message, so one
// failed start still counts as one warning.
constexpr const char* kHint =
    "\nPlease go to `Edit -> ProjectSettings -> Brightfen -> Host -> Adjust` and configure settings";
// Holds a token for each platform; the start-up tests expect the Android one to be picked.
constexpr const char* kValidSettings = R"({"android_app_token": "android-token", "ios_app_token": "ios-token"})";

// Opens in binary mode so that line endings are compared exactly as written. A file that can't be
// opened gives an empty string, so callers who care about the difference test for existence
// separately.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AdjustAttributionManagerTest : public lexiburst::test::EngineTest {
protected:
    // The recorder has to be in place before a manager starts, since the manager is never handed
    // it directly. Log level Verbose lets the tests see Info lines as well as warnings. No manager
    // is built here, which leaves room for a test to alter its inputs first.
    void SetUp() override {
        bfn::AdjustApi::SetInstance(api);
        loggerFactory->Settings().SetLogLevel(bfn::LogLevel::Verbose);
        PackageSettings(attribution_test::SettingsRoot(dataDir()), kValidSettings);
        push->token = "push-7";
    }

    // Builds the manager on the first call and returns the same one afterwards. The manager shares
    // the fixture's app info, push and remote configuration objects, so a test changes what it is
    // given by editing those objects, not by replacing the pointers after this call.
    std::shared_ptr<bfn::AdjustAttributionManager> Manager() {
        if (!manager)
            manager = std::make_shared<bfn::AdjustAttributionManager>(*loggerFactory, appInfo, push, remoteConfig,
                                                                      attributionStore);
        return manager;
    }
    // Replaces the settings asset written by SetUp; an empty optional removes it. It has to run
    // before Initialize for the start to see it.
    void Package(const std::optional<std::string>& data) {
        PackageSettings(attribution_test::SettingsRoot(dataDir()), data);
    }
    // The manager started on the build's settings, with what starting it
    // asked of the service forgotten.
    std::shared_ptr<bfn::AdjustAttributionManager> Started() {
        // The guard makes repeated calls within a test harmless: a second Started() neither
        // restarts the manager nor wipes the calls and log lines that the first event produced.
        if (!Manager()->IsInitialized()) {
            // Overwrites whatever a test packaged earlier, so tests about missing or bad settings
            // call Initialize themselves instead of going through here.
            Package(R"({"android_app_token": "android-token", "ios_app_token": "ios-token"})");
            Manager()->Initialize();
            // Clears the text record alone. The stored configs and callbacks stay, so the recorder
            // can still fire attribution and id answers after this.
            api->calls.clear();
            log().Clear();
        }
        return Manager();
    }
    std::filesystem::path AttributionFile() const { return attributionStore->Path(); }
    bool Logged(engine::LogLevel level, const std::string& text) { return log().Contains(level, kPrefix + text); }

    std::shared_ptr<RecordingAdjustApi> api = std::make_shared<RecordingAdjustApi>();
    std::shared_ptr<bfn::LoggerFactory> loggerFactory = bfn::LoggerFactory::Default();
    // The external id the attribution service is given.
    std::shared_ptr<analytics_sinks_test::FakeAppInfo> appInfo = [] {
        auto info = std::make_shared<analytics_sinks_test::FakeAppInfo>();
        // Start-up is expected to pass this id on twice, as a global callback parameter and as the
        // external device id in the config.
        info->externalId = "player-1";
        return info;
    }();
    std::shared_ptr<TokenPushNotifications> push = std::make_shared<TokenPushNotifications>();
    std::shared_ptr<analytics_sinks_test::FixedSource<bfn::AdjustRemoteConfig>> remoteConfig =
        std::make_shared<analytics_sinks_test::FixedSource<bfn::AdjustRemoteConfig>>();
    // The same store is given to the manager, so AttributionFile() is the very path the manager
    // writes and the tests can read or plant the file behind its back.
    std::shared_ptr<bfn::PersistentDataSource<bfn::AttributionData>> attributionStore =
        std::make_shared<bfn::PersistentDataSource<bfn::AttributionData>>(bfn::AdjustConstants::AttributionDataPath(),
                                                                          bfn::AdjustConstants::DefaultAttributionData());
    // The one lasting owner in the fixture: the pointers Manager() returns are normally
    // temporaries, so resetting this member lets a test destroy the manager while the recorder
    // still holds its callbacks.
    std::shared_ptr<bfn::AdjustAttributionManager> manager;
};

// --- Start-up ---------------------------------------------------------------

struct UnstartedCase {
    const char* name;
    // Empty means no asset at all. Otherwise the text is written unquoted as the asset's data
    // member, so "null" becomes a JSON null and not a string.
    std::optional<std::string> settings;
    // The middle part of the warning, without the prefix and the hint that the test adds around
    // it.
    const char* warning;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of a dump of the struct's bytes.
void PrintTo(const UnstartedCase& c, std::ostream* os) { *os << c.name; }

class AdjustAttributionManagerUnstartedTest : public AdjustAttributionManagerTest,
                                              public ::testing::WithParamInterface<UnstartedCase> {};

// A failed start must leave the manager unstarted, so that a later call repeats the whole attempt.
// Two calls therefore give two identical warnings, and no "Already initialized" line stands in for
// the second.
TEST_P(AdjustAttributionManagerUnstartedTest, WarnsStartsNothingAndTriesAgainOnTheNextCall) {
    Package(GetParam().settings);
    Manager()->Initialize();
    Manager()->Initialize();

    EXPECT_EQ(api->calls, Calls{});
    EXPECT_FALSE(Manager()->IsInitialized());
    // Compares the full list, so a missing, extra or differently worded warning fails as well.
    EXPECT_EQ(log().Messages(engine::LogLevel::Warning),
              (std::vector<std::string>(2, kPrefix + std::string(GetParam().warning) + kHint)));
    EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{});
    // An id requested from an unstarted manager stays pending. Three frames are stepped to give a
    // wrongly completed task the chance to show itself.
    auto id = Manager()->GetId();
    StepFrames(3);
    EXPECT_FALSE(id.IsCompleted());
}

// Two outcomes are told apart. A missing asset and a null record both count as a config that
// failed to load, while an empty and an absent Android token both count as not configured, even
// with an iOS token present. The names become test suffixes, which GoogleTest limits to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, AdjustAttributionManagerUnstartedTest,
    ::testing::Values(UnstartedCase{"NoAsset", std::nullopt, "Failed to initialize. Failed to load config"},
                      UnstartedCase{"NullRecord", "null", "Failed to initialize. Failed to load config"},
                      UnstartedCase{"EmptyAndroidToken", R"({"android_app_token": "", "ios_app_token": "ios-token"})",
                                    "Failed to initialize. App token is not configured"},
                      UnstartedCase{"OnlyAnIosToken", R"({"ios_app_token": "ios-token"})",
                                    "Failed to initialize. App token is not configured"}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
    const char* name;
    bool sandbox;
    bool verbose;
    // Goes into the JSON as it stands, so it must not contain quotes. An empty string is expected
    // to come out as no id in fbAppId below.
    const char* facebookAppId;
    bfn::AdjustEnvironment environment;
    bfn::AdjustLogLevel logLevel;
    std::optional<std::string> fbAppId;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class AdjustAttributionManagerStartTest : public AdjustAttributionManagerTest,
                                          public ::testing::WithParamInterface<StartCase> {};

TEST_P(AdjustAttributionManagerStartTest, StartsTheServiceOnceWithTheBuildsSettings) {
    const StartCase& c = GetParam();
    // Splices the case into one JSON object; the raw string after the id begins with the quote
    // that closes it. SandboxQuiet yields "facebook_app_id": "fb-1", "is_sandbox_enabled": true,
    // "is_verbose_logs_enabled": false.
    Package(std::string(R"({"android_app_token": "android-token", "ios_app_token": "ios-token", "facebook_app_id": ")") +
            c.facebookAppId + R"(", "is_sandbox_enabled": )" + (c.sandbox ? "true" : "false") +
            R"(, "is_verbose_logs_enabled": )" + (c.verbose ? "true" : "false") + "}");
    Manager()->Initialize();

    // Order matters in this comparison: the global parameter is added before the service starts,
    // and the id request and push token follow once it has.
    EXPECT_EQ(api->calls, (Calls{"AddGlobalCallbackParameter(external_id, player-1)", "InitSdk", "GetAdid",
                                 "SetPushToken(push-7)"}));
    // Asserted, not merely expected, because the next line indexes the first config.
    ASSERT_EQ(api->configs.size(), 1u);
    const bfn::AdjustSdkConfig& config = api->configs[0];
    EXPECT_EQ(config.AppToken, "android-token");
    EXPECT_EQ(config.Environment, c.environment);
    EXPECT_EQ(config.LogLevel, c.logLevel);
    EXPECT_EQ(config.ExternalDeviceId, std::optional<std::string>("player-1"));
    EXPECT_TRUE(config.IsSendingInBackgroundEnabled);
    EXPECT_TRUE(config.IsPreinstallTrackingEnabled);
    EXPECT_EQ(config.AttConsentWaitingInterval, 60);
    EXPECT_EQ(config.FbAppId, c.fbAppId);
    EXPECT_TRUE(static_cast<bool>(config.AttributionChangedDelegate));
    EXPECT_TRUE(Manager()->IsInitialized());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Initialize"));
}

// All four combinations of the two flags, showing that they act independently: sandbox picks the
// environment and verbose picks the log level. An empty Facebook id becomes no value, and "fb-1"
// passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Settings, AdjustAttributionManagerStartTest,
    ::testing::Values(StartCase{"SandboxVerbose", true, true, "", bfn::AdjustEnvironment::Sandbox,
                                bfn::AdjustLogLevel::Verbose, std::nullopt},
                      StartCase{"SandboxQuiet", true, false, "fb-1", bfn::AdjustEnvironment::Sandbox,
                                bfn::AdjustLogLevel::Error, "fb-1"},
                      StartCase{"ProductionVerbose", false, true, "fb-1", bfn::AdjustEnvironment::Production,
                                bfn::AdjustLogLevel::Verbose, "fb-1"},
                      StartCase{"ProductionQuiet", false, false, "", bfn::AdjustEnvironment::Production,
                                bfn::AdjustLogLevel::Error, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdjustAttributionManagerTest, ASecondStartIsRefusedWithALine) {
    Manager()->Initialize();
    // A copy of the calls from the first start; the comparison below then proves that the second
    // one added nothing.
    const Calls first = api->calls;
    // Drops the first start's "Initialize" line, leaving the refusal as the sole Info message to
    // match.
    log().Clear();
    Manager()->Initialize();

    EXPECT_EQ(api->calls, first);
    EXPECT_EQ(log().Messages(engine::LogLevel::Info), std::vector<std::string>{kPrefix + std::string("Already initialized")});
}

TEST_F(AdjustAttributionManagerTest, NoPushTokenIsHandedOnWithoutAServiceOrAToken) {
    struct Case {
        const char* name;
        bool service;
        std::optional<std::string> token;
    };
    // The first case keeps a valid token, so what stops the hand-over there is the absent push
    // service. The other two have the service but an absent or an empty token, which are treated
    // alike.
    for (const Case& c : {Case{"NoService", false, "push-7"}, Case{"NoToken", true, std::nullopt},
                          Case{"EmptyToken", true, std::string()}}) {
        SCOPED_TRACE(c.name);
        api->calls.clear();
        push->token = c.token;
        // Each pass needs its own manager, because the fixture's shared one would refuse to start
        // a second time. The recorder is shared between passes, hence the clearing of its calls
        // above.
        bfn::AdjustAttributionManager started(*loggerFactory, appInfo, c.service ? push : nullptr, remoteConfig,
                                              attributionStore);
        started.Initialize();
        EXPECT_EQ(api->calls, (Calls{"AddGlobalCallbackParameter(external_id, player-1)", "InitSdk", "GetAdid"}));
    }
}

TEST_F(AdjustAttributionManagerTest, WithoutAnExternalIdNoGlobalParameterIsAdded) {
    // With no id both uses disappear: the call list starts directly at InitSdk and the config
    // carries no external device id.
    appInfo->externalId = std::nullopt;
    Manager()->Initialize();
    EXPECT_EQ(api->calls, (Calls{"InitSdk", "GetAdid", "SetPushToken(push-7)"}));
    EXPECT_EQ(api->configs.at(0).ExternalDeviceId, std::nullopt);
}

TEST_F(AdjustAttributionManagerTest, TheIdIsTheFirstOneTheServiceReports) {
    // Requested before the start on purpose: an early caller must be answered by the id that
    // arrives later.
    auto before = Manager()->GetId();
    Manager()->Initialize();
    StepFrame();
    EXPECT_FALSE(before.IsCompleted());

    // An empty id doesn't count as an answer, so the request is still pending after the frame.
    api->FireAdid("");
    StepFrame();
    EXPECT_FALSE(before.IsCompleted());
    // Both ids arrive before the next frame, so the test also pins which one wins: the first
    // non-empty one, not the latest.
    api->FireAdid("adid-1");
    api->FireAdid("adid-2");
    StepFrame();
    ASSERT_TRUE(before.IsCompleted());
    EXPECT_EQ(before.GetResult(), "adid-1");
    // Once the id is known, a new request is complete at once, with no frame stepped in between.
    auto after = Manager()->GetId();
    ASSERT_TRUE(after.IsCompleted());
    EXPECT_EQ(after.GetResult(), "adid-1");
}

// --- Attribution changes ----------------------------------------------------

bfn::AdjustAttribution Attribution(std::optional<std::string> network, std::optional<std::string> campaign,
                                   std::optional<std::string> creative = std::nullopt) {
    bfn::AdjustAttribution attribution;
    attribution.Network = std::move(network);
    attribution.Campaign = std::move(campaign);
    attribution.Creative = std::move(creative);
    return attribution;
}

// One report under test, with an optional report before it. The announced flag covers three
// effects that go together: the handler call, the stored record and the Info line.
struct ChangeCase {
    const char* name;
    // Reported first (and so stored when it counts), before the one under test.
    std::optional<bfn::AdjustAttribution> earlier;
    bfn::AdjustAttribution reported;
    bool announced;
    const char* line;  // the change line, when announced
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class AdjustAttributionManagerChangeTest : public AdjustAttributionManagerTest,
                                           public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(AdjustAttributionManagerChangeTest, OnlyANewNetworkOrCampaignIsStoredAndAnnounced) {
    const ChangeCase& c = GetParam();
    Manager()->Initialize();
    // Fired before the handler is added, so this report can shape the stored record without
    // showing up among those heard.
    if (c.earlier) api->FireAttribution(*c.earlier);
    // Snapshot of the file before the report under test. Whether it exists is kept apart from its
    // text, because ReadFile returns an empty string for a missing file too.
    const bool existed = std::filesystem::exists(AttributionFile());
    const std::string before = existed ? ReadFile(AttributionFile()) : std::string();
    std::vector<std::shared_ptr<const bfn::AttributionData>> heard;
    auto subscription = Manager()->AddAttributionChangedHandler(
        [&heard](const std::shared_ptr<const bfn::AttributionData>& data) { heard.push_back(data); });
    // Removes the start-up line and any change line from the earlier report, so the checks below
    // see what the tested report logged and nothing else.
    log().Clear();

    api->FireAttribution(c.reported);

    const auto stored = Manager()->Attribution();
    if (c.announced) {
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0]->MediaSource, c.reported.Network);
        EXPECT_EQ(heard[0]->Campaign, c.reported.Campaign);
        EXPECT_EQ(stored->MediaSource, c.reported.Network);
        EXPECT_EQ(stored->Campaign, c.reported.Campaign);
        EXPECT_EQ(log().Messages(engine::LogLevel::Info), std::vector<std::string>{kPrefix + std::string(c.line)});
    } else {
        // An ignored report must leave no trace: the file is still missing if it was missing, or
        // else byte for byte the same.
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(std::filesystem::exists(AttributionFile()), existed);
        if (existed) {
            EXPECT_EQ(ReadFile(AttributionFile()), before);
        }
        EXPECT_EQ(log().Messages(engine::LogLevel::Info), std::vector<std::string>{});
    }
}

// Comparison is by network and campaign alone, and is case-sensitive. Going from banner-1 to
// banner-2 under the same campaign is ignored, while "spring" to "Spring" counts. A first report
// with neither value matches the empty record and is ignored, but the same pair after "Ads
// Network" is a change. Absent values are logged as "".
INSTANTIATE_TEST_SUITE_P(
    Reports, AdjustAttributionManagerChangeTest,
    ::testing::Values(
        ChangeCase{"FirstWithANetwork", std::nullopt, Attribution("Organic", std::nullopt), true,
                   R"(Attribution data changed "" -> "Organic", "" -> "")"},
        ChangeCase{"FirstWithACampaign", std::nullopt, Attribution(std::nullopt, "spring"), true,
                   R"(Attribution data changed "" -> "", "" -> "spring")"},
        ChangeCase{"FirstWithBothAbsent", std::nullopt, Attribution(std::nullopt, std::nullopt, "banner-3"), false, ""},
        ChangeCase{"SameSourceNewCreative", Attribution("Ads Network", "spring", "banner-1"),
                   Attribution("Ads Network", "spring", "banner-2"), false, ""},
        ChangeCase{"CampaignDiffersOnlyInCase", Attribution("Ads Network", "spring"), Attribution("Ads Network", "Spring"),
                   true, R"(Attribution data changed "Ads Network" -> "Ads Network", "spring" -> "Spring")"},
        ChangeCase{"NewCampaign", Attribution("Ads Network", "spring"), Attribution("Ads Network", "summer"), true,
                   R"(Attribution data changed "Ads Network" -> "Ads Network", "spring" -> "summer")"},
        ChangeCase{"BackToOrganic", Attribution("Ads Network", "spring"), Attribution(std::nullopt, std::nullopt), true,
                   R"(Attribution data changed "Ads Network" -> "", "spring" -> "")"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdjustAttributionManagerTest, ANewCampaignIsWrittenWithEveryFieldInOrder) {
    Manager()->Initialize();
    // An earlier report puts a record on disk first, so the comparison also shows that the second
    // write replaces it completely.
    api->FireAttribution(Attribution("Ads Network", "spring"));
    bfn::AdjustAttribution summer;
    summer.TrackerToken = "abc123";
    summer.TrackerName = "Ads Network::summer";
    summer.Network = "Ads Network";
    summer.Campaign = "summer";
    summer.Adgroup = "group \"A\"";
    summer.CostType = "cpi";
    summer.CostAmount = 0.25;
    summer.CostCurrency = "EUR";
    api->FireAttribution(summer);

    // Pins the exact file format: two-space indentation, fixed field order, absent values written
    // as null, quotes in the ad group escaped, the cost 0.25 written as the string "0.25", and no
    // newline at the end.
    EXPECT_EQ(ReadFile(AttributionFile()),
              "{\n"
              "  \"media_source\": \"Ads Network\",\n"
              "  \"campaign\": \"summer\",\n"
              "  \"raw\": {\n"
              "    \"TrackerToken\": \"abc123\",\n"
              "    \"TrackerName\": \"Ads Network::summer\",\n"
              "    \"Network\": \"Ads Network\",\n"
              "    \"Campaign\": \"summer\",\n"
              "    \"Adgroup\": \"group \\\"A\\\"\",\n"
              "    \"Creative\": null,\n"
              "    \"ClickLabel\": null,\n"
              "    \"CostType\": \"cpi\",\n"
              "    \"CostAmount\": \"0.25\",\n"
              "    \"CostCurrency\": \"EUR\",\n"
              "    \"FbInstallReferrer\": null\n"
              "  }\n"
              "}");
    EXPECT_EQ(AttributionFile(), dataDir() / "Attribution" / "AttributionData.json");
}

TEST_F(AdjustAttributionManagerTest, TheStoredRecordIsReadAfreshAndEmptyWithoutAFile) {
    // With no file on disk the manager still returns a record, never a null pointer, and all three
    // of its members are empty.
    const auto none = Manager()->Attribution();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->MediaSource, std::nullopt);
    EXPECT_EQ(none->Campaign, std::nullopt);
    EXPECT_EQ(none->Raw, std::nullopt);

    // Nothing has been stored yet in this test, and an output stream won't create missing folders.
    std::filesystem::create_directories(AttributionFile().parent_path());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line reads it. The second read then has to notice a file that appeared
    // after the first.
    std::ofstream(AttributionFile()) << R"({"media_source": "Ads Network", "campaign": "spring"})";
    EXPECT_EQ(Manager()->Attribution()->Campaign, std::optional<std::string>("spring"));
}

TEST_F(AdjustAttributionManagerTest, AReportAfterTheManagerIsGoneIsDropped) {
    Manager()->Initialize();
    // Destroys the manager, while the recorder keeps the delegate from its config. Firing that
    // delegate must neither reach into the destroyed object nor write a file.
    manager.reset();
    api->FireAttribution(Attribution("Ads Network", "spring"));
    EXPECT_FALSE(std::filesystem::exists(AttributionFile()));
}

// --- Events -----------------------------------------------------------------

std::shared_ptr<bfn::AnalyticsEvent> Event(std::string name, bfn::AnalyticsDictionary data = {},
                                           bfn::AnalyticsDictionary payload = {}) {
    auto analyticsEvent = std::make_shared<bfn::AnalyticsEvent>();
    analyticsEvent->Name = std::move(name);
    // The category is the same throughout; tests vary the name, the data and the payload.
    analyticsEvent->Categories = {"Global"};
    analyticsEvent->Data = std::move(data);
    analyticsEvent->Payload = std::move(payload);
    return analyticsEvent;
}

// The payload of an ad impression. Mediation may be absent, which the revenue cases use, and the
// revenue is held as a decimal, while the expected service record is given 0.0125 as a double.
bfn::AnalyticsDictionary Impression(std::optional<std::string> mediation) {
    return {{"mediation", bfn::AnalyticsValue(mediation)},
            {"network", "applovin"},
            {"adunit", "unit-9"},
            {"revenue", *engine::Decimal::Parse("0.0125")}};
}

TEST_F(AdjustAttributionManagerTest, ARewardedImpressionOnMaxTracksItsRevenueAndTheMappedEvent) {
    remoteConfig->record = RemoteConfigFrom(R"({"android_token_remap": {"Ad_Impression_Rewarded": "rw1"}})");
    Started()->SendEvent(Event("Ad_Impression_Rewarded", {}, Impression("max")));

    // One event gives two calls in this order: the revenue record first, then the event under its
    // mapped token.
    EXPECT_EQ(api->calls, (Calls{"TrackAdRevenue(applovin_max_sdk)", "TrackEvent(rw1)"}));
    ASSERT_EQ(api->adRevenues.size(), 1u);
    bfn::AdjustAdRevenue expected("applovin_max_sdk");
    expected.AdRevenueNetwork = "applovin";
    expected.AdRevenueUnit = "unit-9";
    expected.AdRevenuePlacement = "rewardedVideo";
    // The payload names no currency, so the USD expected here is supplied by the manager.
    expected.SetRevenue(0.0125, "USD");
    EXPECT_EQ(api->adRevenues[0], expected);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, R"(Send event: "Ad_Impression_Rewarded" -> "rw1")"));
}

struct RevenueCase {
    const char* name;
    const char* eventName;
    std::optional<std::string> mediation;
    const char* source;
    const char* placement;
};

void PrintTo(const RevenueCase& c, std::ostream* os) { *os << c.name; }

class AdjustAttributionManagerRevenueTest : public AdjustAttributionManagerTest,
                                            public ::testing::WithParamInterface<RevenueCase> {};

// No token map is set up in this test, so it checks the revenue record without expecting a mapped
// event.
TEST_P(AdjustAttributionManagerRevenueTest, EachImpressionNamesItsSourceAndPlacement) {
    const RevenueCase& c = GetParam();
    Started()->SendEvent(Event(c.eventName, {}, Impression(c.mediation)));
    ASSERT_EQ(api->adRevenues.size(), 1u);
    EXPECT_EQ(api->adRevenues[0].Source, c.source);
    EXPECT_EQ(api->adRevenues[0].AdRevenuePlacement, std::optional<std::string>(c.placement));
    EXPECT_EQ(api->adRevenues[0].Currency, std::optional<std::string>("USD"));
}

// Mediation decides the source: "max" gives applovin_max_sdk, "ironsource" gives ironsource_sdk,
// and another name or none falls back to publisher_sdk. The event name alone decides the
// placement.
INSTANTIATE_TEST_SUITE_P(
    Impressions, AdjustAttributionManagerRevenueTest,
    ::testing::Values(RevenueCase{"BannerOnIronSource", "Ad_Impression_Banner", "ironsource", "ironsource_sdk", "banner"},
                      RevenueCase{"InterstitialOnMax", "Ad_Impression_Interstitial", "max", "applovin_max_sdk",
                                  "interstitial"},
                      RevenueCase{"RewardedOnAnotherMediation", "Ad_Impression_Rewarded", "admob", "publisher_sdk",
                                  "rewardedVideo"},
                      RevenueCase{"BannerWithoutMediation", "Ad_Impression_Banner", std::nullopt, "publisher_sdk",
                                  "banner"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdjustAttributionManagerTest, OtherEventsTrackNoRevenue) {
    remoteConfig->record = RemoteConfigFrom(R"({"android_token_remap": {"Ad_Impression_Clicked": "c1"}})");
    // The payload is a complete impression with revenue, so it is the event name that keeps the
    // revenue from being tracked, not a lack of data.
    Started()->SendEvent(Event("Ad_Impression_Clicked", {}, Impression("max")));
    EXPECT_EQ(api->calls, Calls{"TrackEvent(c1)"});
}

TEST_F(AdjustAttributionManagerTest, WithoutATokenMapEveryEventIsWarnedAboutAndNothingTracked) {
    // The empty string stands for no remote configuration at all; the other case has a map, but
    // for iOS alone, which doesn't help on Android.
    for (const char* config : {"", R"({"ios_token_remap": {"Level_Start": "ls1"}})"}) {
        SCOPED_TRACE(config);
        remoteConfig->record = *config ? RemoteConfigFrom(config) : nullptr;
        log().Clear();
        // Starts the manager on the first pass and reuses it on the second, so the final check on
        // the calls covers both events.
        Started()->SendEvent(Event("Level_Start"));
        EXPECT_EQ(log().Messages(engine::LogLevel::Warning),
                  std::vector<std::string>{kPrefix + std::string("Token remap config is not configured")});
    }
    EXPECT_EQ(api->calls, Calls{});
}

TEST_F(AdjustAttributionManagerTest, AnUnstartedServiceTakesEventsWithoutAWordOrATrack) {
    remoteConfig->record = nullptr;
    Package(std::nullopt);  // no settings in the build: it stays unstarted
    Manager()->Initialize();
    // Drops the warning from the failed start. With no token map either, a started manager would
    // warn about each event, so the silence below shows that the unstarted state is checked first.
    log().Clear();
    Manager()->SendEvent(Event("Level_Start"));
    Manager()->SendEvent(Event("Ad_Impression_Rewarded", {}, Impression("max")));
    EXPECT_EQ(api->calls, Calls{});
    EXPECT_EQ(log().Messages(engine::LogLevel::Warning), std::vector<std::string>{});
}

TEST_F(AdjustAttributionManagerTest, AnEventWithoutATokenIsLoggedAtVerboseAndNotTracked) {
    remoteConfig->record = RemoteConfigFrom(R"({"android_token_remap": {"Level_End": "le1", "Level_Start": ""}})");
    Started()->SendEvent(Event("Level_Won"));
    // A token mapped to an empty string is handled like a name missing from the map, with the same
    // log line. This second Started() leaves the first event's line in the log.
    Started()->SendEvent(Event("Level_Start"));
    EXPECT_EQ(api->calls, Calls{});
    EXPECT_TRUE(Logged(engine::LogLevel::Info, R"(No token found for event "Level_Won")"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, R"(No token found for event "Level_Start")"));
}

TEST_F(AdjustAttributionManagerTest, OnlyTheDescriptiveDataWithValuesBecomesCallbackParameters) {
    remoteConfig->record = RemoteConfigFrom(R"({"android_token_remap": {"Level_Start": "ls1"}})");
    // Three entries must be left out: game_type has no value, level has one but isn't among the
    // keys passed on, and argument_type sits in the payload, not in the data. The expected order
    // also differs from the order given here: screen_name comes before subgame.
    Started()->SendEvent(Event("Level_Start",
                               {{"subgame", "classic"}, {"game_type", bfn::AnalyticsValue()}, {"level", 7},
                                {"screen_name", "menu"}},
                               {{"argument_type", "button"}}));
    ASSERT_EQ(api->events.size(), 1u);
    EXPECT_EQ(api->events[0].EventToken, "ls1");
    EXPECT_EQ(api->events[0].CallbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"screen_name", "menu"}, {"subgame", "classic"}}));
}

TEST_F(AdjustAttributionManagerTest, NumbersInTheDescriptiveDataAreSentAsInvariantText) {
    remoteConfig->record = RemoteConfigFrom(R"({"android_token_remap": {"Level_Start": "ls1"}})");
    Started()->SendEvent(Event("Level_Start", {{"argument_value", 1.5}, {"argument_type", true}}));
    ASSERT_EQ(api->events.size(), 1u);
    // Values become text: true is sent as "True" with a capital, and 1.5 keeps a point as its
    // decimal separator.
    EXPECT_EQ(api->events[0].CallbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"argument_type", "True"}, {"argument_value", "1.5"}}));
}

// --- Deep links -------------------------------------------------------------

TEST_F(AdjustAttributionManagerTest, ALateAnswerChangesNothingOnceTheTimeOutAnswered) {
    Manager()->Initialize();
    auto resolving = Manager()->ResolveDeepLink("https://short.example/x");
    // Moves the test clock far enough for the time-out; the frame that follows lets the pending
    // request complete with the original link.
    clock().Advance(10.0);
    StepFrame();
    ASSERT_TRUE(resolving.IsCompleted());
    // The recorder still holds the callback of request 0, so the service can answer after the
    // result is settled. The late link must not replace it.
    api->ResolveLink(0, "https://game.example/level/3");
    StepFrame();
    EXPECT_EQ(resolving.GetResult(), "https://short.example/x");
}

TEST_F(AdjustAttributionManagerTest, AnEmptyAnswerLeavesTheLinkAsItCame) {
    Manager()->Initialize();
    auto resolving = Manager()->ResolveDeepLink("https://short.example/x");
    // The answer arrives in time but is empty, so the request completes on the next frame without
    // the clock being advanced, and falls back to the link that was passed in.
    api->ResolveLink(0, "");
    StepFrame();
    ASSERT_TRUE(resolving.IsCompleted());
    EXPECT_EQ(resolving.GetResult(), "https://short.example/x");
}

}  // namespace
