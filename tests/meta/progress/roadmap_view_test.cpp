/*
 * Tests what the player sees of the roadmap: the progress bar in its lobby, game and unlocked
 * variants, the icon display of a mechanic, and the popup that announces an unlock. The fixtures
 * build their scenes in code and put ranges and completed counts straight into the save, so no
 * level data is needed. A bar picks its range from that state. The popup shows the pending unlock,
 * which is cleared as it opens, and on a tap flies a copy of the icon to the play button if one is
 * registered.
 */
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/flow/flow_ctrl.h"
#include "foundation/hud/hud_element_registry.h"
#include "foundation/start_up/chapter_state.h"
#include "foundation/ui/test_ui_panel_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/widgets/fill_progress_bar_ctrl.h"
#include "mechanics/config/mechanics_constants.h"
#include "mechanics/visuals/mechanics_visual_data.h"
#include "meta/progress/roadmap_ctrl.h"
#include "meta/progress/roadmap_events.h"
#include "meta/progress/roadmap_item_unlock_main_menu_flow_item_ctrl.h"
#include "meta/progress/roadmap_progression_service.h"
#include "meta/progress/roadmap_target_display_ctrl.h"
#include "meta/progress/roadmap_unlock_ui_panel.h"
#include "meta/progress/roadmap_unlocked_popup_panel_data.h"
#include "meta/progress/show_roadmap_unlocked_popup_cmd.h"
#include "presentation/text/play_particle_system_with_text_mesh.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "presentation/tweens/tween_records.h"
#include "presentation/visual_data/visual_database_data_model.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using M = MechanicType;

// The bar's total is max minus min, so a range {2, 4} is shown as so many of 2.
RoadmapMechanicLevelRange Range(int min, int max, M previous, M next) {
    RoadmapMechanicLevelRange range;
    range.range = {min, max};
    range.previousMechanicType = previous;
    range.nextMechanicType = next;
    return range;
}

// Naming a prefab turns usePrefabForIcon on, and a display then spawns that template in place of
// showing a sprite. Without a prefab the sprite called icon is used.
std::shared_ptr<MechanicsVisualData> Record(const std::string& id, const std::string& icon, const std::string& title,
                                            const std::string& prefab = "") {
    auto record = std::make_shared<MechanicsVisualData>();
    record->visualID = id;
    record->mechanicGoalIcon = icon;
    record->mechanicUnlockedIcon = icon;
    record->unlockTitle = title;
    record->usePrefabForIcon = !prefab.empty();
    record->prefabForIcon = prefab;
    return record;
}

// The ranges {0–2 None→Ice}, {2–4 Ice→Box}, {4–6 Box→Apple}; records for Ice
// and Apple on the board atlas and for Box as an icon template.
class RoadmapViewTest : public test::EngineTest {
protected:
    // Sets up what the views look up for themselves: the save writer, the visual database, the
    // config and the ranges. As this happens in the constructor, it is ready before a derived
    // fixture's constructor body runs.
    RoadmapViewTest() {
        engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();
        database = std::make_shared<VisualDatabaseDataModel>();
        database->visualDatabaseID = std::string(MechanicsConstants::MechanicsVisualDatabaseKey);
        // Ice has to stay first: the test of a missing record erases the front entry to remove it.
        database->visualDataModels = {Record("ice", "ice_3", "Ice"), Record("apple", "apple", "Apple"),
                                      Record("box", "box", "Box", "BoxIcon")};
        engine::SceneObject::Create("VisualDatabases")
            ->AddComponent<VisualDatabaseScriptableObjectManager>()
            ->visualDatabase = {database};
        config = std::make_shared<RoadmapConfigDataModel>();
        config->enabled = true;
        config->enabledInLobby = true;
        config->enabledInGameComplete = true;
        config->mechanicsUnlockable = std::vector<M>{M::Ice, M::Box, M::Apple};
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->roadmapConfig = config;
        GameSettingsConfigState::SetConfig(settings);
        // Written straight into the save and not built from levels, so the numbers expected below
        // follow from this list alone.
        RoadmapProgressionService::ProgressionData()->mechanicLevelRanges =
            std::vector<RoadmapMechanicLevelRange>{Range(0, 2, M::None, M::Ice), Range(2, 4, M::Ice, M::Box),
                                                   Range(4, 6, M::Box, M::Apple)};
    }

    // This count drives the lobby and unlocked bars; the game bar goes by
    // LevelState::ActiveLevelIndex.
    static void SetCompleted(int levels) { ChapterProgressionService::ProgressionData()->totalLevelProgress = levels; }

