#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_text.h"
#include "engine/resources/asset_bundle.h"
#include "engine/resources/bundle_file.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/text/date_time.h"
#include "sdk/liveops/core/app_link_invoker.h"
#include "sdk/liveops/creatives/creative_module.h"
#include "sdk/liveops/creatives/sequential_offers.h"
#include "sdk/liveops/popup/live_ops_popup_component.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"
#include "tests/support/bundle_test_types.h"

namespace liveops_test {

// What the creatives told the world, in order: triggers and app links.
struct Journal {
    // Holds "trigger <key>" and "app link <link>" lines from two writers, so an index here need
    // not match one in triggers, which leaves app links out.
    std::vector<std::string> entries;
    std::vector<engine::Json> triggers;
};

// The other two overloads end in the string one, so a trigger is journaled once whichever way it
// is sent.
class RecordingTriggers final : public bfn::liveops::ITriggersFacade {
public:
    explicit RecordingTriggers(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    std::shared_ptr<bfn::liveops::TriggerRequest> SendTrigger(const std::string& trigger, engine::Json arguments) override {
        journal->entries.push_back("trigger " + trigger);
        journal->triggers.push_back(engine::Json{{"key", trigger}, {"arguments", std::move(arguments)}});
        return std::make_shared<bfn::liveops::TriggerRequest>();
    }
    std::shared_ptr<bfn::liveops::TriggerRequest> SendTrigger(const bfn::liveops::ILiveOpsTrigger& trigger) override {
        return SendTrigger(trigger.Name(), trigger.Arguments());
    }
    // Returns the requests in the order of the given triggers. The pointers are dereferenced
    // unchecked, so the list must hold no null.
    std::vector<std::shared_ptr<bfn::liveops::TriggerRequest>> SendTriggers(
        const std::vector<std::shared_ptr<bfn::liveops::ILiveOpsTrigger>>& triggers) override {
        std::vector<std::shared_ptr<bfn::liveops::TriggerRequest>> requests;
        for (const auto& trigger : triggers) requests.push_back(SendTrigger(*trigger));
        return requests;
    }

private:
    std::shared_ptr<Journal> journal;
};

// A downloaded file over the fixture bundle "creative" (made by
// lexiburst-bundle); it counts its template loads.
class FixtureFile final : public bfn::liveops::ILiveOpsFile {
public:
    explicit FixtureFile(std::string bundle = "creative") {
        bfn::liveops::LiveOpsPopupComponent::RegisterBundleType();
        assetBundle = engine::ReadBundleFile(lexiburst::test::ReadFixture("bundles/" + bundle));
    }
    bool Loaded() const override { return loaded; }
    // The count goes up before the failure check, so a load that throws is counted too. The name
    // is taken by value because the coroutine can outlive the caller's argument. The result is
    // null when the bundle has no asset of that name.
    engine::Task<bfn::liveops::LiveOpsPopupComponent*> LoadAsync(std::string popupName) override {
        ++loads;
        if (failLoads) throw std::runtime_error("the bundle does not read");
        const auto load = assetBundle->LoadAssetAsync(popupName);
        while (!load->isDone()) co_await engine::Yield();
        engine::SceneObject* root = load->loadedObject();
        co_return root ? root->GetComponent<bfn::liveops::LiveOpsPopupComponent>() : nullptr;
    }
    // Only flips the flag and counts. The bundle stays referenced by assetBundle, so a test can
    // still look at it afterwards.
    void Unload() override {
        loaded = false;
        ++unloads;
    }

