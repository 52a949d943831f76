/*
 * Checks that the users of one visual data bundle share a single load and a single set of runtime
 * assets, and that these go when the last user leaves. VisualDataAssetBundleState hands out one
 * container per id, and the container keeps the bundle, its users and the callbacks still waiting.
 * An asynchronous load completes only when a frame is stepped, so the tests can act between
 * request and answer. The closing tests drive the download controller through a subclass that
 * records each step asked of it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "presentation/visual_data/base_visual_data_asset_bundle_download_ctrl.h"
#include "presentation/visual_data/visual_data_asset_bundle_state.h"
#include "presentation/visual_data/visual_data_module_events.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

struct RecordingAssets : VisualDataRuntimeAssets {
    // Static because the instances are created on behalf of the request and may be gone by the
    // time a test asks. It carries over between tests, so SetUp clears it.
    static inline int disposals = 0;
    std::vector<std::string> assigned;
    void AssignAsset(const std::shared_ptr<engine::Asset>& asset) override { assigned.push_back(asset->name); }
    void Dispose() override { ++disposals; }
};

// Every answer a callback got, in order.
struct Answers {
    // Null answers are kept too, which separates being answered with none, {nullptr}, from not
    // being answered at all, an empty list. The callback holds a pointer to this object, so it
    // must outlive any load still pending.
    std::vector<std::shared_ptr<VisualDataRuntimeAssets>> got;
    VisualDataLoadCallback Callback() {
        return [this](const std::shared_ptr<VisualDataRuntimeAssets>& assets) { got.push_back(assets); };
    }
};

constexpr const char* kId = "looks";

class VisualDataAssetBundleTest : public test::EngineTest {
protected:
    void SetUp() override {
        RecordingAssets::disposals = 0;
        VisualDataModuleEvents::OnVisualDataAssetBundleLoaded.Add([this](const std::string& id) { loaded.push_back(id); });
    }

    static std::shared_ptr<engine::AssetBundle> Bundle() {
        auto icon = std::make_shared<engine::Asset>();
        icon->name = "icon";
        // The null entry makes every load also check that empty slots are skipped: AssignAsset
        // reads the asset's name and could not take one.
        return std::make_shared<engine::AssetBundle>(kId, std::vector<std::shared_ptr<engine::Asset>>{icon, nullptr});
    }
    static engine::SceneObject* User(const char* name) { return engine::SceneObject::Create(name); }
    static void Request(engine::Object* user, const VisualDataLoadCallback& callback, bool async = true) {
        VisualDataAssetBundleState::GetRuntimeAssets<RecordingAssets>(user, kId, callback, async);
    }
    static std::shared_ptr<VisualDataAssetBundleContainer> Container() {
        return VisualDataAssetBundleState::EnsureContainerExists(kId);
    }

    std::vector<std::string> loaded;
};

TEST_F(VisualDataAssetBundleTest, TwoAsynchronousRequestsMakeOneLoadAndBothGetTheSameAssetsOnce) {
    VisualDataAssetBundleState::AddBundle(kId, Bundle());
    Answers a, b;
    Request(User("A"), a.Callback());
    Request(User("B"), b.Callback());
    // The second request joins the load already under way instead of starting its own.
    EXPECT_EQ(engine::AssetBundle::PendingRequestCount(), 1u);
    EXPECT_TRUE(a.got.empty());
    StepFrames(3);
    ASSERT_EQ(a.got.size(), 1u);
    ASSERT_EQ(b.got.size(), 1u);
    ASSERT_TRUE(a.got[0]);
    // Compares pointers, so both users must hold the same instance and not two equal ones.
    EXPECT_EQ(a.got[0], b.got[0]);
    const auto assets = std::dynamic_pointer_cast<RecordingAssets>(a.got[0]);
    EXPECT_TRUE(assets->Initialised());
    EXPECT_EQ(assets->BundleID(), kId);
    EXPECT_EQ(assets->assigned, std::vector<std::string>{"icon"});
    EXPECT_EQ(loaded, std::vector<std::string>{kId});
}

TEST_F(VisualDataAssetBundleTest, ARequestAfterTheAssetsAreReadyIsAnsweredAtOnce) {
    VisualDataAssetBundleState::AddBundle(kId, Bundle());
    Answers first, later;
    Request(User("A"), first.Callback());
    StepFrame();
    Request(User("B"), later.Callback());
    // No frame has passed since the request, so the answer must have come from inside the call.
    ASSERT_EQ(later.got.size(), 1u);
    EXPECT_EQ(later.got[0], first.got[0]);
    EXPECT_EQ(engine::AssetBundle::PendingRequestCount(), 0u);
}

TEST_F(VisualDataAssetBundleTest, TheLastUserLeavingDisposesTheAssetsAndALaterRequestLoadsAgain) {
    VisualDataAssetBundleState::AddBundle(kId, Bundle());
    auto* userA = User("A");
    auto* userB = User("B");
    Answers a, b, again, takenBack;
    const auto callbackA = a.Callback();
    Request(userA, callbackA);
    Request(userB, b.Callback());
    StepFrame();
    ASSERT_EQ(b.got.size(), 1u);
    VisualDataAssetBundleState::DeregisterRuntimeAssetUsage(userA, kId, callbackA);
    EXPECT_EQ(RecordingAssets::disposals, 0);
    // B's callback was answered when the load completed, so there is none to withdraw and only its
    // usage is removed. That empties the list and triggers the one disposal.
    VisualDataAssetBundleState::DeregisterRuntimeAssetUsage(userB, kId, {});
    EXPECT_EQ(RecordingAssets::disposals, 1);
    EXPECT_FALSE(Container()->HasUsages());

    Request(userA, again.Callback());
    const auto callbackB = takenBack.Callback();
    Request(userB, callbackB);
    EXPECT_EQ(engine::AssetBundle::PendingRequestCount(), 1u);
    // Withdrawn while the load is pending: B must hear nothing, not even a null, while A's request
    // still completes.
    VisualDataAssetBundleState::DeregisterRuntimeAssetUsage(userB, kId, callbackB);
    StepFrame();
    ASSERT_EQ(again.got.size(), 1u);
    ASSERT_TRUE(again.got[0]);
    // A fresh instance is required here, since the one B received earlier has been disposed.
    EXPECT_NE(again.got[0], b.got[0]);
    EXPECT_TRUE(takenBack.got.empty());
}

TEST_F(VisualDataAssetBundleTest, ADestroyedUserIsDroppedAtTheNextTouchOfTheUsageList) {
    enum class Next { Registration, Deregistration, Configuration, Completion };
    for (const Next next : {Next::Registration, Next::Deregistration, Next::Configuration, Next::Completion}) {
        SCOPED_TRACE(static_cast<int>(next));
        // Each pass gets an id of its own, such as "bundle0", so no container carries users over
        // from the pass before.
        const std::string id = "bundle" + std::to_string(static_cast<int>(next));
        const auto container = VisualDataAssetBundleState::EnsureContainerExists(id);
        auto* gone = User("Gone");
        auto* stays = User("Stays");
        container->RegisterUsage(gone);
        container->RegisterUsage(stays);
        // This case needs a load in flight when the user goes, so the bundle is added before the
        // destruction.
        if (next == Next::Completion) {
            VisualDataAssetBundleState::AddBundle(id, Bundle());
        }
        engine::Destroy(gone);
        // Destroying a user does not shorten the list; it still counts two until something touches
        // it.
        ASSERT_EQ(container->UsageCount(), 2u);
        switch (next) {
            // Registering a user that is already listed adds no second entry, so the count falls
            // to 1 and does not stay at 2.
            case Next::Registration: container->RegisterUsage(stays); break;
            // The user removed was never registered, so only the clean-up of the destroyed one can
            // change the count.
            case Next::Deregistration: container->DeregisterUsage(User("Other")); break;
            case Next::Configuration: container->ConfigureBundle(Bundle()); break;
            case Next::Completion: StepFrame(); break;
        }
        EXPECT_EQ(container->UsageCount(), 1u);
    }
}

TEST_F(VisualDataAssetBundleTest, ADifferentSecondBundleIsLoggedAndReplacesTheFirstWithoutALoad) {
    const auto first = Bundle();
    // Same id and same contents as the first, but another object: it is identity that makes it a
    // different bundle.
    const auto second = Bundle();
    VisualDataAssetBundleState::AddBundle(kId, first);
    Container()->RegisterUsage(User("A"));
    VisualDataAssetBundleState::AddBundle(kId, second);
    EXPECT_EQ(log().Messages(LogLevel::Error), std::vector<std::string>{"Assigned new bundle for bundle looks"});
    EXPECT_EQ(Container()->AssetBundle(), second);
    // A registered user alone is no reason to load again when the bundle is replaced.
    EXPECT_EQ(engine::AssetBundle::PendingRequestCount(), 0u);
}

TEST_F(VisualDataAssetBundleTest, ARequestBeforeAnyBundleWaitsForItsConfiguration) {
    Answers a;
    Request(User("A"), a.Callback());
    EXPECT_TRUE(a.got.empty());
    // The request has already created the container, but without a bundle it does not count as
    // configured.
    EXPECT_FALSE(VisualDataAssetBundleState::IsBundleConfigured(kId));
    VisualDataAssetBundleState::AddBundle(kId, Bundle());
    EXPECT_TRUE(VisualDataAssetBundleState::IsBundleConfigured(kId));
    StepFrame();
    ASSERT_EQ(a.got.size(), 1u);
    EXPECT_TRUE(a.got[0]);
}

TEST_F(VisualDataAssetBundleTest, NoIdOrAConfiguredContainerWithoutItsBundleAnswersNone) {
    Answers noId, gone;
    VisualDataAssetBundleState::GetRuntimeAssets<RecordingAssets>(User("A"), "", noId.Callback(), true);
    EXPECT_EQ(noId.got, std::vector<std::shared_ptr<VisualDataRuntimeAssets>>{nullptr});
    EXPECT_FALSE(VisualDataAssetBundleState::IsBundleConfigured(""));

    VisualDataAssetBundleState::AddBundle(kId, Bundle());
    Container()->Dispose();
    auto* user = User("B");
    Request(user, gone.Callback());
    // Exactly one null, given inside the call, so the caller is not left waiting for a bundle that
    // will not come.
    EXPECT_EQ(gone.got, std::vector<std::shared_ptr<VisualDataRuntimeAssets>>{nullptr});
    // A user who was answered with none is not kept in the list either.
    EXPECT_EQ(Container()->UsageCount(), 0u);
}

TEST_F(VisualDataAssetBundleTest, ASynchronousRequestDuringAnAsynchronousLoadLoadsAtOnceAndTheLateCompletionAnswersNobodyAgain) {
    VisualDataAssetBundleState::AddBundle(kId, Bundle());
    Answers a, b;
    Request(User("A"), a.Callback());
    // Passing false loads inside the call, and that answers A as well, although A had asked for an
    // asynchronous load.
    Request(User("B"), b.Callback(), false);
    EXPECT_TRUE(log().Contains(
        LogLevel::Info, "looks is being requested synchronously while waiting for an async operation. This may have side effects."));
    ASSERT_EQ(a.got.size(), 1u);
    ASSERT_EQ(b.got.size(), 1u);
    // Gives the earlier asynchronous load time to complete. It must find nobody left to answer and
    // must not announce the bundle a second time.
    StepFrames(2);
    EXPECT_EQ(a.got.size(), 1u);
    EXPECT_EQ(b.got.size(), 1u);
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(VisualDataAssetBundleTest, AFailedSynchronousLoadIsLoggedAndTheCallbackKeepsWaiting) {
    const auto bundle = Bundle();
    VisualDataAssetBundleState::AddBundle(kId, bundle);
    // Unloaded only after it was added, so the container still holds a bundle but can no longer
    // load from it.
    bundle->Unload();
    Answers a;
    Request(User("A"), a.Callback(), false);
    EXPECT_TRUE(a.got.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "[VisualDataAssetBundleContainer][LoadAssetBundle] -> The asset bundle \"looks\" has been unloaded"));
    // The user stays registered along with its unanswered callback, so a failed load does not
    // count as leaving.
    EXPECT_TRUE(Container()->HasUsages());
}

// Records what the base controller asks of its concrete step.
class RecordingDownloadCtrl : public BaseVisualDataAssetBundleDownloadCtrl {
public:
    std::vector<std::string> ids;
    std::vector<std::string> cached;
    std::vector<std::string> downloads;
    int subscribed = 0;
    int finished = 0;
    using BaseVisualDataAssetBundleDownloadCtrl::CheckAllDownloaded;
    using BaseVisualDataAssetBundleDownloadCtrl::TryInvokeActionResponse;

protected:
    // Counts up here and down in UnsubscribeActions, so zero means that the calls are balanced.
    void SubscribeActions() override { ++subscribed; }
    void UnsubscribeActions() override { --subscribed; }
    void OnAssetsFinishedDownloading() override { ++finished; }
    std::vector<std::string> GatherAssetBundleIds() override { return ids; }
    bool IsBundleCached(const std::string& id) override {
        return std::find(cached.begin(), cached.end(), id) != cached.end();
    }
    void DownloadAssetBundle(const std::string& id) override { downloads.push_back(id); }
};

TEST_F(VisualDataAssetBundleTest, TheDownloadControllerQueuesTheUncachedIdsOnceAndFinishesWhenAllArrived) {
    auto* object = engine::SceneObject::Create("Downloads");
    object->SetActive(false);
    auto* ctrl = object->AddComponent<RecordingDownloadCtrl>();
    // Here a is cached and the second b is a repeat, which leaves b and c to queue, in the order
    // given.
    ctrl->ids = {"a", "", "b", "c", "b"};
    ctrl->cached = {"a"};
    object->SetActive(true);
    EXPECT_EQ(ctrl->subscribed, 1);
    EXPECT_EQ(ctrl->assetBundleIdsToDownload, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(ctrl->downloads, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(ctrl->finished, 0);

    ctrl->ids = {"d"};
    ctrl->TryInvokeActionResponse();
    // The list of calls grows across both rounds: b, c from activation, then b, c, d. Ids that
    // have not arrived stay queued and are requested again along with the new one.
    EXPECT_EQ(ctrl->downloads, (std::vector<std::string>{"b", "c", "b", "c", "d"}));

    // An id that was never queued must be ignored; d is still outstanding after these three, so
    // nothing finishes yet.
    for (const char* id : {"b", "unknown", "c"}) ctrl->CheckAllDownloaded(id);
    EXPECT_EQ(ctrl->finished, 0);
    ctrl->CheckAllDownloaded("d");
    EXPECT_EQ(ctrl->finished, 1);
    object->SetActive(false);
    EXPECT_EQ(ctrl->subscribed, 0);
}

TEST_F(VisualDataAssetBundleTest, OnlyCachedIdsFinishAtOnceWithoutADownload) {
    auto* object = engine::SceneObject::Create("Downloads");
    object->SetActive(false);
    auto* ctrl = object->AddComponent<RecordingDownloadCtrl>();
    ctrl->ids = {"a"};
    ctrl->cached = {"a"};
    object->SetActive(true);
    // With nothing queued no arrival will ever be reported, so finishing has to happen during
    // activation.
    EXPECT_EQ(ctrl->finished, 1);
    EXPECT_TRUE(ctrl->downloads.empty());
}

}  // namespace
}  // namespace lexiburst