    // The key has to equal the prefab name in the Box record, since that name is what selects the
    // template.
    static std::map<std::string, engine::Prefab> Templates() {
        return {{"BoxIcon", engine::Prefab{"BoxIcon", [](engine::SceneObject& o) {
                                                o.AddComponent<engine::RectTransform>();
                                            }}}};
    }

    // The image and the parent for spawned icons are the same object, so a spawned template
    // becomes a direct child of the display and childCount can show it.
    static RoadmapTargetDisplayCtrl* MakeDisplay(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* object = engine::CreateUIObject(name, parent);
        auto* display = object->AddComponent<RoadmapTargetDisplayCtrl>();
        display->targetImage = object->AddComponent<engine::Image>();
        display->targetParent = object;
        display->iconTemplates = Templates();
        return display;
    }

    // A bar as a scene builds it: filled in under an inactive object, then
    // switched on.
    template <typename Bar>
    Bar* MakeBar() {
        engine::SceneObject* root = engine::CreateUIObject("Roadmap");
        root->SetActive(false);
        auto* bar = root->AddComponent<Bar>();
        // The visuals are a child and not the root itself, so a bar can hide them while its own
        // object stays active.
        engine::SceneObject* shown = engine::CreateUIObject("Visuals", root);
        bar->visuals = shown;
        bar->previousTargetDisplay = MakeDisplay("Previous", shown);
        bar->nextTargetDisplayCtrl = MakeDisplay("Next", shown);
        engine::SceneObject* fill = engine::CreateUIObject("Fill", shown);
        fill->AddComponent<engine::Image>();
        auto* progress = shown->AddComponent<FillProgressBarCtrl>();
        progress->barTargetObject = fill;
        progress->progressText = engine::CreateUIObject("Text", shown)->AddComponent<engine::Text>();
        bar->progressBarCtrl = progress;
        // Comes last because the bar acts as soon as it is switched on: without a usable range it
        // has hidden its visuals before the first frame.
        root->SetActive(true);
        return bar;
    }

    static engine::Image* ImageOf(const engine::Ref<RoadmapTargetDisplayCtrl>& display) {
        return display.Get()->targetImage.Get();
    }
    // Gives an empty string when there is no image or no sprite, so comparing with "" means that
    // no icon shows.
    static std::string SpriteOf(const engine::Ref<RoadmapTargetDisplayCtrl>& display) {
        engine::Image* image = ImageOf(display);
        return image && image->sprite ? image->sprite->name : std::string();
    }
    static std::string TextOf(RoadmapCtrl& bar) { return bar.progressBarCtrl.Get()->progressText.Get()->text; }

    // Errors of the roadmap's own; the harness decodes no images, which the
    // atlas reports.
    std::size_t OwnErrors() {
        std::size_t count = 0;
        // rfind from position 0 can match only at the start, so this is a prefix test.
        for (const std::string& message : log().Messages(LogLevel::Error))
            if (message.rfind("[Texture]", 0) != 0) ++count;
        return count;
    }