    std::shared_ptr<engine::AssetBundle> assetBundle;
    bool loaded = true;
    bool failLoads = false;
    int loads = 0;
    int unloads = 0;
};

// Hands out fixture files; a model whose bundle URL says "missing" gets none.
class FixtureDownloader final : public bfn::liveops::ILiveOpsFileDownloader {
public:
    // The yield comes first, so a download takes at least one frame. The file is the same fixture
    // bundle whatever the URL says.
    engine::Task<std::shared_ptr<bfn::liveops::ILiveOpsFile>> DownloadFileAsync(
        std::shared_ptr<bfn::liveops::DownloadFileModel> model) override {
        co_await engine::Yield();
        ++downloads;
        // Noted before the "missing" check, so a refused download appears in urls and downloads
        // but not in files. One good and one missing URL give two urls, two downloads and one
        // file.
        if (model && model->AssetBundle) urls.push_back(model->AssetBundle->AssetBundleUrl);
        if (model && model->AssetBundle && model->AssetBundle->AssetBundleUrl.find("missing") != std::string::npos) co_return nullptr;
        auto file = std::make_shared<FixtureFile>();
        files.push_back(file);
        co_return file;
    }
    std::vector<std::shared_ptr<FixtureFile>> files;
    std::vector<std::string> urls;  // in download order
    int downloads = 0;
};

// The host's side: translations are the key in brackets.
class FakeDelegate final : public bfn::liveops::ILiveOpsProcessDelegate {
public:
    bool HasCachedRewardedVideo() const override { return false; }
    engine::Task<bool> MakePurchase(std::shared_ptr<bfn::liveops::ShopOffer>) override { return engine::Task<bool>::FromResult(false); }
    std::shared_ptr<bfn::liveops::LiveOpsStoreProductMetadata> GetStoreProductMetadata(const std::string&) override { return nullptr; }
    std::string GetTranslation(const std::string& key) override { return "[" + key + "]"; }
};

// Reads the engine's clock rather than a time of its own, so code that asks ITime and code that
// calls UtcNow agree once PinClock has run.
class ManualTime final : public bfn::liveops::ITime {
public:
    engine::DateTime GetNowDataTime() const override { return engine::DateTime::UtcNow(); }
};

class CreativesTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        bfn::liveops::LiveOpsPopupComponent::RegisterBundleType();
        PinClock(engine::DateTime(2026, 12, 31, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        appLinks->AppLinkInvoked().Add([this](bfn::liveops::IAppLinkInvoker&, const std::string& link) {
            journal->entries.push_back("app link " + link);
        });
    }
    void TearDown() override {
        // The clock is static and would otherwise carry the pinned time into the next test.
        engine::DateTime::SetUtcClock({});
        LiveOpsTest::TearDown();
    }

    // May be called again to move time: the installed function reads the shared value at each
    // call. It captures the pointer by value, so it does not depend on the fixture object.
    void PinClock(engine::DateTime now) {
        *clock = now;
        engine::DateTime::SetUtcClock([clock = clock] { return *clock; });
    }
    // Whole seconds, the unit the tests use for "valid_to". The integer division drops any part of
    // a second.
    std::int64_t NowUnix() const { return (*clock - engine::DateTime::UnixEpoch()).count() / engine::DateTime::TicksPerSecond; }

    // Modules made here share filesInUse and distributors, so two of them in one test receive the
    // same answers. Without an argument the processor is null.
    std::shared_ptr<bfn::liveops::CreativeModule> MakeModule(std::shared_ptr<bfn::liveops::ICreativeModelProcessor> processor = nullptr) {
        return std::make_shared<bfn::liveops::CreativeModule>(
            time, loggerFactory, filesInUse, distributors, fabric, downloader, processDelegate, std::move(processor),
            std::make_shared<bfn::liveops::CreativeInstantiatePrefabFactory>());
    }

    // A creative of the fixture bundle, as the server would send it.
    static engine::Json ModelJson(int id, const std::string& name, engine::Json layout, const std::string& url = "creative") {
        // The url argument is only the last part of the address. Putting "missing" in it makes
        // FixtureDownloader return no file.
        return engine::Json{{"id", id},
                            {"internal_name", name},
                            {"type", "offer"},
                            {"file", {{"asset_bundle", {{"url", "http://127.0.0.1/" + url}, {"manifest_url", "http://127.0.0.1/m"}}}}},
                            {"layout", std::move(layout)}};
    }

    void Distribute(const engine::Json& creatives) {
        bfn::liveops::LiveOpsCampaignsResponse response;
        engine::FromJson(engine::Json{{"creatives", creatives}}, response);
        for (const auto& distributor : *distributors) distributor->Distribute(response);
    }

    template <typename T>
    T Run(engine::Task<T> task) {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so only compiles
        // in a void function.
        EXPECT_TRUE(Finish(task));
        if constexpr (!std::is_void_v<T>) return task.Result();
    }

    // Members are initialised from top to bottom: triggers needs journal, and fabric needs
    // triggers, appLinks and positions. Moving fabric above them would copy pointers that are not
    // constructed yet. loggerFactory and dataDir() are used here as well, so the base has to
    // provide them before SetUp runs.
    std::shared_ptr<engine::DateTime> clock = std::make_shared<engine::DateTime>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<RecordingTriggers> triggers = std::make_shared<RecordingTriggers>(journal);
    std::shared_ptr<bfn::liveops::AppLinkInvoker> appLinks = std::make_shared<bfn::liveops::AppLinkInvoker>();
    // Positions of offer groups, kept in the test's own data folder.
    std::shared_ptr<bfn::liveops::SequentialOffersCurrentPositionsTrackerV2> positions =
        std::make_shared<bfn::liveops::SequentialOffersCurrentPositionsTrackerV2>(
            std::make_shared<bfn::liveops::FileDataCache<bfn::liveops::SequentialOffersCurrentPositionsDataV2>>(
                loggerFactory, dataDir() / "LiveOps" / "SequentialOffersCurrentPositionsDataV2.json"),
            *loggerFactory);
    std::shared_ptr<bfn::liveops::ILayoutInteractivityFabric> fabric =
        std::make_shared<bfn::liveops::LiveOpsLayoutInteractivityFabric>(triggers, loggerFactory, appLinks, positions);
    std::shared_ptr<FixtureDownloader> downloader = std::make_shared<FixtureDownloader>();
    std::shared_ptr<FakeDelegate> processDelegate = std::make_shared<FakeDelegate>();
    std::shared_ptr<ManualTime> time = std::make_shared<ManualTime>();
    std::shared_ptr<bfn::liveops::LiveOpsFilesInUseList> filesInUse = std::make_shared<bfn::liveops::LiveOpsFilesInUseList>();
    std::shared_ptr<bfn::liveops::ResponseDistributorList<bfn::liveops::LiveOpsCampaignsResponse>> distributors =
        std::make_shared<bfn::liveops::ResponseDistributorList<bfn::liveops::LiveOpsCampaignsResponse>>();
};

}  // namespace liveops_test
