/*
 * Checks how game-server messages pass between JSON text and typed records, using literal
 * documents and no server. Answers are read with the library's serializer and have to keep unknown
 * keys as extension data; requests are written with the request profile. Comparisons of parsed
 * documents ignore key order, while those of dumped text do not.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/json/json.h"
#include "host_bridge/game_server/messages/game_server_requests.h"
#include "host_bridge/game_server/messages/game_server_responses.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/serialization/json_serializer.h"

namespace {

using lexiburst::ErrorResponse;
using lexiburst::InitRequest;
using lexiburst::InstallRequest;
using lexiburst::InstallResponse;

// Known and unknown keys are mixed on several levels: nickname and flags in the account, streak in
// the progress, season and limits at the top. The null under limits has a purpose, since an
// unknown key must be kept even when it holds nothing.
constexpr const char* kInstallAnswer = R"({
    "token": "tok-9",
    "account": {"public_id": "p-1", "nickname": "ann", "flags": [1, 2]},
    "settings": {"telemetry": {"enabled": true}},
    "progress": {"version": 3, "install_id": "i-1", "xp": 120, "level": 7, "balance": 50, "hard_balance": 2,
                 "minimum_supported_version": "1.0.0", "updated_at": 1700000000, "streak": {"days": 4}},
    "update_required": {"type": "soft", "rewards": [{"id": 1, "reward_type": "coins", "internal_id": "c-1",
        "quantity": 5, "pre_discount_amount": 8, "content": [],
        "operation": {"type": "grant", "attributes": {"results_number": 1}}, "attributes": {"shown": true}}]},
    "season": "winter", "limits": null})";

TEST(GameServerMessagesTest, AnInstallAnswerReadsItsMembersAndKeepsEveryUnknownKey) {
    const auto answer = bfn::JsonSerializer().FromText<InstallResponse>(kInstallAnswer);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Token, "tok-9");
    ASSERT_TRUE(answer->Account);
    EXPECT_EQ(answer->Account->PublicId(), "p-1");
    EXPECT_EQ(answer->Account->ExtensionData()["nickname"], "ann");
    EXPECT_EQ(answer->Settings.dump(), R"({"telemetry":{"enabled":true}})");
    ASSERT_TRUE(answer->Progress);
    EXPECT_EQ(answer->Progress->ExperiencePoints, 120);
    EXPECT_EQ(answer->Progress->HardBalance, 2);
    EXPECT_EQ(answer->Progress->MinimumSupportedVersion, "1.0.0");
    // Only the unknown streak may be left here; a known key such as xp would otherwise be held in
    // two places.
    EXPECT_EQ(answer->Progress->ExtensionData.dump(), R"({"streak":{"days":4}})");
    ASSERT_TRUE(answer->UpdateRequest);
    EXPECT_EQ(answer->UpdateRequest->Type(), "soft");
    EXPECT_EQ(answer->ExtensionData.dump(), R"({"season":"winter","limits":null})");

    // Written back, nothing the server sent is lost.
    const std::string back = engine::ToJsonText(*answer, bfn::http_detail::RequestJsonProfile());
    // Both sides are parsed to plain nlohmann objects, which compare without regard to key order.
    // A lost key, an added key or a changed value still fails.
    EXPECT_EQ(nlohmann::json::parse(back), nlohmann::json::parse(kInstallAnswer));
}

// An object stays an object, a string that holds JSON stays a string and is not parsed a second
// time, and an absent key reads as null.
TEST(GameServerMessagesTest, SettingsStayTheJsonTheyCameAs) {
    const struct {
        const char* body;
        const char* settings;
    } cases[] = {
        {R"({"settings": {"a": [1, "b"]}})", R"({"a":[1,"b"]})"},
        {R"({"settings": "{\"a\":1}"})", R"("{\"a\":1}")"},
        {R"({"account": {"public_id": "p"}})", "null"},
    };
    for (const auto& c : cases) {
        const auto answer = bfn::JsonSerializer().FromText<lexiburst::InitResponse>(c.body);
        ASSERT_TRUE(answer) << c.body;
        EXPECT_EQ(answer->Settings.dump(), c.settings) << c.body;
        // A key that a member has taken must not turn up among the unknown ones as well.
        EXPECT_FALSE(answer->ExtensionData.contains("settings")) << c.body;
    }
}

// 6000000000 is above 2147483647, the largest signed 32-bit value, so a narrower integer anywhere
// on the way would not bring it through; 2020 covers an ordinary code.
TEST(GameServerMessagesTest, ErrorCodesReadAsSixtyFourBitIntegers) {
    const struct {
        const char* body;
        std::int64_t code;
        const char* message;
    } cases[] = {
        {R"({"code": 2020, "message": "x"})", 2020, "x"},
        {R"({"code": 6000000000, "message": "big"})", 6000000000LL, "big"},
    };
    for (const auto& c : cases) {
        const auto error = bfn::JsonSerializer().FromText<ErrorResponse>(c.body);
        ASSERT_TRUE(error) << c.body;
        EXPECT_EQ(error->ErrorCode, c.code);
        EXPECT_EQ(error->Message, c.message);
    }
}

TEST(GameServerMessagesTest, AnEmptyRequestWritesEveryKeyTheServerSpeaksWithNulls) {
    // No field is filled in, so the keys found below come from the type itself and not from any
    // provider.
    InstallRequest request;
    const nlohmann::json sent =
        nlohmann::json::parse(engine::ToJsonText(request, bfn::http_detail::RequestJsonProfile()));
    std::vector<std::string> keys;
    for (const auto& item : sent.items()) keys.push_back(item.key());
    // The last three, app_id, install_id and external_id, belong to the install request alone; the
    // others are shared with the init request. A key added to the request type has to be added
    // here too.
    const std::vector<std::string> expected = {
        "token", "app_version", "idfv", "device_model", "os", "language_code", "idfa", "session_id", "screen",
        "utc_offset", "attribution", "installed_applications", "custom_attributes", "install_mode", "set_app_id",
        "build_variant", "ram_capacity", "app_id", "install_id", "external_id"};
    // Sorting both lists takes the order out of the comparison but still catches a missing or an
    // additional key.
    std::vector<std::string> sortedKeys = keys;
    std::vector<std::string> sortedExpected = expected;
    std::sort(sortedKeys.begin(), sortedKeys.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(sortedKeys, sortedExpected);
    EXPECT_TRUE(sent["token"].is_null());
    // The memory size is a plain number with no null state, so unset means 0.
    EXPECT_EQ(sent["ram_capacity"], 0);
}

}  // namespace