    // Reads the save as raw text, in which tests search for a flag. A file that does not exist yet
    // gives an empty string, and the search then finds nothing.
    std::string SavedRoadmap() {
        std::ifstream file(dataDir() / "roadmap-progression" / "roadmap-progression.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::shared_ptr<VisualDatabaseDataModel> database;
    std::shared_ptr<RoadmapConfigDataModel> config;
};

TEST_F(RoadmapViewTest, EachViewCountsItsOwnLevelIntoTheRange) {
    SetCompleted(1);
    auto* unlocked = MakeBar<RoadmapUnlockedCtrl>();
    // A frame passes so that the unlocked bar takes its range at 1 completed, before the count
    // moves on to 3.
    StepFrame();
    SetCompleted(3);
    auto* lobby = MakeBar<RoadmapLobbyCtrl>();
    LevelState::ActiveLevelIndex = 2;
    auto* game = MakeBar<RoadmapGameCtrl>();
    StepFrame();

    // Lobby at 3 completed: 1 of 2 between Ice and Box.
    EXPECT_TRUE(lobby->visuals.Get()->activeSelf());
    EXPECT_EQ(TextOf(*lobby), "1/2");
    EXPECT_EQ(SpriteOf(lobby->previousTargetDisplay), "ice_3");
    // Box has a template icon, so one is spawned and the sprite image is switched off.
    EXPECT_TRUE(lobby->nextTargetDisplayCtrl.Get()->currentlySpawnedDisplay.Get());
    EXPECT_FALSE(ImageOf(lobby->nextTargetDisplayCtrl)->enabled());
    // The game view of index 2 counts level 3, one less into the range.
    EXPECT_EQ(game->ShownRange(), Range(2, 4, M::Ice, M::Box));
    // Level 3 selects {2, 4} but is not counted as done, so the bar shows 3 - 1 - 2 = 0 steps.
    EXPECT_EQ(TextOf(*game), "0/2");
    // The unlocked view at 1 completed counts level 2, still in the first range.
    EXPECT_EQ(unlocked->ShownRange(), Range(0, 2, M::None, M::Ice));
    // By the same count level 2 gives 2 - 1 - 0 = 1.
    EXPECT_EQ(TextOf(*unlocked), "1/2");
}

TEST_F(RoadmapViewTest, TheBarHidesWithoutAConfigOrARangeForItsView) {
    struct Case {
        const char* label;
        std::function<void(RoadmapConfigDataModel&)> change;
        bool configMissing;
        int completed;
    };
    // A null change leaves the copied config as the fixture made it. 7 completed lies past 6, the
    // end of the last range.
    const Case cases[] = {
        {"config missing", nullptr, true, 3},
        {"config disabled", [](RoadmapConfigDataModel& c) { c.enabled = false; }, false, 3},
        {"lobby flag off", [](RoadmapConfigDataModel& c) { c.enabledInLobby = false; }, false, 3},
        {"beyond the last range", nullptr, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case changes its own copy, so a flag switched off in one does not carry over to the
        // next.
        auto copy = std::make_shared<RoadmapConfigDataModel>(*config);
        if (c.change) c.change(*copy);
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->roadmapConfig = c.configMissing ? nullptr : copy;
        GameSettingsConfigState::SetConfig(settings);
        SetCompleted(c.completed);
        auto* bar = MakeBar<RoadmapLobbyCtrl>();
        // Hidden from the start, before any refresh.
        EXPECT_FALSE(bar->visuals.Get()->activeSelf());
        StepFrame();
        EXPECT_FALSE(bar->visuals.Get()->activeSelf());
        EXPECT_FALSE(bar->ShownRange());
    }
}

TEST_F(RoadmapViewTest, AFirstRangeFromNoneShowsNoIconBehindAndANewCollectionRefreshes) {
    SetCompleted(1);
    auto* bar = MakeBar<RoadmapLobbyCtrl>();
    StepFrame();
    // 1 completed falls in {0, 2}, which gives 1 - 0 of 2 - 0. The previous mechanic is None, so
    // no sprite is set for it.
    EXPECT_EQ(TextOf(*bar), "1/2");
    EXPECT_EQ(SpriteOf(bar->previousTargetDisplay), "");
    EXPECT_EQ(SpriteOf(bar->nextTargetDisplayCtrl), "ice_3");

    SetCompleted(5);
    // Handing over a collection, even a null one, refreshes the bar at once with no frame in
    // between. 5 completed falls in {4, 6}, so it shows 5 - 4 = 1 of 2.
    ChapterState::SetChapterCollection(nullptr);
    EXPECT_EQ(bar->ShownRange(), Range(4, 6, M::Box, M::Apple));
    EXPECT_EQ(TextOf(*bar), "1/2");
    EXPECT_EQ(SpriteOf(bar->nextTargetDisplayCtrl), "apple");

    // Switched off it no longer listens.
    bar->SetEnabled(false);
    // 1 completed would select {0, 2} again; the old range staying shows that the disabled bar
    // ignored the event.
    SetCompleted(1);
    ChapterState::SetChapterCollection(nullptr);
    EXPECT_EQ(bar->ShownRange(), Range(4, 6, M::Box, M::Apple));
}

TEST_F(RoadmapViewTest, TheBarStepsForwardWithATween) {
    SetCompleted(3);
    auto* bar = MakeBar<RoadmapLobbyCtrl>();
    StepFrame();
    EXPECT_EQ(TextOf(*bar), "1/2");
    // With a duration set the step takes time: the tween runs right after the call, and the text
    // is read only after 60 frames.
    bar->progressBarCtrl.Get()->SetTweenDuration(0.5f);
    bar->AddProgress(1.0f);
    EXPECT_TRUE(bar->progressBarCtrl.Get()->Tweening());
    StepFrames(60);
    EXPECT_EQ(TextOf(*bar), "2/2");
    bar->DisableRoadmapObjs();
    EXPECT_FALSE(bar->visuals.Get()->activeSelf());
}

TEST_F(RoadmapViewTest, AMechanicWithoutARecordIsLoggedAndKeepsItsIcon) {
    auto* display = MakeDisplay("Target", nullptr);
    display->SetMechanicTargetType(M::Ice);
    // Erases the Ice record, the first in the list, so the second set finds no data. The display
    // has to report that and keep the sprite it got from the first set.
    database->visualDataModels.erase(database->visualDataModels.begin());
    display->SetMechanicTargetType(M::Ice);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Cannot find data for mechanic: Ice"));
    EXPECT_EQ(display->targetImage.Get()->sprite->name, "ice_3");
    display->SetMechanicTargetType(M::None);
    // None is an accepted target and not a missing record, so the count stays at the one error
    // from Ice.
    EXPECT_EQ(OwnErrors(), 1u) << ::testing::PrintToString(log().Messages(LogLevel::Error));
}

TEST_F(RoadmapViewTest, AnIconTemplateIsSpawnedOnceAndClearedOnTheNextSet) {
    auto* display = MakeDisplay("Target", nullptr);
    display->SetMechanicTargetType(M::Box);
    // This Ref reads as null once its object is gone, so it can show below that the old icon was
    // destroyed and not merely forgotten.
    engine::Ref<engine::SceneObject> first = display->currentlySpawnedDisplay;
    ASSERT_TRUE(first.Get());
    EXPECT_EQ(display->sceneObject()->childCount(), 1);
    EXPECT_FALSE(display->targetImage.Get()->enabled());
    // A sprite mechanic has to undo both halves of the template case: the spawned object goes and
    // the image is enabled again. No frame is stepped, so both happen within the call.
    display->SetMechanicTargetType(M::Apple);
    EXPECT_FALSE(first.Get());
    EXPECT_FALSE(display->currentlySpawnedDisplay.Get());
    EXPECT_TRUE(display->targetImage.Get()->enabled());
    EXPECT_EQ(display->targetImage.Get()->sprite->name, "apple");
}

// The unlock popup with every field, under a manager, over a base panel.
class RoadmapUnlockTest : public RoadmapViewTest {
protected:
    // Wires the popup by hand, opens the base panel and then puts an Ice unlock into the save. The
    // base class constructor has already run, so database, config and ranges are in place.
    RoadmapUnlockTest() {
        canvas = test::MakeRootCanvas();
        engine::SceneObject* root = canvas->sceneObject();
        base = test::AddPanel<TestUIPanelCtrl>("Base", root);
        panel = test::AddPanel<RoadmapUnlockUIPanel>("RoadmapUnlock", root);
        engine::SceneObject* object = panel->sceneObject();
        panel->unlockedNameText = engine::CreateUIObject("Name", object)->AddComponent<engine::Text>();
        engine::SceneObject* sparkleObject = engine::CreateUIObject("Sparkles", object);
        sparkles = sparkleObject->AddComponent<engine::ParticleSystem>();
        auto* sparkleCtrl = sparkleObject->AddComponent<PlayParticleSystemWithTextMesh>();
        // The sparkles take their shape from the title's mesh, which is why the name text is
        // created first.
        sparkleCtrl->sourceForMeshData = panel->unlockedNameText;
        sparkleCtrl->shapesForMeshEmission = {ParticleBurstData{sparkles, 3, false}};
        panel->unlockedNameTextSparkles = sparkleCtrl;
        engine::SceneObject* iconParent = engine::CreateUIObject("IconParent", object);
        panel->unlockedIconParent = iconParent;
        panel->unlockedIcon = engine::CreateUIObject("Icon", iconParent)->AddComponent<engine::Image>();
        panel->iconTemplates = Templates();
        panel->tapToContinueButton = test::AddButton("TapToContinue", object);
        engine::SceneObject* flyParent = engine::CreateUIObject("FlyParent", object);
        // The flying copy goes under this object, and the tests count its children to see whether
        // one is in flight or left behind.
        panel->flyCopyParent = flyParent;
        auto* fly = flyParent->AddComponent<FlyItemToHudCtrl>();
        auto arc = std::make_shared<ArcPathTweenData>();
        // Half a second of flight leaves time for a second tap before the icon lands.
        arc->duration = 0.5f;
        fly->pathData = arc;
        panel->flyUnlockCtrl = fly;
        panel->previousTargetDisplay = MakeDisplay("Previous", object);
        panel->unlockedTargetDisplayCtrl = MakeDisplay("Unlocked", object);
        panel->previousRoadmapText = engine::CreateUIObject("RoadmapText", object)->AddComponent<engine::Text>();
        manager = test::MakeManager();
        // Gives the popup a panel to lie over, which becomes the active one again when the popup
        // closes.
        manager->PushPanel(base);
        StepFrame();

        // Two completed levels match the end of {0, 2}, where Ice unlocks. The pending fields are
        // set directly, in place of a run of CheckRoadmapTargetReachedCmd.
        SetCompleted(2);
        const auto& progression = RoadmapProgressionService::ProgressionData();
        progression->pendingUnlock = true;
        progression->pendingUnlockMechanic = M::Ice;
        progression->pendingUnlockPrevious = Range(0, 2, M::None, M::Ice);
    }

    bool PendingOnDisk() { return SavedRoadmap().find("\"pendingUnlock\":true") != std::string::npos; }

    engine::Canvas* canvas = nullptr;
    TestUIPanelCtrl* base = nullptr;
    RoadmapUnlockUIPanel* panel = nullptr;
    engine::ParticleSystem* sparkles = nullptr;
    UIManager* manager = nullptr;
};

TEST_F(RoadmapUnlockTest, ThePopupAnnouncesThePendingUnlockAndSavesItAsShown) {
    std::shared_ptr<RoadmapUnlockedPopupPanelData> seen;
    ShowRoadmapUnlockedPopupCmd::Execute();
    StepFrame();
    ASSERT_EQ(manager->ActivePanel(), panel);
    seen = panel->PanelDataAs<RoadmapUnlockedPopupPanelData>();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->mechanic, M::Ice);
    EXPECT_EQ(seen->previous, Range(0, 2, M::None, M::Ice));
    EXPECT_EQ(seen->next, Range(0, 2, M::None, M::Ice));  // level 2 belongs to the earlier range
    // The record's title is "Ice"; the popup shows it in capitals.
    EXPECT_EQ(panel->unlockedNameText.Get()->text, "ICE");
    // The range has just been finished, so the text stands at its full count.
    EXPECT_EQ(panel->previousRoadmapText.Get()->text, "2/2");
    EXPECT_EQ(panel->unlockedIcon.Get()->sprite->name, "ice_3");
    EXPECT_EQ(panel->unlockedTargetDisplayCtrl.Get()->targetImage.Get()->sprite->name, "ice_3");
    // Showing clears the flag, and the single frame above was enough to write that to disk, so a
    // restart would not announce Ice again.
    EXPECT_FALSE(RoadmapProgressionService::PendingUnlock());
    EXPECT_NE(SavedRoadmap().find("\"pendingUnlock\":false"), std::string::npos);
}

TEST_F(RoadmapUnlockTest, WithoutThePopupOrWhileItShowsTheUnlockStaysPending) {
    ShowRoadmapUnlockedPopupCmd::Execute();
    // The first show has cleared the flag. It is set again by hand to see whether a second call,
    // made while the popup is open, would use it up.
    RoadmapProgressionService::ProgressionData()->pendingUnlock = true;
    ShowRoadmapUnlockedPopupCmd::Execute();  // already showing
    EXPECT_TRUE(RoadmapProgressionService::PendingUnlock());

    // With no popup left to show it, the unlock has to wait in the save and not be spent unseen.
    engine::Destroy(panel->sceneObject());
    StepFrame();
    ShowRoadmapUnlockedPopupCmd::Execute();  // no popup any more
    EXPECT_TRUE(RoadmapProgressionService::PendingUnlock());
}

TEST_F(RoadmapUnlockTest, TheTitleSparklesTwoFramesAfterConfigureAndAgainAfterTheShow) {
    ShowRoadmapUnlockedPopupCmd::Execute();
    // Configure starts one wait; at once nothing plays.
    EXPECT_FALSE(sparkles->isPlaying());
    StepFrame();
    // Stopped and cleared, so that isPlaying can afterwards only mean a new start.
    sparkles->Stop(true, engine::ParticleSystem::StopBehaviour::StopEmittingAndClear);
    StepFrames(2);
    EXPECT_TRUE(sparkles->isPlaying());
    sparkles->Stop(true, engine::ParticleSystem::StopBehaviour::StopEmittingAndClear);
    // The show's completion starts it again, two frames on.
    panel->ShowComplete({});
    // One frame on is too early; with the two that follow, the wait is over.
    StepFrame();
    EXPECT_FALSE(sparkles->isPlaying());
    StepFrames(2);
    EXPECT_TRUE(sparkles->isPlaying());
    // Atlas reports about undecoded images are left out of this count, so an error here would come
    // from the views.
    EXPECT_EQ(OwnErrors(), 0u) << ::testing::PrintToString(log().Messages(LogLevel::Error));
}

TEST_F(RoadmapUnlockTest, ASparkleForADestroyedPanelIsLogged) {
    ShowRoadmapUnlockedPopupCmd::Execute();
    // Destroyed while the wait is still running, so its callback finds the title text gone and has
    // to log that. Three frames outlast the two-frame wait.
    engine::Destroy(panel->sceneObject());
    StepFrames(3);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "DELAYED SPARKLE IN ROADMAP TEXT NULLY - this: True, text: null"));
}

