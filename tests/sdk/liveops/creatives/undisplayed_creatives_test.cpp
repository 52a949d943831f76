/*
 * Checks the file that remembers creatives whose popup has not been displayed yet, from both of
 * its ends. The first test drives a CreativeModule that writes the file and reads the instance ids
 * back after each display or close. The second test writes the file by hand, starts LiveOps over
 * the loopback server and follows the entries until they arrive as creative_dismissed triggers.
 * Both work on the same path under the data folder, so the JSON layout written by hand has to
 * match what the module's cache reads.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json_text.h"
#include "sdk/core/http/engine_http_connection.h"
#include "sdk/liveops/core/live_ops.h"
#include "sdk/liveops/core/live_ops_proxy.h"
#include "sdk/liveops/creatives/undisplayed_creatives.h"
#include "tests/sdk/liveops/creatives/creatives_test_fixture.h"

namespace {

using engine::Json;
using engine::LogLevel;

class UndisplayedCreativesTest : public liveops_test::CreativesTest {
protected:
    std::filesystem::path RecordFile() { return dataDir() / "LiveOps" / "UndisplayedCreatives.json"; }
    // Each call makes a new cache object over the same path, so the test shares only the file with
    // the module and not an object in memory.
    std::shared_ptr<bfn::liveops::IDataCache<bfn::liveops::CreativesCache>> Record() {
        return std::make_shared<bfn::liveops::FileDataCache<bfn::liveops::CreativesCache>>(loggerFactory, RecordFile());
    }
    // The instance ids of the remembered creatives, in order.
    std::vector<std::string> Remembered() {
        std::vector<std::string> ids;
        // A null record gives an empty list, so an empty result alone does not tell an emptied
        // record from a missing one.
        if (const auto record = Record()->LoadData())
            for (const auto& model : record->CreativeModels) ids.push_back(model->InstanceId);
        return ids;
    }
    // The instance id is set apart from the creative id, so that two models with the same id can
    // still be told apart in the record.
    static Json Shown(int id, const std::string& instance) {
        Json model = ModelJson(id, "creative_popup", Json::array());
        model["instance_id"] = instance;
        return model;
    }
    std::shared_ptr<bfn::liveops::CreativeModule> Module() {
        return std::make_shared<bfn::liveops::CreativeModule>(time, loggerFactory, filesInUse, distributors, fabric, downloader,
                                                              processDelegate, nullptr,
                                                              std::make_shared<bfn::liveops::CreativeInstantiatePrefabFactory>(), Record());
    }
};

TEST_F(UndisplayedCreativesTest, ACreativeIsRememberedUntilItsPopupIsFirstShown) {
    const auto module = Module();
    Distribute(Json::array({Shown(5, "first"), Shown(5, "second"), Shown(6, "closed")}));
    ASSERT_TRUE(FramesUntil([&] { return module->Creatives().size() == 3; }));
    EXPECT_EQ(Remembered(), (std::vector<std::string>{"first", "second", "closed"}));

    // Two of one id: a display takes out the first of them only.
    ASSERT_NE(Run(module->Creatives()[1]->ShowPopupAsync()), nullptr);
    // The popup displayed belongs to "second", yet "first" is the entry that goes: entries are
    // matched by creative id, here 5, and not by instance id.
    EXPECT_EQ(Remembered(), (std::vector<std::string>{"second", "closed"}));
    // Closed unseen: still remembered for the next start.
    module->Creatives()[2]->Close();
    EXPECT_EQ(Remembered(), (std::vector<std::string>{"second", "closed"}));
    // A second display of a creative already shown changes nothing more.
    ASSERT_NE(Run(module->Creatives()[1]->ShowPopupAsync()), nullptr);
    // An entry with id 5 is still in the record, so a removal at each display would have taken
    // "second" out here. Only the first display of a creative counts.
    EXPECT_EQ(Remembered(), (std::vector<std::string>{"second", "closed"}));
}

TEST_F(UndisplayedCreativesTest, AfterTheNextInitTheRememberedAreReportedDismissedAndForgotten) {
    // An output stream does not create missing folders, so the parent has to exist before the file
    // is opened.
    std::filesystem::create_directories(RecordFile().parent_path());
    // The temporary stream closes at the end of this statement, so the record is complete on disk
    // before LiveOps is built. Id 3 comes twice to show that reports are made per entry, not per
    // distinct id.
    std::ofstream(RecordFile()) << Json{{"creatives", Json::array({Shown(3, "a"), Shown(4, "b"), Shown(3, "c")})}}.dump();
    server.Route("POST", "/api/v3/init", lexiburst::test::ScriptedResponse(200, "{}", "application/json"));
    server.Route("POST", "/api/v3/campaigns", lexiburst::test::ScriptedResponse(200, "{}", "application/json"));
    bfn::liveops::LiveOps liveOps("install-1", std::make_shared<bfn::liveops::HostLiveOpsProxy>(0, "lexiburst"), nullptr, nullptr,
                                  std::make_shared<bfn::EngineHttpConnection>(server.BaseUrl()), nullptr);
    const auto& locator = *liveOps.ServiceLocator();
    // As the host starts it: the tracker first, then the init.
    bfn::liveops::UndisplayedCreativesTracker tracker(locator.GetService<bfn::ILoggerFactory>(),
                                                      locator.GetService<bfn::liveops::ITriggersFacade>(),
                                                      locator.GetService<bfn::liveops::IDataCache<bfn::liveops::CreativesCache>>(),
                                                      liveOps.InitRequestHandler()->RequestToken());
    // Tracking is requested before Init has sent anything, so the tracker has to hold its reports
    // back until the init exchange is over. The request token passed to it comes from the same
    // handler that runs the init.
    tracker.TrackUndisplayedCreatives();
    auto init = liveOps.Init();
    ASSERT_TRUE(Finish(init));

    // Triggers may be spread over several campaign requests, so the ids are gathered across all
    // requests received so far, in order of arrival. The whole list is built again at each call,
    // which lets the frame loop below poll it.
    const auto dismissed = [&] {
        std::vector<int> ids;
        for (const auto& request : server.Requests()) {
            if (request.path != "/api/v3/campaigns") continue;
            const Json body = Json::parse(request.body);
            for (const auto& trigger : body["triggers"])
                if (trigger["key"] == "creative_dismissed") ids.push_back(trigger["arguments"]["id"].get<int>());
        }
        return ids;
    };
    ASSERT_TRUE(FramesUntil([&] { return dismissed().size() == 3; }));
    EXPECT_EQ(dismissed(), (std::vector<int>{3, 4, 3}));
    EXPECT_EQ(server.Requests().front().path, "/api/v3/init");
    // Reported once the init's answer is in, not before.
    const auto lines = log().Messages(LogLevel::Info);
    // A part that is not found gives lines.end(), which compares after each real line. A missing
    // init line therefore fails the order check, and a missing tracker line is caught by the exact
    // list that follows it.
    const auto at = [&](const std::string& part) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_LT(at("/api/v3/init\" 200"), at("Track undisplayed creative"));
    EXPECT_EQ(Lines(LogLevel::Info, "[BFNLiveOps][UndisplayedCreativesTracker] Track undisplayed creative"),
              (std::vector<std::string>{"[BFNLiveOps][UndisplayedCreativesTracker] Track undisplayed creative 3.",
                                        "[BFNLiveOps][UndisplayedCreativesTracker] Track undisplayed creative 4.",
                                        "[BFNLiveOps][UndisplayedCreativesTracker] Track undisplayed creative 3."}));
    EXPECT_TRUE(Remembered().empty());
    // The file is still there, so forgetting leaves an emptied record behind instead of deleting
    // it.
    EXPECT_TRUE(std::filesystem::exists(RecordFile()));
}

}  // namespace
