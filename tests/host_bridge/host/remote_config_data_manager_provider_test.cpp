/*
 * Checks how the config provider of a running host answers plain loads and waiting loads. A
 * waiting load ends when a new document is applied or when its time runs out, and frames are
 * stepped by hand to tell the two apart. The second test covers which sources exist already, which
 * appear on demand and which can't be waited on.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/config/game_config_state.h"
#include "foundation/config/haptics_config_data_model.h"
#include "foundation/config/meta_config_state.h"
#include "host_bridge/host/host_builder.h"
#include "meta/levels/chapter_set_config.h"
#include "meta/lives/local_notification_config_state.h"
#include "tests/host_bridge/host/remote_config_data_test_fixture.h"

namespace lexiburst {
namespace {

using test::RemoteConfigDataTest;

TEST_F(RemoteConfigDataTest, TheProviderWaitsForAnUpdateOrAQuarterSecondOfFrames) {
    HostBuilder* builder = UpHost();
    auto provider = builder->RemoteConfigDataSourceProvider();

    auto timedOut = provider->LoadAsync<GameConfigDataModel>();
    StepFrames(14);  // 233 ms
    EXPECT_FALSE(timedOut.IsCompleted());
    // Seventeen frames in all, about 283 ms at 60 frames a second, which is past the 250 ms limit.
    // The check after fourteen frames shows that the wait didn't end early.
    StepFrames(3);
    ASSERT_TRUE(timedOut.IsCompleted());
    EXPECT_FALSE(timedOut.GetResult().IsError()) << "the packaged record after the wait";

    auto updated = provider->LoadAsync<MetaConfigDataModel>();
    // One frame passes before the document arrives, so the load is already waiting. With the two
    // frames after it the total is about 50 ms, far too short for the time limit to explain the
    // completion.
    StepFrame();
    Fetch(*builder, PackagedDocument());
    StepFrames(2);
    EXPECT_TRUE(updated.IsCompleted()) << "an update ends the wait early";
}

TEST_F(RemoteConfigDataTest, TheProviderMakesSourcesOnFirstUseAndRefusesASecondOne) {
    HostBuilder* builder = UpHost();
    auto provider = builder->RemoteConfigDataSourceProvider();
    // Bringing up the host has already made a source for this type, so asking for another is
    // refused.
    EXPECT_THROW(provider->CreateAsyncDataSource<ChapterSetConfig>(), std::invalid_argument);

    // A type first asked for gets a source to wait on.
    const auto haptics = provider->Load<HapticsConfigDataModel>();
    EXPECT_FALSE(haptics.IsError());
    // The load above created the source as a side effect, and that counts as the first one.
    EXPECT_THROW(provider->CreateDataSource<HapticsConfigDataModel>(), std::invalid_argument);

    // A plain source answers at once, but not to a wait.
    provider->CreateDataSource<LocalNotificationsConfigDataModel>();
    EXPECT_FALSE(provider->Load<LocalNotificationsConfigDataModel>().IsError());
    // The refusal comes back as an error result in a task that is already complete, so no frames
    // need stepping and nothing is thrown.
    const auto wait = provider->LoadAsync<LocalNotificationsConfigDataModel>();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.GetResult().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
}

}  // namespace
}  // namespace lexiburst