TEST_F(RoadmapUnlockTest, TheFlowItemShowsThePopupAndGoesOnWhenItCloses) {
    auto* item = engine::SceneObject::Create("Flow")->AddComponent<RoadmapItemUnlockMainMenuFlowItemCtrl>();
    EXPECT_EQ(item->FlowId(), "LevelCompleteRoadmap");
    EXPECT_TRUE(item->FlowItemPending());
    // Declared before the subscription, so it outlives the lambda that holds a reference to it.
    int popped = 0;
    engine::Subscription counting = RoadmapEvents::RoadmapUnlockedPanelPopped.Add([&popped] { ++popped; });
    item->StartFlowItem();
    // Starting shows the popup and so clears the pending flag; while the popup is open the item is
    // neither complete nor pending.
    EXPECT_FALSE(item->Complete());
    EXPECT_FALSE(item->FlowItemPending());
    StepFrames(30);
    ASSERT_EQ(manager->ActivePanel(), panel);
    // No Play button is registered: the popup closes at once on the tap.
    test::Click(panel->tapToContinueButton.Get());
    // Completion follows from the popup being popped, not from the tap itself, so up to 120 frames
    // are allowed for it.
    EXPECT_TRUE(StepUntil([&] { return item->Complete(); }, 120));
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(manager->ActivePanel(), base);
    // Without a target there is no flight, and nothing remains under the fly parent.
    EXPECT_EQ(panel->flyCopyParent.Get()->childCount(), 0);
}

