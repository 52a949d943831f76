/*
 * Checks the component that keeps a round's values, first through the service that creates it and
 * then on its own. The first test measures a round by moving the pinned clock between its start
 * and its end; the second fills the fields and checks what Reset clears and what it leaves.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "host_bridge/analytics/analytics_service.h"
#include "host_bridge/analytics/core_gameplay_data_holder.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::DateTime;

class CoreGameplayDataHolderTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // Read through the fixture at each call, so the clock follows assignments to the member;
        // TearDown has to remove it because it holds this fixture's address.
        DateTime::SetUtcClock([this] { return now; });
    }
    void TearDown() override {
        DateTime::SetUtcClock({});
        test::EngineTest::TearDown();
    }

    DateTime now = DateTime::FromUnixSeconds(1'700'000'000);
};

TEST_F(CoreGameplayDataHolderTest, TheAnalyticsServiceKeepsTheRoundsValuesOnItsOwnObject) {
    auto* service = engine::SceneObject::Create("AnalyticsService")->AddComponent<AnalyticsService>();
    // App info and logger may both be null: the holder is still created, and the calls below still
    // work.
    service->Initialize(std::make_shared<test::RecordingHostAnalytics>(), nullptr, nullptr);
    CoreGameplayDataHolder* holder = service->CoreGameplayData();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->sceneObject(), service->sceneObject());
    // A second initialisation keeps the one holder.
    service->Initialize(nullptr, nullptr, nullptr);
    EXPECT_EQ(service->CoreGameplayData(), holder);

    service->GameStart();
    // The half second shows that the length keeps its fraction and is not cut to whole seconds.
    now = now.AddSeconds(42.5);
    service->GameEnd();
    EXPECT_DOUBLE_EQ(holder->GameLength, 42.5);
}

TEST_F(CoreGameplayDataHolderTest, ResetClearsTheRoundButKeepsTheUserLevel) {
    auto* holder = engine::SceneObject::Create("Holder")->AddComponent<CoreGameplayDataHolder>();
    holder->UpdateSeed(7);
    holder->UpdateLevelBankId(3);
    holder->UpdateLevelId("level-004");
    holder->UpdateGameRoundId("round");
    holder->UpdateMoveCount(9);
    holder->UpdateScore(120);
    holder->UpdateGameResult("success");
    // Every field gets a value other than its cleared one, so the level that is still 4 after
    // Reset stands out from those that went back to zero or empty.
    holder->UpdateUserLevel(4);
    holder->GameStarted();
    holder->GameEnded();

    holder->Reset();
    EXPECT_EQ(holder->Seed, 0);
    EXPECT_EQ(holder->LevelBankId, 0);
    EXPECT_EQ(holder->LevelId, "");
    EXPECT_EQ(holder->GameRoundId, "");
    EXPECT_EQ(holder->MoveCount, 0);
    EXPECT_EQ(holder->Score, 0);
    EXPECT_EQ(holder->GameLength, 0.0);
    EXPECT_EQ(holder->GameResult, "");
    // The cleared start time is MinValue, so it can't be taken for the time pinned by the fixture.
    EXPECT_EQ(holder->gameStartTime, DateTime::MinValue());
    EXPECT_EQ(holder->UserLevel, 4);
}

}  // namespace
}  // namespace lexiburst
