/*
 * Checks that rewards, which can hold further rewards, come through JSON unchanged and within a
 * depth limit. The plain tests read an UpdateRequest or a Reward directly and write it back
 * through the SDK's JSON profile. The fixture test sends the same nested data through the saved
 * app information, so it also covers the provider's load and save.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "engine/json/json_error.h"
#include "engine/json/json_text.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/app_info/reward.h"
#include "sdk/core/app_info/update_request.h"
#include "sdk/core/remote_config/remote_config_data_source.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"

namespace {

// Three levels deep: a bundle holds coins, which hold a gem. The keys differ from level to level,
// and "attributes" has free-form content with a null inside, so a writer that fills in defaults or
// drops nulls is caught.
const char* const NestedRewards = R"([{"id": 7, "reward_type": "bundle", "internal_id": "b-1", "quantity": 1,
    "pre_discount_amount": 2,
    "content": [{"id": 8, "reward_type": "coins", "quantity": 500,
                 "content": [{"id": 9, "reward_type": "gem", "quantity": 3}]}],
    "operation": {"type": "grant", "attributes": {"results_number": 4}},
    "attributes": {"shown": true, "tags": ["a", {"b": null}]}}])";

// A list of rewards `depth` levels deep, each holding the next in "content".
engine::Json Nested(int depth) {
    // Built from the innermost reward outwards, so ids count up with depth. Nested(2) starts with
    // id 2, wraps it in id 1 and returns [{"id": 1, "content": [{"id": 2}]}]; for a depth of 1 the
    // loop does not run.
    engine::Json reward = {{"id", depth}};
    for (int level = depth - 1; level > 0; --level) reward = {{"id", level}, {"content", engine::Json::array({reward})}};
    return engine::Json::array({reward});
}

// Goes through real JSON text and not just the object tree, so the result shows what a file would
// hold. A JsonError from reading passes straight to the caller, which the depth test relies on.
engine::Json WrittenBack(const engine::Json& rewards) {
    bfn::UpdateRequest request;
    engine::FromJson(engine::Json{{"type", "soft"}, {"rewards", rewards}}, request);
    return engine::Json::parse(engine::ToJsonText(request, engine::JsonWriterProfile::Sdk(false)))["rewards"];
}

TEST(RewardRecordTest, NestedRewardsReadAndWriteBackWithTheSameNesting) {
    const engine::Json rewards = engine::Json::parse(NestedRewards);
    bfn::UpdateRequest request;
    engine::FromJson(engine::Json{{"rewards", rewards}}, request);
    ASSERT_TRUE(request.Rewards());
    const bfn::Reward& bundle = request.Rewards()->at(0);
    // The record's names differ from the JSON keys: "id" lands in Name and "content" in Rewards.
    // The checks here pin that mapping, which a plain round trip would not reveal.
    EXPECT_EQ(bundle.Name, 7);
    EXPECT_EQ(bundle.PrediscountAmount, 2);
    ASSERT_TRUE(bundle.Rewards);
    ASSERT_TRUE(bundle.Rewards->at(0).Rewards);
    EXPECT_EQ(bundle.Rewards->at(0).Rewards->at(0).RewardType, "gem");
    ASSERT_TRUE(bundle.Operation && bundle.Operation->Attributes);
    EXPECT_EQ(bundle.Operation->Attributes->ResultsNumber, 4);

    EXPECT_EQ(WrittenBack(rewards), rewards);
}

TEST(RewardRecordTest, AbsentKeysKeepDefaultsAndLargeAmountsReadExactly) {
    // 1099511627776 is 2 to the power of 40, too large for 32 bits, so a narrower field would fail
    // here. All the other keys are left out and must stay unset.
    const auto reward = engine::FromJson<bfn::Reward>(engine::Json::parse(R"({"quantity": 1099511627776})"));
    EXPECT_EQ(reward.Quantity, std::int64_t{1} << 40);
    EXPECT_FALSE(reward.Name);
    EXPECT_FALSE(reward.PrediscountAmount);
    EXPECT_FALSE(reward.RewardType);
    EXPECT_FALSE(reward.Rewards);
    EXPECT_FALSE(reward.Operation);
    EXPECT_FALSE(reward.Attributes);
}

TEST(RewardRecordTest, RewardsNestAtMostThirtyTwoLevels) {
    // The limit itself is still accepted and one level more is refused, which fixes the boundary
    // on both sides.
    EXPECT_EQ(WrittenBack(Nested(bfn::RewardListCodec::MaxNestingDepth)), Nested(bfn::RewardListCodec::MaxNestingDepth));
    EXPECT_THROW(WrittenBack(Nested(bfn::RewardListCodec::MaxNestingDepth + 1)), engine::JsonError);
    // A refused read leaves no count behind: the next read starts afresh.
    EXPECT_NO_THROW(WrittenBack(Nested(2)));
}

class RewardAppInfoTest : public lexiburst::test::EngineTest {
protected:
    std::shared_ptr<bfn::AppInfoProvider> Start() {
        return std::make_shared<bfn::AppInfoProvider>(
            std::make_shared<bfn::DummyBuildNumberProvider>(), std::make_shared<app_info_test::FakeAdvertisingIdManager>(),
            std::make_shared<app_info_test::FakeLocalizationService>(), std::make_shared<bfn::OperatingSystemProvider>(),
            std::make_shared<bfn::AppData>(),
            std::make_shared<bfn::RemoteConfigDataSource<bfn::DebugConfig>>(
                std::make_shared<app_info_test::FakeRemoteConfigProvider>()));
    }
    std::filesystem::path File() { return dataDir() / "AppInfo" / "AppInfoData.json"; }
};

TEST_F(RewardAppInfoTest, SavedAppInformationWritesItsRewardsBackUnchanged) {
    // This run is needed only to create a valid file, into which the rewards are then edited.
    Start();
    engine::Json json = engine::Json::parse(sdk_test::ReadBytes(File()));
    json["update_request"] = {{"type", "hard"}, {"rewards", engine::Json::parse(NestedRewards)}};
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the next Start() reads the file.
    std::ofstream(File(), std::ios::trunc) << json.dump();

    // Setting an unrelated token rewrites the whole record, so the rewards must have been loaded
    // in full; anything the reader skipped would be missing from the saved file.
    Start()->SetGameServerToken("token-2");
    const engine::Json saved = engine::Json::parse(sdk_test::ReadBytes(File()));
    EXPECT_EQ(saved["update_request"], json["update_request"]);
}

}  // namespace