TEST_F(RoadmapUnlockTest, TheIconFliesToThePlayButtonAndLeavesNothingBehind) {
    engine::SceneObject* play = engine::CreateUIObject("LobbyLevelPlayButton", canvas->sceneObject());
    play->transform().SetPosition({300.0f, -600.0f, 0.0f});
    // The popup finds its target in the registry by this name. Registering it makes the icon fly,
    // where the test above saw the popup close at once.
    ASSERT_TRUE(HudElementRegistry::Register("LobbyLevelPlayButton", &play->transform()));
    auto* flow = engine::SceneObject::Create("MainMenuFlow")->AddComponent<FlowCtrl>();
    auto* item = flow->sceneObject()->AddComponent<RoadmapItemUnlockMainMenuFlowItemCtrl>();
    // The flow runs the item by itself, so StartFlowItem is not called here; the popup opens
    // because the unlock is pending.
    flow->flows.emplace_back(item);
    bool ended = false;
    flow->onFlowEnd.Add([&ended] { ended = true; });
    StepFrames(30);
    ASSERT_EQ(manager->ActivePanel(), panel);
    test::Click(panel->tapToContinueButton.Get());
    // One frame after the tap the copy is under way, well inside its half second of flight.
    StepFrame();
    ASSERT_TRUE(panel->FlyingCopy());
    // A second tap while it flies changes nothing.
    test::Click(panel->tapToContinueButton.Get());
    // One child and not two: the second tap started no copy of its own.
    EXPECT_EQ(panel->flyCopyParent.Get()->childCount(), 1);
    // Allows up to 300 frames for the flight, the closing of the popup and the end of the flow,
    // which come one after another.
    EXPECT_TRUE(StepUntil([&] { return ended; }, 300));
    EXPECT_TRUE(item->Complete());
    EXPECT_FALSE(panel->FlyingCopy());
    EXPECT_EQ(panel->flyCopyParent.Get()->childCount(), 0);
    EXPECT_FALSE(panel->PanelShowing());
}

}  // namespace
}  // namespace lexiburst
