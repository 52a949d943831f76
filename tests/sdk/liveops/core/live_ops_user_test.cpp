/*
 * Checks that a user's attributes and queued triggers outlive the object that holds them, and that
 * clearing sent attributes leaves newer values alone. The fixture's user writes through to
 * storage, and a second user built with the same id reads that back, which stands in for a
 * restart. A request built from the user plays the part of one in flight, so a test can change the
 * user between the send and the clearing. Log lines are the only evidence for missing or damaged
 * files and for shop writes.
 */
#include <cstdint>
#include <filesystem>
#include <memory>
#include <variant>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/storage.h"
#include "sdk/liveops/core/live_ops_json.h"
#include "sdk/liveops/core/live_ops_user.h"
#include "sdk/liveops/core/request_builder.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"

namespace {

using namespace bfn::liveops;
using engine::LogLevel;

class LiveOpsUserTest : public liveops_test::LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        user = NewUser();
    }

    // Uses one fixed id, so a second user finds what the first one stored.
    std::shared_ptr<LiveOpsUser> NewUser() { return std::make_shared<LiveOpsUser>(loggerFactory, "install-1"); }

    // Builds a request from the user's state at this moment. Later SetAttribute calls must not
    // show in it, or ClearSentAttributes would have nothing older to compare with.
    static std::shared_ptr<LiveOpsRequest> Snapshot(const std::shared_ptr<LiveOpsUser>& of) {
        LiveOpsRequestCreator creator(std::make_shared<LiveOpsRequestBuilder>(
            of, "lexiburst", "1.4.0", std::make_shared<DeviceUniqueIdentifier>(), "00:00:00",
            std::make_shared<PlatformProvider>(Platform::Other)));
        return creator.Create();
    }

    std::filesystem::path QueueFile() const { return user->TriggerQueueFilePath(); }

    std::shared_ptr<LiveOpsUser> user;
};

TEST_F(LiveOpsUserTest, AnAttributeSetTwiceIsSentOnceWithItsLastValue) {
    user->SetAttribute("level", 3);
    user->SetAttribute("level", 4);
    const auto request = Snapshot(user);
    ASSERT_EQ(request->Attributes.size(), 1u);
    EXPECT_EQ(request->Attributes[0].Arguments.Value, AttributeValue(std::int32_t{4}));
}

TEST_F(LiveOpsUserTest, OnlyAttributesUnchangedSinceTheirRequestAreCleared) {
    user->SetAttribute("level", 3);
    user->SetAttribute("name", "Ada");
    const auto inFlight = Snapshot(user);
    // The request still carries 3 while the user now holds 5, so clearing drops only "name", whose
    // value is the same on both sides.
    user->SetAttribute("level", 5);

    user->ClearSentAttributes(inFlight->Attributes);

    ASSERT_EQ(user->Attributes().size(), 1u);
    EXPECT_EQ(user->Attributes().at("level"), AttributeValue(std::int32_t{5}));
}

TEST_F(LiveOpsUserTest, AStoredIntegerComesBackAsSixtyFourBitsAndKeepsItsKindApart) {
    user->SetAttribute("coins", 250);
    const auto restarted = NewUser();
    // The stored form keeps the number but not its width: 250 went in as a 32-bit int and is read
    // back as std::int64_t.
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(restarted->Attributes().at("coins")));
    const auto inFlight = Snapshot(restarted);
    EXPECT_EQ(nlohmann::json::parse(engine::ToJsonText(*inFlight, JSON::Settings()))["attributes"][0]["arguments"]["value"],
              250);

    // The same number again, as a 32-bit integer, while that request travels.
    restarted->SetAttribute("coins", 250);
    // Equality of variants also compares the alternative held. The request has a 64-bit 250 and
    // the user a 32-bit 250, so they count as different and the attribute stays for a later
    // request.
    restarted->ClearSentAttributes(inFlight->Attributes);
    EXPECT_EQ(restarted->Attributes().size(), 1u);
}

TEST_F(LiveOpsUserTest, EachKindOfValueSurvivesARestart) {
    user->SetAttribute("flag", true);
    user->SetAttribute("ratio", 0.25);
    user->SetAttribute("name", std::string("Ada"));
    user->SetAttribute("nothing", nullptr);
    user->SetAttribute("tree", engine::Json::parse(R"({"a":[1,2]})"));
    const auto restarted = NewUser();
    const auto& attributes = restarted->Attributes();
    EXPECT_EQ(attributes.at("flag"), AttributeValue(true));
    EXPECT_EQ(attributes.at("ratio"), AttributeValue(0.25));
    EXPECT_EQ(attributes.at("name"), AttributeValue(std::string("Ada")));
    EXPECT_EQ(attributes.at("nothing"), AttributeValue(std::monostate{}));
    EXPECT_EQ(attributes.at("tree"), AttributeValue(engine::Json::parse(R"({"a":[1,2]})")));
}

TEST_F(LiveOpsUserTest, TriggersAreQueuedInTheirFileAndComeBackAfterARestart) {
    const auto won = user->AddTrigger("level_won", engine::Json::parse(R"({"level":3})"));
    user->AddTrigger("session_start", nullptr);

    // Read while the first user is still alive, which shows that AddTrigger itself writes the file
    // and no shutdown step is needed.
    const auto stored = nlohmann::json::parse(*engine::Storage::ReadFile(QueueFile()));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1]["key"], "session_start");
    EXPECT_TRUE(stored[1]["arguments"].is_null());
    EXPECT_EQ(stored[0]["arguments"]["level"], 3);

    const auto restarted = NewUser();
    ASSERT_EQ(restarted->TriggerQueue().size(), 2u);
    EXPECT_EQ(restarted->TriggerQueue()[0].Key, "level_won");
    ASSERT_EQ(restarted->TriggerRequestQueue().size(), 2u);
    // The restarted user makes its own request objects for the stored triggers. They start out
    // pending, and the handle returned by the first user's AddTrigger is not among them.
    EXPECT_NE(restarted->TriggerRequestQueue()[0], won);
    EXPECT_FALSE(restarted->TriggerRequestQueue()[0]->Task().IsCompleted());
}

TEST_F(LiveOpsUserTest, AMissingQueueIsEmptyAndADamagedOneIsReported) {
    EXPECT_TRUE(user->TriggerQueue().empty());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps][Http] File \"" + QueueFile().string() +
                                                   "\" not found. Returning default value."));

    std::filesystem::create_directories(QueueFile().parent_path());
    // Cut off in the middle of an object, so parsing must fail. The user then starts with an empty
    // queue and logs an error instead of throwing.
    engine::Storage::WriteFileAtomic(QueueFile(), "[{\"key\":");
    const auto restarted = NewUser();
    EXPECT_TRUE(restarted->TriggerQueue().empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][Http] Failed to deserialize json file \"" +
                                                    QueueFile().string() + "\". Returning default value."));
}

TEST_F(LiveOpsUserTest, EveryShopWriteIsLogged) {
    user->SetShop(std::make_shared<bfn::liveops::Shop>());
    user->SetShop(nullptr);
    // Setting null is a write like any other, hence two lines for two calls.
    EXPECT_EQ(Lines(LogLevel::Info, "[BFNLiveOps][Http] Shop updated").size(), 2u);
    EXPECT_EQ(user->Shop(), nullptr);
}

}  // namespace
