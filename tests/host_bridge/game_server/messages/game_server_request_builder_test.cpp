/*
 * Checks the install and init requests that the builder assembles from its providers, which are
 * fakes here. The fixture fixes what would differ between machines, namely the local zone, the
 * device model and the memory file. A test changes a fake, has a request built, and compares its
 * JSON with one expected document or with single keys of it. Builder and tests share the fakes, so
 * a change made after SetUp shows in the next request.
 */
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/json/json.h"
#include "engine/platform/platform_requests.h"
#include "engine/text/date_time.h"
#include "host_bridge/game_server/messages/game_server_request_builder.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "tests/host_bridge/game_server/game_server_fakes.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::GameServerRequestBuilder;

class GameServerRequestBuilderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // Puts the zone at UTC, so that the expected "00:00:00" holds wherever the tests run.
        engine::DateTime::SetLocalZone(std::chrono::seconds(0));
        engine::PlatformRequests::SetDeviceModel("Fake Phone 3");
        builder = std::make_shared<GameServerRequestBuilder>(advertisingId, crossPromotion, appSet, session, device,
                                                             appInfo, attribution);
        const auto meminfo = dataDir() / "meminfo";
        // The total of 4194816 kB divided by 1024 is 4096.5, and the request must say 4096, so the
        // half is not rounded up. The second line is there to be passed over; it would give 1024.
        std::ofstream(meminfo) << "MemTotal:        4194816 kB\nMemAvailable:    1048576 kB\n";
        builder->SetMemInfoPath(meminfo);
    }

    // The request as the server receives it: written as every request is,
    // then parsed, so keys compare exactly and key order does not count.
    template <typename Request>
    nlohmann::json Sent(engine::Task<Request> task) {
        // No frame is stepped here: with these fakes a request has to be complete as soon as the
        // builder returns it.
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return nlohmann::json::parse(engine::ToJsonText(task.GetResult(), bfn::http_detail::RequestJsonProfile()));
    }

    // The init request for the fakes' starting values. Height and width are strings while dpi is a
    // number, and the comparison tells these apart. Values that are not there stand as explicit
    // nulls, not as missing keys.
    nlohmann::json ExpectedInit() {
        return nlohmann::json::parse(R"({
            "token": null, "app_version": "2.3.1", "idfv": "device-7", "device_model": "Fake Phone 3",
            "os": "Linux 6.1", "language_code": "de", "idfa": "00000000-0000-0000-0000-000000000000", "session_id": 12,
            "screen": {"height": "1920", "width": "1080", "dpi": 420.5}, "utc_offset": "00:00:00",
            "attribution": {"adjust": null}, "installed_applications": [], "custom_attributes": {},
            "install_mode": null, "set_app_id": "", "build_variant": "default", "ram_capacity": 4096})");
    }

    // The fakes are made with the fixture, before SetUp passes them to the builder. They are held
    // by their concrete types so that tests can set their fields.
    std::shared_ptr<app_info_test::FakeAdvertisingIdManager> advertisingId =
        std::make_shared<app_info_test::FakeAdvertisingIdManager>();
    std::shared_ptr<game_server_test::FixedCrossPromotion> crossPromotion =
        std::make_shared<game_server_test::FixedCrossPromotion>();
    std::shared_ptr<game_server_test::FixedAppSet> appSet = std::make_shared<game_server_test::FixedAppSet>();
    std::shared_ptr<game_server_test::FakeSession> session = std::make_shared<game_server_test::FakeSession>();
    std::shared_ptr<game_server_test::FakeDevice> device = std::make_shared<game_server_test::FakeDevice>();
    std::shared_ptr<game_server_test::FakeAppInfo> appInfo = std::make_shared<game_server_test::FakeAppInfo>();
    std::shared_ptr<game_server_test::FakeAttribution> attribution =
        std::make_shared<game_server_test::FakeAttribution>();
    std::shared_ptr<GameServerRequestBuilder> builder;
};

TEST_F(GameServerRequestBuilderTest, TheFirstInstallRequestCarriesEveryKeyWithNoTokenAndTheInstallIds) {
    nlohmann::json expected = ExpectedInit();
    // An install request is the init document plus these three ids.
    expected["app_id"] = "app-9";
    expected["install_id"] = "install-1";
    expected["external_id"] = "external-2";
    EXPECT_EQ(Sent(builder->CreateInstallRequest()), expected);
}

TEST_F(GameServerRequestBuilderTest, TheInitRequestCarriesTheStoredTokenAndNoInstallKeys) {
    appInfo->token = "tok-1";
    nlohmann::json expected = ExpectedInit();
    expected["token"] = "tok-1";
    // The whole document is compared, so an install id slipping into the init request would fail
    // here.
    EXPECT_EQ(Sent(builder->CreateInitRequest()), expected);
}

TEST_F(GameServerRequestBuilderTest, EachRequestIsBuiltFromWhatTheProvidersSayNow) {
    (void)Sent(builder->CreateInitRequest());
    // One request has already been built from the old values. Had the builder kept any of them,
    // the second request would still show it.
    advertisingId->id = "ad-5";
    appSet->id = "set-3";
    crossPromotion->installed = {"com.brightfen.other"};
    engine::PlatformRequests::SetInstallerName("com.android.vending");
    attribution->stored = std::make_shared<bfn::AttributionData>();
    attribution->stored->MediaSource = "network";
    attribution->stored->Campaign = "spring";

    const nlohmann::json sent = Sent(builder->CreateInitRequest());
    EXPECT_EQ(sent["idfa"], "ad-5");
    EXPECT_EQ(sent["set_app_id"], "set-3");
    EXPECT_EQ(sent["installed_applications"], nlohmann::json::parse(R"(["com.brightfen.other"])"));
    EXPECT_EQ(sent["install_mode"], "com.android.vending");
    // The attribution lies one level down under "adjust", and its unset raw part is written as
    // null.
    EXPECT_EQ(sent["attribution"],
              nlohmann::json::parse(R"({"adjust": {"media_source": "network", "campaign": "spring", "raw": null}})"));
}

TEST_F(GameServerRequestBuilderTest, MemoryThatCannotBeReadIsSentAsZero) {
    // The path names no file. The request must still succeed, with 0 for the memory.
    builder->SetMemInfoPath(dataDir() / "missing");
    EXPECT_EQ(Sent(builder->CreateInitRequest())["ram_capacity"], 0);
}

// The offsets are minutes east of UTC: 330 is 5 hours 30, and -570 is 9 hours 30 to the west,
// written with one minus in front and no sign on the minutes. 765 covers an offset above twelve
// hours.
TEST_F(GameServerRequestBuilderTest, TheUtcOffsetIsTheLocalZonesNowWithAMinusWestOfUtc) {
    const struct {
        int minutesEast;
        const char* text;
    } cases[] = {{330, "05:30:00"}, {-300, "-05:00:00"}, {0, "00:00:00"}, {-570, "-09:30:00"}, {765, "12:45:00"}};
    for (const auto& c : cases) {
        engine::DateTime::SetLocalZone(std::chrono::minutes(c.minutesEast));
        // The zone has changed since the builder was made, so both the formatter and the full
        // request have to read it afresh.
        EXPECT_EQ(GameServerRequestBuilder::FormatUtcOffset(GameServerRequestBuilder::LocalUtcOffsetNow()), c.text)
            << c.minutesEast;
        EXPECT_EQ(Sent(builder->CreateInitRequest())["utc_offset"], c.text) << c.minutesEast;
    }
}

}  // namespace
