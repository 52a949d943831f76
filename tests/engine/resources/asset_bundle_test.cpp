/*
 * Loads a two-asset bundle both at once and asynchronously, and pins down what unloading does to
 * each way. The tests share TwoAssetBundle, which builds its bundle in memory, so no file is read.
 * An asynchronous request finishes when StepFrame runs and not inside the call that starts it, so
 * the tests look at it before and after a frame.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/asset_bundle.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

std::shared_ptr<engine::AssetBundle> TwoAssetBundle() {
    auto first = std::make_shared<engine::Asset>();
    first->name = "first";
    auto second = std::make_shared<engine::Asset>();
    second->name = "second";
    return std::make_shared<engine::AssetBundle>("looks", std::vector<std::shared_ptr<engine::Asset>>{first, second});
}

class AssetBundleTest : public test::EngineTest {};

TEST_F(AssetBundleTest, LoadingAllAtOnceGivesTheAssetsInOrderUntilUnloaded) {
    const auto bundle = TwoAssetBundle();
    const auto assets = bundle->LoadAllAssets();
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[1]->name, "second");
    bundle->Unload();
    EXPECT_THROW(bundle->LoadAllAssets(), std::runtime_error);
}

TEST_F(AssetBundleTest, AnAsynchronousLoadCompletesOnTheNextFrameWithItsEvent) {
    const auto bundle = TwoAssetBundle();
    const auto request = bundle->LoadAllAssetsAsync();
    int completions = 0;
    request->completed.Add([&](engine::AssetBundleRequest& done) {
        ++completions;
        EXPECT_EQ(&done, request.get());
    });
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(engine::AssetBundle::PendingRequestCount(), 1u);
    StepFrame();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(request->allAssets().size(), 2u);
    EXPECT_EQ(completions, 1);
    // One more frame shows that the event is not raised again, and that the finished request no
    // longer counts as pending.
    StepFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::AssetBundle::PendingRequestCount(), 0u);
}

TEST_F(AssetBundleTest, ABundleUnloadedBeforeItsRequestEndsCompletesWithNoAssets) {
    const auto bundle = TwoAssetBundle();
    const auto request = bundle->LoadAllAssetsAsync();
    // The request is already pending here. Unload must still let it finish, with an empty list, or
    // code waiting on isDone would wait forever.
    bundle->Unload();
    StepFrame();
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->allAssets().empty());
}

}  // namespace
}  // namespace lexiburst
