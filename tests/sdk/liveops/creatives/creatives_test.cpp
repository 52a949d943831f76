/*
 * Follows a creative from the campaign answer that names it to the popup on screen and its
 * release. A test distributes a response, steps frames until the module lists the creative, runs a
 * show, and then looks at the popup's scene objects, the log and a journal of what the host was
 * told. The downloader's files count loads and unloads, which shows when a template is fetched and
 * let go. Further parts cover pictures served over HTTP, offers and product ids read from a
 * layout, the timer's text and countdown, and the reaction to a press by element type.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/liveops/creatives/creative_distributors.h"
#include "sdk/liveops/creatives/creative_triggers.h"
#include "sdk/liveops/popup/picture_creative_model_processor.h"
#include "sdk/liveops/popup/popup_elements.h"
#include "tests/sdk/liveops/creatives/creatives_test_fixture.h"

namespace {

using bfn::liveops::Creative;
using bfn::liveops::LiveOpsPopupComponent;
using engine::Json;
using engine::LogLevel;
using liveops_test::CreativesTest;

Json TextEntry(const std::string& name, const std::string& text) {
    return Json{{"type", "text"}, {"internal_name", name}, {"value", {{"text", text}}}};
}
Json CloseEntry(const std::string& name = "close") { return Json{{"type", "creative_close"}, {"internal_name", name}}; }

// The path is relative to the popup's own object, with slashes between levels, as in
// "Group/Timer".
engine::SceneObject* Child(LiveOpsPopupComponent* popup, const std::string& path) { return popup->sceneObject()->Find(path); }
std::string LabelOf(LiveOpsPopupComponent* popup, const std::string& path) {
    engine::SceneObject* object = Child(popup, path);
    return object && object->GetComponent<engine::Text>() ? object->GetComponent<engine::Text>()->text : "<none>";
}

// Builds the module on top of the base fixture, with the distributor that reports received
// creatives already in the shared list.
class CreativeModuleTest : public CreativesTest {
protected:
    void SetUp() override {
        CreativesTest::SetUp();
        // Added before the module is made, so it stands ahead of anything put in the list later
        // and sees the same responses as the module.
        distributors->push_back(
            std::make_shared<bfn::liveops::CampaignCreativesReceivedTriggerDistributor>(triggers, *loggerFactory));
        module = MakeModule();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& creative : module->Creatives()) names.push_back(creative->Model()->InternalName);
        return names;
    }

    // Delivers one creative with id 5 and waits for it; nothing is shown until the test calls
    // ShowPopupAsync. The module must be empty beforehand, since the wait is for a size of exactly
    // 1. It checks with EXPECT because gtest's ASSERT macros only work in functions that return
    // void.
    std::shared_ptr<Creative> ShowOne(Json layout) {
        Distribute(Json::array({ModelJson(5, "creative_popup", std::move(layout))}));
        EXPECT_TRUE(FramesUntil([&] { return module->Creatives().size() == 1; }));
        return module->Creatives().front();
    }

    std::shared_ptr<bfn::liveops::CreativeModule> module;
};

TEST_F(CreativeModuleTest, ACampaignsAnswerIsReportedOnceAndItsCreativesArriveInOrder) {
    Distribute(Json::array({ModelJson(7, "a", Json::array()), ModelJson(7, "b", Json::array()), ModelJson(9, "c", Json::array())}));
    ASSERT_EQ(journal->triggers.size(), 1u);
    // One trigger covers the whole answer and carries an id for each model, repeats included: 7,
    // 7, 9 and not 7, 9.
    EXPECT_EQ(journal->triggers[0], (Json{{"key", "creative_received"}, {"arguments", {{"ids", {7, 7, 9}}}}}));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps] Creative models received(3)"));
    ASSERT_TRUE(FramesUntil([&] { return module->Creatives().size() == 3; }));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps][Creative] Creative received \"b\""));
    EXPECT_EQ(filesInUse->size(), 1u);
    EXPECT_TRUE(filesInUse->front()->IsFileUsed(*downloader->files[0]));
}

TEST_F(CreativeModuleTest, AFailedDownloadIsLoggedAndTheNextCreativeProceeds) {
    // The last argument makes the first download fail. "lost" stands ahead of "kept", so the test
    // also shows that a failure does not block the queue.
    Distribute(Json::array({ModelJson(1, "lost", Json::array(), "missing"), ModelJson(2, "kept", Json::array())}));
    ASSERT_TRUE(FramesUntil([&] { return module->Creatives().size() == 1; }));
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][Creative] Failed to download creative lost"));
    // The failed model must leave the queue as well, not stay there to be tried again.
    EXPECT_TRUE(module->CreativeProcessor()->CreativeModelsQueue().empty());
}

TEST_F(CreativeModuleTest, AnEmptyOrAbsentArrayHandsNothingOn) {
    // The array can be absent, null or empty, and the three must behave alike.
    for (const Json& answer : {Json::object(), Json{{"creatives", nullptr}}, Json{{"creatives", Json::array()}}}) {
        bfn::liveops::LiveOpsCampaignsResponse response;
        engine::FromJson(answer, response);
        for (const auto& distributor : *distributors) distributor->Distribute(response);
    }
    // A few frames give a download started by mistake the time to show up in the counter.
    StepFrames(3);
    EXPECT_TRUE(journal->triggers.empty());
    EXPECT_EQ(downloader->downloads, 0);
}

TEST_F(CreativeModuleTest, AnUnknownTypeReadsAsNoneAndTheCreativeIsStillProcessed) {
    Json model = ModelJson(3, "odd", Json::array());
    model["type"] = "nonsense";
    Distribute(Json::array({model}));
    ASSERT_TRUE(FramesUntil([&] { return module->Creatives().size() == 1; }));
    EXPECT_EQ(module->Creatives()[0]->CreativeType(), bfn::liveops::ManifestCreativeType::None);
}

TEST_F(CreativeModuleTest, InitAnswersReachTheCampaignsListOnlyWithCreatives) {
    struct Case {
        Json init;
        bool reaches;
        // Kept apart from reaches because the two can differ: an init answer with only lasting
        // creatives is passed on, but its empty creatives array gives the trigger nothing to
        // report.
        std::size_t triggersSent;
    } cases[] = {
        {Json{{"creatives", Json::array({ModelJson(4, "a", Json::array())})}}, true, 1},
        {Json::object(), false, 0},
        {Json{{"creatives", Json::array()}, {"lasting_creatives", Json::array({Json{{"id", 1}}})}}, true, 0},
    };
    for (const auto& c : cases) {
        int reached = 0;
        // Counts the calls and then forwards them to the real trigger distributor, so one pass
        // checks both whether the answer was passed on and what was reported.
        struct Counter final : bfn::liveops::IResponseDistributor<bfn::liveops::LiveOpsCampaignsResponse> {
            int* count;
            std::shared_ptr<bfn::liveops::IResponseDistributor<bfn::liveops::LiveOpsCampaignsResponse>> inner;
            void Distribute(const bfn::liveops::LiveOpsCampaignsResponse& r) override {
                ++*count;
                inner->Distribute(r);
            }
        };
        auto counter = std::make_shared<Counter>();
        counter->count = &reached;
        counter->inner = std::make_shared<bfn::liveops::CampaignCreativesReceivedTriggerDistributor>(triggers, *loggerFactory);
        // The journal is shared by the cases, so without this the first case's trigger would be
        // counted again in the next.
        journal->triggers.clear();
        auto init = std::make_shared<bfn::liveops::InitResponse>();
        engine::FromJson(c.init, *init);
        bfn::liveops::InitResponseCampaignsDistributor(counter).Distribute(
            bfn::liveops::InitResponseWithRequest(init, std::make_shared<bfn::liveops::LiveOpsRequest>()));
        EXPECT_EQ(reached, c.reaches ? 1 : 0) << c.init;
        EXPECT_EQ(journal->triggers.size(), c.triggersSent) << c.init;
    }
}

TEST_F(CreativeModuleTest, TheElementsAreBoundByNameAndTheMissingOnesLogged) {
    // Two entries share the name "title" and the first one wins. The timer entry has an empty
    // value, and "hidden" names a part that is inactive in the template. Group, picture and link
    // get no entry on purpose.
    const auto creative = ShowOne(Json::array({TextEntry("title", "Big sale"), TextEntry("title", "second wins nothing"),
                                               Json{{"type", "text_localised"}, {"internal_name", "subtitle"}, {"value", {{"text_key", "sale.sub"}}}},
                                               Json{{"type", "timer"}, {"internal_name", "timer"}, {"value", Json::object()}},
                                               TextEntry("hidden", "never"), CloseEntry()}));
    int displayed = 0;
    // Subscribed before the show, as Displayed is raised in the course of it.
    creative->Displayed.Add([&](Creative&) { ++displayed; });
    LiveOpsPopupComponent* popup = Run(creative->ShowPopupAsync());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(displayed, 1);
    EXPECT_TRUE(popup->sceneObject()->activeInHierarchy());
    EXPECT_EQ(popup->Type(), bfn::liveops::ManifestCreativeType::Offer);
    EXPECT_EQ(LabelOf(popup, "Title"), "Big sale");
    EXPECT_EQ(LabelOf(popup, "Subtitle"), "[sale.sub]");
    EXPECT_EQ(LabelOf(popup, "Group/Timer"), "");  // no "timer": the template's label stays
    // The inactive object's text and close part are left alone.
    EXPECT_FALSE(Child(popup, "Hidden")->GetComponent<bfn::liveops::RichTextPopupComponent>()->IsPopulated());
    // The template has two close parts, but the one on the inactive object is not collected.
    EXPECT_EQ(popup->CreativeCloseComponents().size(), 1u);
    // A part without an entry costs one error line each and does not stop the show, unlike an
    // entry of the wrong kind.
    for (const char* missing : {"group", "picture", "link"})
        EXPECT_TRUE(log().Contains(LogLevel::Error, std::string("[BFNLiveOps][Creative] Can't find layoutElement for component (") +
                                                         missing + ") in creative (creative_popup (Clone))."))
            << missing;
}

TEST_F(CreativeModuleTest, AWrongKindOrAFallbackEntryFailsTheShow) {
    // The part named "title" takes a text. The first entry offers it a timer, the second a
    // "button" without a value, and either one must make the show return null.
    for (const Json& entry : {Json{{"type", "timer"}, {"internal_name", "title"}, {"value", Json::object()}},
                              Json{{"type", "button"}, {"internal_name", "title"}}}) {
        // Otherwise the error logged in the first pass would satisfy the check in the second.
        log().Clear();
        const auto creative = ShowOne(Json::array({entry}));
        int displayed = 0;
        creative->Displayed.Add([&](Creative&) { ++displayed; });
        EXPECT_EQ(Run(creative->ShowPopupAsync()), nullptr);
        EXPECT_EQ(displayed, 0);
        EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][Creative] Failed to instantiate popup \"creative_popup\""));
        // It also empties the module again, which the next ShowOne call relies on.
        creative->Close();  // the half-bound instance goes with the close
    }
}

TEST_F(CreativeModuleTest, AnEmptyTemplateShowsWithNoLogAndAMissingTemplateShowsNothing) {
    Distribute(Json::array({ModelJson(1, "empty_popup", Json::array()), ModelJson(2, "no_such_popup", Json::array())}));
    ASSERT_TRUE(FramesUntil([&] { return module->Creatives().size() == 2; }));
    log().Clear();
    EXPECT_NE(Run(module->Creatives()[0]->ShowPopupAsync()), nullptr);
    // Checked before the second show, because that one is meant to log an error.
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(Run(module->Creatives()[1]->ShowPopupAsync()), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][Creative] Failed to instantiate popup \"no_such_popup\""));
}

TEST_F(CreativeModuleTest, APreloadThenAShowLoadsTheTemplateOnceAndAFailedPreloadFailsTheShow) {
    const auto creative = ShowOne(Json::array());
    Run(creative->PreLoadPopupAsync());
    EXPECT_NE(Run(creative->ShowPopupAsync()), nullptr);
    // The show uses the template the preload fetched; a second load would make this 2.
    EXPECT_EQ(downloader->files[0]->loads, 1);

    Distribute(Json::array({ModelJson(6, "creative_popup", Json::array())}));
    ASSERT_TRUE(FramesUntil([&] { return module->Creatives().size() == 2; }));
    // Set after the download and before the first load, so the file itself is there and only
    // reading the template from it fails.
    downloader->files[1]->failLoads = true;
    Run(module->Creatives()[1]->PreLoadPopupAsync());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][Creative] Failed to preload popup \"creative_popup\""));
    EXPECT_EQ(Run(module->Creatives()[1]->ShowPopupAsync()), nullptr);
    // The failed attempt counts as the one load. The show takes over the preload's failure and
    // does not try again.
    EXPECT_EQ(downloader->files[1]->loads, 1);
}

TEST_F(CreativeModuleTest, PressingCloseReportsItDestroysThePopupAndReleasesTheCreative) {
    const auto creative = ShowOne(Json::array({CloseEntry()}));
    int closed = 0;
    creative->Closed.Add([&](Creative&) { ++closed; });
    LiveOpsPopupComponent* popup = Run(creative->ShowPopupAsync());
    ASSERT_NE(popup, nullptr);
    // Keeps a handle that reads null once the object is destroyed, since the popup pointer can't
    // be used after the press.
    engine::Ref<engine::SceneObject> instance(popup->sceneObject());
    // Drops the "creative_received" entry from delivery, leaving only what the press causes.
    journal->triggers.clear();
    // The press runs its handlers on the spot: the report, the destruction and the release are
    // checked below without a frame in between.
    Child(popup, "close")->GetComponent<engine::Button>()->onClick.Raise();
    ASSERT_EQ(journal->triggers.size(), 1u);
    EXPECT_EQ(journal->triggers[0],
              (Json{{"key", "creative_action"}, {"arguments", {{"id", 5}, {"layout_internal_name", "close"}}}}));
    EXPECT_EQ(instance.Get(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(downloader->files[0]->unloads, 1);
    EXPECT_TRUE(module->Creatives().empty());
    // The creative no longer claims its file once it is closed. Before that, the same query gives
    // true for a delivered creative.
    EXPECT_FALSE(filesInUse->front()->IsFileUsed(*downloader->files[0]));
}

TEST_F(CreativeModuleTest, ACloseWithoutAShowStillReleasesAndAClosePartNoEntryBoundDoesNothing) {
    const auto creative = ShowOne(Json::array());
    int closed = 0;
    creative->Closed.Add([&](Creative&) { ++closed; });
    LiveOpsPopupComponent* popup = Run(creative->ShowPopupAsync());
    Child(popup, "close")->GetComponent<engine::Button>()->onClick.Raise();  // no "close" entry
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(journal->triggers.size(), 1u);  // only the received report


    // The first creative was never closed, so the module should now hold two and the new one is at
    // the back.
    Distribute(Json::array({ModelJson(8, "never_shown", Json::array())}));
    ASSERT_TRUE(FramesUntil([&] { return module->Creatives().size() == 2; }));
    const auto neverShown = module->Creatives().back();
    int neverShownClosed = 0;
    neverShown->Closed.Add([&](Creative&) { ++neverShownClosed; });
    neverShown->Close();
    // Closed is raised even though no popup was ever made, and the file is unloaded as after a
    // real show. Code that waits for Closed can therefore count on it in both cases.
    EXPECT_EQ(neverShownClosed, 1);
    EXPECT_EQ(module->Creatives().size(), 1u);
    EXPECT_EQ(downloader->files[1]->unloads, 1);
}

TEST_F(CreativeModuleTest, TwoShowsMakeTwoInstancesAndCloseDestroysBoth) {
    const auto creative = ShowOne(Json::array());
    engine::Ref<engine::SceneObject> first(Run(creative->ShowPopupAsync())->sceneObject());
    engine::Ref<engine::SceneObject> second(Run(creative->ShowPopupAsync())->sceneObject());
    // Without this check, the two null results below could come from a single instance seen twice.
    ASSERT_NE(first.Get(), second.Get());
    creative->Close();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
}

TEST_F(CreativeModuleTest, AnAppLinkReachesTheHostBeforeTheActionTrigger) {
    const auto creative =
        ShowOne(Json::array({Json{{"type", "app_link_button"}, {"internal_name", "link"}, {"value", {{"app_link", "https://example.org/x"}}}}}));
    LiveOpsPopupComponent* popup = Run(creative->ShowPopupAsync());
    // Clears what delivery wrote, so that the comparison covers the press alone.
    journal->entries.clear();
    Child(popup, "Link")->GetComponent<engine::Button>()->onClick.Raise();
    // Both kinds of event go into one list, which is what makes their order visible: the link
    // first, then the trigger.
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"app link https://example.org/x", "trigger creative_action"}));
}

TEST_F(CreativeModuleTest, GetLayoutGivesTheTemplatesManifestTree) {
    // The creative's layout is empty, so whatever GetLayout returns must come from the template
    // and not from the server's entries.
    const auto creative = ShowOne(Json::array());
    LiveOpsPopupComponent* popup = Run(creative->ShowPopupAsync());
    Json tree = Json::array();
    for (const auto& manifest : popup->GetLayout()) tree.push_back(manifest->ToJson());
    const auto element = [](const char* name, const char* type) {
        return Json{{"internal_name", name}, {"description", ""}, {"type", type}};
    };
    // A container holds its children under "components", so timer and picture appear inside the
    // group and not at the top level.
    Json group = Json{{"internal_name", "group"}, {"description", "the offer area"}, {"type", "container"},
                      {"components", Json::array({element("timer", "timer"), element("picture", "picture")})}};
    // Order matters in this comparison. The inactive parts, "hidden" and "hidden_close", are
    // listed too, although a show leaves them unbound.
    EXPECT_EQ(tree, Json::array({element("title", "text"), element("subtitle", "text_localised"), group,
                                 element("link", "app_link_button"), element("hidden", "text"),
                                 element("hidden_close", "creative_close"), element("close", "creative_close")}));

    bfn::liveops::PopupManifest manifest;
    manifest.Name = "creative_popup";
    manifest.Type = popup->Type();
    manifest.Layout = popup->GetLayout();
    const Json written = manifest.ToJson();
    EXPECT_EQ(written["type"], "offer");
    EXPECT_EQ(written["layout"], tree);
    // Bundles were never set on the manifest; the key is still written, with null as its value.
    EXPECT_TRUE(written["bundles"].is_null());
}

TEST(CreativeModelTest, OffersAndStoreProductIds) {
    // Builds an offer priced by a store product. The extra members are merged in at the top level,
    // which is how the second "shared" offer gets its sale.
    const auto offer = [](const char* id, Json extra = Json::object()) {
        Json value = Json{{"price_type", "store_product"}, {"price", {{"store_product_id", id}, {"value", 4.99}}}};
        value.update(extra);
        return value;
    };
    // Covers a group of three offers, two single offers with the same product id, one of them on
    // sale, and an offer priced in game currency with no product id at all.
    const Json layout = Json::array({
        Json{{"type", "offer_container_group"}, {"internal_name", "g"},
             {"value", {{"current_position", 1}, {"products", Json::array({offer("g1"), offer("g2"), offer("g3")})}}}},
        Json{{"type", "offer_container"}, {"internal_name", "a"}, {"value", offer("shared")}},
        Json{{"type", "offer_container"}, {"internal_name", "b"},
             {"value", offer("shared", Json{{"sale", {{"sale_type", "price_cut"}, {"price", {{"store_product_id", "cut"}, {"value", 1.99}}}}}})}},
        Json{{"type", "offer_container"}, {"internal_name", "c"}, {"value", {{"price_type", "in_game_currency"}, {"price", {{"value", 149.99}}}}}},
    });
    const auto model = bfn::liveops::CreativeModel::Read(Json{{"id", 1}, {"internal_name", "x"}, {"layout", layout}});
    ASSERT_TRUE(model->StoreProductIds);
    // An id used twice is listed once, and the sale's id follows the regular one. The group's g1
    // to g3 are not in this list, although GetOffers does return those offers.
    EXPECT_EQ(*model->StoreProductIds, (std::vector<std::string>{"shared", "cut"}));
    // Most collaborators are null here, so GetOffers has to work from the model alone.
    Creative creative(model, nullptr, nullptr, bfn::LoggerFactory::Default(), nullptr, nullptr, nullptr);
    const auto offers = creative.GetOffers();
    // Three from the group and one from each of the three containers, in layout order: indexes 0
    // to 2 are the group, 3 is "a", 4 is "b" and 5 is "c".
    ASSERT_EQ(offers.size(), 6u);
    EXPECT_EQ(offers[0]->Price->StoreProductId, "g1");
    EXPECT_EQ(offers[3]->Price->StoreProductId, "shared");
    // The fraction is cut and not rounded: 149.99 gives 149 in game currency, while the same value
    // read as dollars stays 149.99.
    EXPECT_EQ(offers[5]->Price->GameCurrency(), 149);
    EXPECT_EQ(offers[5]->Price->UsdCurrency.ToString(), "149.99");
    EXPECT_EQ(offers[4]->SaleType(), bfn::liveops::SaleType::PriceCut);
    EXPECT_EQ(offers[4]->CurrentPrice()->StoreProductId, "cut");
    // Without a layout the list is absent, which differs from a list that is present but empty.
    EXPECT_FALSE(bfn::liveops::CreativeModel::Read(Json{{"id", 1}})->StoreProductIds);
}

TEST(TimerFormatTest, TwoPartsAtMost) {
    using Ticks = engine::DateTime::Ticks;
    const auto seconds = [](std::int64_t s) { return Ticks(s * engine::DateTime::TicksPerSecond); };
    const bfn::liveops::DefaultTimerModificator suffixes;
    // The largest unit that isn't zero comes first, followed by the next one down even when it is
    // zero, and the rest is cut. So 2 days, 5 hours and 3 minutes give "2d 5h", 5 hours and 10
    // seconds give "5h 0m", and 86399 seconds, one short of a day, give "23h 59m". Below a minute
    // only seconds remain.
    const struct {
        std::int64_t remaining;
        const char* shown;
    } cases[] = {{2 * 86400 + 5 * 3600 + 3 * 60, "2d 5h"}, {5 * 3600 + 10, "5h 0m"}, {3 * 60, "3m 0s"}, {42, "42s"}, {0, "0s"},
                 {86400, "1d 0h"},                          {86399, "23h 59m"}};
    for (const auto& c : cases)
        EXPECT_EQ(bfn::liveops::TimerPopupElementComponent::FormatRemaining(seconds(c.remaining), suffixes), c.shown) << c.remaining;
}

TEST_F(CreativeModuleTest, TheTimerCountsDownAndEndsOnce) {
    // One second more than a day, so the label starts at "1d 0h" and a step of two seconds takes
    // it below the day, to 86399 seconds.
    const Json timer = Json{{"type", "timer"}, {"internal_name", "timer"}, {"value", {{"timer", NowUnix() + 86400 + 1}}}};
    const auto creative = ShowOne(Json::array({timer}));
    LiveOpsPopupComponent* popup = Run(creative->ShowPopupAsync());
    auto* element = Child(popup, "Group/Timer")->GetComponent<bfn::liveops::TimerPopupElementComponent>();
    int ended = 0;
    element->OnTimerEnd().Add([&] { ++ended; });
    EXPECT_EQ(LabelOf(popup, "Group/Timer"), "1d 0h");
    PinClock(*clock + engine::DateTime::Ticks(2 * engine::DateTime::TicksPerSecond));
    // Moving the clock changes nothing by itself; the label is refreshed when a frame is stepped.
    StepFrame();
    EXPECT_EQ(LabelOf(popup, "Group/Timer"), "23h 59m");
    // Ends the timer by hand with most of a day left, which raises the end event once.
    element->Expire();
    // Ten minutes would turn a running timer's label into "23h 49m". The unchanged text and the
    // single end event show that it has stopped.
    PinClock(*clock + engine::DateTime::Ticks(600 * engine::DateTime::TicksPerSecond));
    StepFrame();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(LabelOf(popup, "Group/Timer"), "23h 59m");  // frozen
}

TEST_F(CreativeModuleTest, AnEndInThePastShowsZeroAndEndsDuringPopulation) {
    // The end is raised while binding; a template's handler would hear it.
    const Json timer = Json{{"type", "timer"}, {"internal_name", "timer"}, {"value", {{"timer", NowUnix() - 5}}}};
    const auto creative = ShowOne(Json::array({timer}));
    LiveOpsPopupComponent* popup = Run(creative->ShowPopupAsync());
    auto* element = Child(popup, "Group/Timer")->GetComponent<bfn::liveops::TimerPopupElementComponent>();
    EXPECT_EQ(LabelOf(popup, "Group/Timer"), "0s");
    EXPECT_TRUE(element->IsExpired());
    int ended = 0;
    // Too late to hear the end, which was raised inside ShowPopupAsync. The count staying at 0
    // over two frames shows it is not raised a second time.
    element->OnTimerEnd().Add([&] { ++ended; });
    StepFrames(2);
    EXPECT_EQ(ended, 0);
}

}  // namespace

namespace {

// Runs the module with a real picture processor, so downloads go over HTTP to the fixture's server
// and results are kept in a cache directory on disk.
class CreativePicturesTest : public CreativesTest {
protected:
    void SetUp() override {
        CreativesTest::SetUp();
        // Needed to turn the served PNG bytes into a texture.
        engine::InstallSdlImageDecoder();
        server.Route("GET", "/img/picture.png",
                     lexiburst::test::ScriptedResponse(200, lexiburst::test::ReadFixture("pictures/picture.png"), "image/png"));
        processor = std::make_shared<bfn::liveops::PictureCreativeModelProcessor>(
            loggerFactory, std::make_shared<bfn::liveops::LiveOpsPictureLoader>(std::make_shared<bfn::liveops::PictureDownloader>(*loggerFactory)),
            std::make_shared<bfn::liveops::LiveOpsPictureCache>(
                engine::Storage::PersistentDataPath().string() + bfn::liveops::PictureCreativeModelProcessorInstaller::PicturesCacheDirectory,
                loggerFactory));
        // The processor is handed to the module, which runs it on a model before the creative is
        // listed; the tests find the textures in place by then.
        module = MakeModule(processor);
    }

    Json PictureEntry(const std::string& name, const std::string& path) const {
        return Json{{"type", "picture"}, {"internal_name", name}, {"value", {{"url", server.Url(path)}}}};
    }

    // Counts the requests that reached the server for a path. A picture served from the cache
    // leaves no trace here.
    std::size_t Downloads(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == path;
        return count;
    }

    std::shared_ptr<bfn::liveops::PictureCreativeModelProcessor> processor;
    std::shared_ptr<bfn::liveops::CreativeModule> module;
};

// Returns null both when the entry isn't a picture and when its texture isn't loaded. The model
// must have a layout that reaches the index, as neither is checked.
std::shared_ptr<engine::Texture2D> TextureOf(const bfn::liveops::CreativeModel& model, std::size_t index) {
    const auto* entry = dynamic_cast<const bfn::liveops::ElementLayout<bfn::liveops::PictureLayoutValue>*>((*model.Layout)[index].get());
    return entry ? entry->Value()->PictureTexture : nullptr;
}

TEST_F(CreativePicturesTest, OneUrlIsDownloadedOnceAndThePictureShows) {
    // Two entries point at one URL. The template has no part named "spare", yet that entry gets
    // its texture as well, because pictures are loaded per layout entry and not per popup part.
    Distribute(Json::array({ModelJson(1, "creative_popup",
                                      Json::array({PictureEntry("picture", "/img/picture.png"), PictureEntry("spare", "/img/picture.png")}))}));
    ASSERT_TRUE(FramesUntil([&] { return module->Creatives().size() == 1; }));
    const auto creative = module->Creatives()[0];
    EXPECT_EQ(Downloads("/img/picture.png"), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps][Pictures] Picture data not found in cache " +
                                                   server.Url("/img/picture.png") + " and will be downloaded."));
    ASSERT_NE(TextureOf(*creative->Model(), 0), nullptr);
    ASSERT_NE(TextureOf(*creative->Model(), 1), nullptr);

    LiveOpsPopupComponent* popup = Run(creative->ShowPopupAsync());
    ASSERT_NE(popup, nullptr);
    const auto* image = Child(popup, "Group/Picture")->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite, nullptr);
    // The sprite shares the model's texture and makes no copy, and its rectangle spans the full
    // width.
    EXPECT_EQ(image->sprite->texture, TextureOf(*creative->Model(), 0));
    EXPECT_EQ(image->sprite->rect.width, static_cast<float>(TextureOf(*creative->Model(), 0)->width));

    // Release lets the pictures go; the same creative again reads them from the cache.
    std::weak_ptr<engine::Texture2D> picture = TextureOf(*creative->Model(), 0);
    // The test holds the texture through a weak pointer only, so it can tell whether closing drops
    // the last owner.
    creative->Close();
    StepFrame();
    EXPECT_EQ(TextureOf(*creative->Model(), 0), nullptr);
    EXPECT_TRUE(picture.expired());
    // Processes the same model again after its textures were dropped. They come back while the
    // request count stays at 1, so the data must have come from the cache.
    Run(processor->ProcessCreativeModelAsync(creative->Model()));
    EXPECT_NE(TextureOf(*creative->Model(), 0), nullptr);
    EXPECT_EQ(Downloads("/img/picture.png"), 1u);
}

TEST_F(CreativePicturesTest, APictureThatFailedToDownloadFailsTheShow) {
    Distribute(Json::array({ModelJson(1, "creative_popup", Json::array({PictureEntry("picture", "/img/gone.png")}))}));
    // A failed picture does not hold the creative back: it is still listed, and the failure only
    // counts once a popup needs the picture.
    ASSERT_TRUE(FramesUntil([&] { return module->Creatives().size() == 1; }));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][Pictures] Picture data download failed: " + server.Url("/img/gone.png")));
    EXPECT_EQ(Run(module->Creatives()[0]->ShowPopupAsync()), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][Creative] Failed to instantiate popup \"creative_popup\""));
}

}  // namespace

namespace {

TEST_F(CreativesTest, TheInteractivityReactsByElementType) {
    // Two links share the name "shop", to show which of them a press opens.
    const auto model = bfn::liveops::CreativeModel::Read(Json{
        {"id", 12},
        {"layout", Json::array({Json{{"type", "app_link_button"}, {"internal_name", "shop"}, {"value", {{"app_link", "https://a.example/1"}}}},
                                Json{{"type", "app_link_button"}, {"internal_name", "shop"}, {"value", {{"app_link", "https://a.example/2"}}}},
                                Json{{"type", "timer"}, {"internal_name", "t"}, {"value", Json::object()}}})}});
    const auto interactivity = fabric->CreateLayoutInteractivity(model);
    using Type = bfn::liveops::ElementTypeManifest;
    // Pairs an element's name and type with what the host should be told, in order. An empty list
    // means that an interaction with that type is ignored, as for the timer and the icon button.
    const struct {
        const char* name;
        Type type;
        std::vector<std::string> told;
    } cases[] = {
        {"shop", Type::AppLinkButton, {"app link https://a.example/2", "trigger creative_action"}},  // the later entry of a name wins
        {"offer", Type::OfferContainer, {"trigger creative_action"}},
        {"x", Type::CreativeClose, {"trigger creative_action"}},
        {"t", Type::Timer, {}},
        {"icon", Type::CreativeIconButton, {}},
        {"missing", Type::AppLinkButton, {"trigger creative_action"}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, since the journal is compared as a whole.
        journal->entries.clear();
        interactivity->Interact(c.name, c.type);
        EXPECT_EQ(journal->entries, c.told) << c.name;
    }
    // Left by the "missing" case: no entry has that name, so no link is opened and an error is
    // logged, but the action trigger is still sent.
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "[BFNLiveOps][AppLink] Error searching app_link into creative for the ap_link button missing"));
    // Index 2 is the timer entry, whose value is an empty object. Its time stamp then reads as a
    // default DateTime instead of failing.
    const auto* timer = dynamic_cast<const bfn::liveops::ElementLayout<bfn::liveops::TimerLayoutValue>*>((*model->Layout)[2].get());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Value()->TimeStamp(), engine::DateTime());
}

}  // namespace
