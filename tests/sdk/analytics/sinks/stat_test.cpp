#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/net/network_reachability.h"
#include "engine/storage/binary_file.h"
#include "sdk/analytics/sinks/stat.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace {

struct ValueCase {
    std::string name;
    bfn::AnalyticsValue value;
    std::string json;                 // in the payload
    std::optional<std::string> text;  // as "argument_value"
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class StatTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        lexiburst::test::EngineTest::SetUp();
        engine::Application::version = "1.4.2";
        // 2024-03-05T10:15:30.123Z
        proxy->now = engine::DateTime(2024, 3, 5, 10, 15, 30, 123, engine::DateTimeKind::Utc);
    }
    void TearDown() override {
        engine::PlatformReachability::SetSource({});
        lexiburst::test::EngineTest::TearDown();
    }

    std::shared_ptr<analytics_test::FakeProxy> proxy = std::make_shared<analytics_test::FakeProxy>();
};

class StatValueTest : public StatTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(StatValueTest, PayloadValuesKeepTheirJsonTypeAndDataValuesAreText) {
    const auto& c = GetParam();
    bfn::AnalyticsEvent event;
    event.Name = "Test";
    event.Data.Set("argument_value", c.value);
    event.Payload.Set("value", c.value);
    bfn::Stat stat = bfn::Stat::FromEvent(event, 7, *proxy);
    EXPECT_EQ(stat.ArgumentValue, c.text);
    const std::string json = stat.Json();
    EXPECT_NE(json.find("\"payload\":{\"value\":" + c.json + "}"), std::string::npos) << json;
    std::string argument = "null";
    if (c.text) {
        argument.clear();
        bfn::AppendJsonString(argument, *c.text);
    }
    EXPECT_NE(json.find("\"argument_value\":" + argument + ","), std::string::npos) << json;
}

INSTANTIATE_TEST_SUITE_P(Cases, StatValueTest,
                         ::testing::Values(ValueCase{"Int", std::int32_t{60}, "60", "60"},
                                           ValueCase{"Long", std::int64_t{-9'000'000'000}, "-9000000000", "-9000000000"},
                                           ValueCase{"WholeFloat", 60.0f, "60.0", "60"},
                                           ValueCase{"FloatTenth", 0.1f, "0.1", "0.1"},
                                           ValueCase{"Double", 1.25, "1.25", "1.25"},
                                           ValueCase{"Decimal", engine::Decimal(1999, 2), "19.99", "19.99"},
                                           ValueCase{"True", true, "true", "True"},
                                           ValueCase{"False", false, "false", "False"},
                                           ValueCase{"Text", "a \"b\"", "\"a \\\"b\\\"\"", "a \"b\""},
                                           ValueCase{"Absent", bfn::AnalyticsValue(), "null", std::nullopt}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StatTest, WritesEveryMemberInOrder) {
    bfn::AnalyticsEvent event;
    event.Name = "Game_End";
    event.Data.Set("screen_name", "game");
    event.Data.Set("argument_type", "result");
    event.Data.Set("session_number", std::int32_t{4});
    event.Payload.Set("level", std::int32_t{3});
    bfn::Stat stat = bfn::Stat::FromEvent(event, 12, *proxy);
    EXPECT_EQ(stat.Json(),
              R"({"id":12,"name":"Game_End","game_type":null,"screen_name":"game","argument_type":"result",)"
              R"("argument_value":null,"subgame":null,"payload":{"level":3},)"
              R"("created_at":"2024-03-05T10:15:30.1230000Z","app_version":"1.4.2","offline":false,"session_id":4})");
}

TEST_F(StatTest, CreatedAtAndTheSessionComeFromDataWhenTheyAreThere) {
    struct Case {
        const char* name;
        bfn::AnalyticsValue createdAt;
        bfn::AnalyticsValue session;
        std::string expectedCreatedAt;
        std::int32_t expectedSession;
    };
    const Case cases[] = {
        {"FromData", "2020-01-01T00:00:00.0000000Z", std::int32_t{9}, "2020-01-01T00:00:00.0000000Z", 9},
        {"Missing", bfn::AnalyticsValue(), bfn::AnalyticsValue(), "2024-03-05T10:15:30.1230000Z", 0},
        {"SessionOfAnotherType", bfn::AnalyticsValue(), std::int64_t{9}, "2024-03-05T10:15:30.1230000Z", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bfn::AnalyticsEvent event;
        event.Name = "E";
        if (!c.createdAt.IsAbsent()) event.Data.Set("created_at", c.createdAt);
        if (!c.session.IsAbsent()) event.Data.Set("session_number", c.session);
        const bfn::Stat stat = bfn::Stat::FromEvent(event, 1, *proxy);
        EXPECT_EQ(stat.CreatedAt, c.expectedCreatedAt);
        EXPECT_EQ(stat.SessionNumber, c.expectedSession);
    }
}

TEST_F(StatTest, AnEmptyPayloadIsNullAndNoNetworkIsOffline) {
    engine::PlatformReachability::SetSource([] { return engine::NetworkReachability::NotReachable; });
    bfn::AnalyticsEvent event;
    event.Name = "E";
    bfn::Stat stat = bfn::Stat::FromEvent(event, 1, *proxy);
    EXPECT_NE(stat.Json().find("\"payload\":null,"), std::string::npos);
    EXPECT_NE(stat.Json().find("\"offline\":true,\"session_id\":0}"), std::string::npos);
}

TEST_F(StatTest, TheByteFormIsAVersionAndThePrefixedJson) {
    bfn::AnalyticsEvent event;
    event.Name = std::string(200, 'n');
    bfn::Stat stat = bfn::Stat::FromEvent(event, 1, *proxy);
    const std::string json = stat.Json();
    const std::string bytes = stat.Serialize();
    ASSERT_GT(json.size(), 255u);
    ASSERT_LT(json.size(), 16384u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), (json.size() & 0x7F) | 0x80);
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), json.size() >> 7);
    EXPECT_EQ(bytes.substr(3), json);

    const auto path = dataDir() / "stat";
    {
        engine::BinaryFile file(path, engine::BinaryFileMode::Create);
        file.WriteBytes(bytes);
    }
    engine::BinaryFile file(path, engine::BinaryFileMode::Open);
    bfn::Stat back = bfn::Stat::Deserialize(file);
    EXPECT_EQ(back.Json(), json);
    EXPECT_TRUE(back.Name.empty()) << "only the text comes back";
}

}  // namespace
