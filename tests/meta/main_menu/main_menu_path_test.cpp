/*
 * Checks the path of level nodes in the menu: which nodes are generated, which are locked, how the
 * layout is anchored, and what playing a node does to progress and level state. A path is wired
 * while inactive and built when it is enabled, or later when a chapter collection arrives.
 * Chapters, progress and debug mode are therefore set before MakePath in most tests. Two views are
 * covered, the normal one with a short run of levels from the current one and the debug one with
 * the whole list and snapping. Node tests share a fixture that builds one path and counts the
 * requests for gameplay.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/state/debug_state.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/scroll/snapping_scroll_ctrl.h"
#include "foundation/start_up/game_state.h"
#include "meta/main_menu/main_menu_events.h"
#include "meta/main_menu/main_menu_path_chapter_node_ctrl.h"
#include "meta/main_menu/main_menu_path_ctrl.h"
#include "round/level/level_state.h"
#include "tests/meta/main_menu/main_menu_test_support.h"

namespace lexiburst {
namespace {

using engine::SceneObject;

// Slots over a plain position: no view to scroll.
class PlainSnappingScrollCtrl : public SnappingScrollCtrl {
public:
    float position = 0.0f;
    float NormalizedPosition() const override { return position; }
    void SetNormalizedPosition(float value) override { position = value; }
    void RefreshScrollingEnabled() override {}
    // Finishes within the call: the position jumps to the target and the callback runs at once, so
    // tests can read the resulting slot without stepping frames.
    void TweenToPosition(float target, CompletionCallback onComplete) override {
        position = target;
        if (onComplete) onComplete();
    }
};

// A node with both path segments, its open and locked looks and the
// current-level effect.
void BuildLevelNode(SceneObject& object) {
    // Runs as the builder of the level node prefab, so each generated node gets children and path
    // segments of its own.
    auto* node = object.AddComponent<MainMenuPathLevelNodeCtrl>();
    node->levelNumberText = SceneObject::Create("Number", &object)->AddComponent<engine::Text>();
    node->unlockedParent = SceneObject::Create("Unlocked", &object);
    node->lockedParent = SceneObject::Create("Locked", &object);
    node->currentLevelVfx = SceneObject::Create("Current", &object);
    auto* difficulty = SceneObject::Create("Difficulty", &object)->AddComponent<LevelDifficultyLobbyVisualCtrl>();
    difficulty->unlockedVisualParent = SceneObject::Create("DifficultyUnlocked", difficulty->sceneObject());
    node->difficultyVisualCtrl = difficulty;
    auto* path = object.AddComponent<NodePathCtrl>();
    path->pathNextParent = engine::CreateUIObject("Next", &object);
    path->pathPreviousParent = engine::CreateUIObject("Previous", &object);
    path->pathNextLockedParent = SceneObject::Create("NextLocked", path->pathNextParent.Get());
    node->nodePath = path;
}

class MainMenuPathTest : public test::MainMenuTest {
protected:
    // The path is built as it is enabled.
    MainMenuPathCtrl* MakePath(bool enabled = true) {
        auto* object = SceneObject::Create("Path");
        // Enabling builds the path from the fields set below, so the object stays inactive until
        // they are filled.
        object->SetActive(false);
        auto* ctrl = object->AddComponent<MainMenuPathCtrl>();
        content = engine::CreateUIObject("Content", object);
        ctrl->content = content;
        ctrl->contentVerticalLayoutGroup = content->AddComponent<engine::VerticalLayoutGroup>();
        ctrl->levelNodePrefab = engine::Prefab{"LevelNode", BuildLevelNode};
        // The spacer has no builder and is a bare object; the tests know it only by its name.
        ctrl->spacerPrefab = engine::Prefab{"Spacer", {}};
        snapping = object->AddComponent<PlainSnappingScrollCtrl>();
        ctrl->snappingScrollCtrl = snapping;
        if (enabled) object->SetActive(true);
        return ctrl;
    }
    // Lists all children of the content, spacers included, whereas GeneratedLevels yields level
    // nodes only. In the debug test that is nine names against eight nodes.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (SceneObject* child : content->children()) names.push_back(child->name());
        return names;
    }
    // One entry per generated level in path order, so the position of the first true shows where
    // the locked levels begin.
    static std::vector<bool> Locks(MainMenuPathCtrl& path) {
        std::vector<bool> locks;
        for (auto* node : path.GeneratedLevels()) locks.push_back(node->IsLocked());
        return locks;
    }
    // The debug view needs both switches; either one alone keeps the normal path.
    void EnableDebugView() {
        EnableDebugMode();
        DebugState::SetMainMenuDebugEnabled(true);
    }

    SceneObject* content = nullptr;
    PlainSnappingScrollCtrl* snapping = nullptr;
};

TEST_F(MainMenuPathTest, ShowsTheCurrentLevelAndTheFiveAfterItAnchoredAtTheBottom) {
    LoadChapters({200});
    // Index 12 is the thirteenth level. Node names count from one for chapter and level, so the
    // first node is "LevelNode:1.13".
    SetProgress(12);
    MainMenuPathCtrl* path = MakePath();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"LevelNode:1.13", "LevelNode:1.14", "LevelNode:1.15",
                                                      "LevelNode:1.16", "LevelNode:1.17", "LevelNode:1.18"}));
    // Only the current level, index 12, is open; the five after it, indexes 13 to 17, are locked.
    EXPECT_EQ(Locks(*path), (std::vector<bool>{false, true, true, true, true, true}));
    const auto nodes = path->GeneratedLevels();
    EXPECT_EQ(nodes[0]->levelNumberText->text, "13");
    EXPECT_TRUE(nodes[0]->currentLevelVfx->activeSelf());
    EXPECT_FALSE(nodes[1]->currentLevelVfx->activeSelf());
    EXPECT_TRUE(nodes[0]->unlockedParent->activeSelf());
    EXPECT_TRUE(nodes[1]->lockedParent->activeSelf());
    EXPECT_FALSE(nodes[0]->difficultyVisualCtrl->unlockedVisualParent->activeSelf()) << "the level has no difficulty tag";
    // The logged maximum is an exclusive end: 12 + 6 = 18, so the last index made is 17, named
    // 1.18.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[GenerateChapters][LX-465] -> currentLevel: 12, startingLevelIdx: 12"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[GenerateChapters][LX-465] -> maxLevels: 18, maxLevelsToShow: 6"));
    auto* rect = content->GetComponent<engine::RectTransform>();
    // Both anchors have y = 0 while x runs from 0 to 1, so the content spans its parent's width
    // and, with the pivot at its bottom centre, grows upwards from the lower edge.
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1.0f, 0.0f));
    EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(snapping->TotalSlotAmount(), 0) << "only the debug view snaps";
}

// Leaving the path for another tab and coming back shows the same path: no
// second run of nodes, no second current-level effect.
TEST_F(MainMenuPathTest, ThePathShownAgainIsThePathFirstShown) {
    LoadChapters({200});
    SetProgress(3);
    MainMenuPathCtrl* path = MakePath();
    const auto first = ChildNames();
    ASSERT_EQ(first.size(), 6u);
    // Two rounds of hiding and showing, so that nodes added on each return would pile up and
    // change the names.
    for (int visit = 0; visit < 2; ++visit) {
        path->sceneObject()->SetActive(false);
        path->sceneObject()->SetActive(true);
    }
    StepFrame();
    EXPECT_EQ(ChildNames(), first);
    EXPECT_EQ(path->GeneratedLevels().size(), 6u);
    // Counts the nodes that show the effect, since a repeated run could mark a second node as
    // current.
    int current = 0;
    for (auto* node : path->GeneratedLevels()) current += node->currentLevelVfx->activeSelf() ? 1 : 0;
    EXPECT_EQ(current, 1);
}

TEST_F(MainMenuPathTest, NearTheEndOnlyTheLevelsLeftAreMade) {
    LoadChapters({10});
    // Six levels from index 7 would end at 13, past the ten there are, so only indexes 7, 8 and 9
    // get nodes.
    SetProgress(7);
    MainMenuPathCtrl* path = MakePath();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"LevelNode:1.8", "LevelNode:1.9", "LevelNode:1.10"}));
    EXPECT_EQ(Locks(*path), (std::vector<bool>{false, true, true}));
}

TEST_F(MainMenuPathTest, WithoutAChapterCollectionNothingIsMadeUntilOneComes) {
    // Enabled without a collection, the path makes nothing, logs nothing about generating and
    // waits for ChapterCollectionSet.
    MainMenuPathCtrl* path = MakePath();
    EXPECT_TRUE(ChildNames().empty());
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Info, "[GenerateChapters]"));
    // Setting a collection raises the event the path waits for, so the nodes exist as soon as this
    // call returns. Three levels are fewer than the usual six, so all of them are made.
    LoadChapters({3});
    EXPECT_EQ(path->GeneratedLevels().size(), 3u);
    LoadChapters({20});
    EXPECT_EQ(path->GeneratedLevels().size(), 3u) << "a new collection leaves a built path as it is";
    // Disabling must remove the path's subscription, or the static event would keep calling a
    // hidden path.
    path->sceneObject()->SetActive(false);
    EXPECT_FALSE(ChapterEvents::ChapterCollectionSet.HasHandlers());
}

TEST_F(MainMenuPathTest, TheDebugViewListsEveryLevelFromTheFirstAndSnapsToTheCurrentOne) {
    // Comes before MakePath because the path picks its view while it is being built.
    EnableDebugView();
    LoadChapters({8});
    SetProgress(3);
    MainMenuPathCtrl* path = MakePath();
    const auto names = ChildNames();
    // One spacer and eight level nodes, with the spacer as the first child.
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[0], "Spacer");
    EXPECT_EQ(names[1], "LevelNode:1.1");
    EXPECT_EQ(names[8], "LevelNode:1.8");
    // The debug view starts at the first level, so the passed levels 0 to 2 and the current index
    // 3 are open and the other four are locked.
    EXPECT_EQ(Locks(*path), (std::vector<bool>{false, false, false, false, true, true, true, true}));
    // The total has one slot more than there are levels, yet the current slot equals the
    // zero-based level index 3.
    EXPECT_EQ(snapping->TotalSlotAmount(), 1 + 8);
    EXPECT_EQ(snapping->CurrentSlotIndex(), 3);
    EXPECT_NE(content->GetComponent<engine::RectTransform>()->pivot(), engine::Vector2(0.5f, 0.0f))
        << "the debug view keeps its scrolling layout";
    // Called by hand to show that the scene's loading snaps to the same slot again and does not
    // move on.
    path->OnSceneLoaded();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[OnSceneLoaded][LX-465]"));
    EXPECT_EQ(snapping->CurrentSlotIndex(), 3);
}

TEST_F(MainMenuPathTest, TheDebugFlagAloneOrDebugModeAloneKeepsTheNormalPath) {
    LoadChapters({20});
    SetProgress(4);
    DebugState::SetMainMenuDebugEnabled(true);
    EXPECT_FALSE(MainMenuPathCtrl::IsDebugView());
    DebugState::SetMainMenuDebugEnabled(false);
    EnableDebugMode();
    EXPECT_FALSE(MainMenuPathCtrl::IsDebugView());
    // Six nodes out of twenty levels mark the normal path; the debug view would have listed them
    // all.
    EXPECT_EQ(MakePath()->GeneratedLevels().size(), 6u);
}

// A built path over one chapter of 30 levels. The current level is index 5, so node n stands for
// level 5 + n: node 0 is open and node 3 is the locked level 8.
class LevelNodeTest : public MainMenuPathTest {
protected:
    void SetUp() override {
        MainMenuPathTest::SetUp();
        // The device list is read once, so debug mode comes before the path asks.
        if (debugMode) EnableDebugMode();
        LoadChapters({30});
        // The total of 9 lies above both levels played in these tests, 5 and 8, so a total that
        // got lowered would show.
        SetProgress(5, 9);
        path = MakePath();
        MainMenuEvents::LoadToGameplay.Add([this] { ++loads; });
    }
    // Read in SetUp, so a derived fixture has to set it before that.
    bool debugMode = false;
    MainMenuPathCtrl* path = nullptr;
    int loads = 0;
};

class DebugLevelNodeTest : public LevelNodeTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is in place when SetUp
    // reads it.
    DebugLevelNodeTest() { debugMode = true; }
};

TEST_F(LevelNodeTest, PlayingTheOpenNodeSetsItsLevelAndAsksForTheGameplay) {
    MainMenuPathLevelNodeCtrl* node = path->GeneratedLevels()[0];
    int played = 0;
    node->onPlayLevel.Add([&] { ++played; });
    node->PlayLevel();
    EXPECT_EQ(played, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameState::GetGameMode(), GameMode::Level);
    EXPECT_EQ(LevelState::ActiveLevel()->name, "c0l5");
    EXPECT_EQ(LevelState::ActiveLevelIndex, 5);
    EXPECT_EQ(Progress().currentLevelProgress, 5);
    EXPECT_EQ(Progress().totalLevelProgress, 9) << "progress is only raised, never lowered";
    // Playing asks for a save; the request is still pending at this point.
    EXPECT_TRUE(ChapterProgressionService::ProgressionService().SavePending());
}

TEST_F(LevelNodeTest, ALockedNodeDoesNothingOutsideDebugMode) {
    MainMenuPathLevelNodeCtrl* node = path->GeneratedLevels()[3];
    node->PlayLevel();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(LevelState::ActiveLevel(), nullptr);
    EXPECT_EQ(Progress().currentLevelProgress, 5);
}

TEST_F(DebugLevelNodeTest, ALockedNodePlaysAndRaisesTheProgressToIt) {
    MainMenuPathLevelNodeCtrl* node = path->GeneratedLevels()[3];
    ASSERT_TRUE(node->IsLocked());
    node->PlayLevel();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(LevelState::ActiveLevel()->name, "c0l8");
    // The current progress rises from 5 to 8, the level played, while the total stays at 9 because
    // 8 is below it.
    EXPECT_EQ(Progress().currentLevelProgress, 8);
    EXPECT_EQ(Progress().totalLevelProgress, 9);
    EXPECT_EQ(Progress().currentChapterProgress, 0);
}

TEST_F(LevelNodeTest, ANodeWithoutALevelLogsAndStaysInTheMenu) {
    MainMenuPathLevelNodeCtrl* node = path->GeneratedLevels()[0];
    // Chapter 0, level 5 is an open position, so the refusal comes from the missing level and not
    // from the lock.
    node->Configure(nullptr, 0, 5, 5);
    node->PlayLevel();
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[MainMenuPathLevelNodeCtrl][PlayLevel]"));
}

TEST_F(LevelNodeTest, LockingFollowsTheChapterProgress) {
    // The fixture's level progress of 5 applies to every case. In the current chapter level 5 is
    // open and level 6 is locked; a later chapter is locked even at level 0, and level 5 of an
    // earlier chapter is open.
    struct Case {
        int chapterProgress;
        int nodeChapter;
        int nodeLevel;
        bool locked;
    };
    for (const Case& c : {Case{0, 0, 4, false}, Case{0, 0, 5, false}, Case{0, 0, 6, true}, Case{0, 1, 0, true},
                          Case{1, 0, 5, false}}) {
        Progress().currentChapterProgress = c.chapterProgress;
        // The same node serves all cases, because Configure works out the lock anew from the
        // progress at that moment.
        MainMenuPathLevelNodeCtrl* node = path->GeneratedLevels()[0];
        node->Configure(nullptr, c.nodeChapter, c.nodeLevel, 0);
        EXPECT_EQ(node->IsLocked(), c.locked) << c.chapterProgress << " " << c.nodeChapter << "." << c.nodeLevel;
    }
}

TEST_F(MainMenuPathTest, AChapterNodeShowsItsNameAndWhetherItIsReached) {
    auto collection = LoadChapters({3, 3});
    auto* object = SceneObject::Create("Chapter");
    auto* node = object->AddComponent<MainMenuPathChapterNodeCtrl>();
    node->chapterNameText = SceneObject::Create("Name", object)->AddComponent<engine::Text>();
    node->lockedParent = SceneObject::Create("Locked", object);
    node->unlockedParent = SceneObject::Create("Unlocked", object);
    node->Configure(collection->chapters[1], 1);
    // The text is the chapter's own name, which LoadChapters numbers from one, so chapter index 1
    // reads "Chapter 2".
    EXPECT_EQ(node->chapterNameText->text, "Chapter 2");
    EXPECT_TRUE(node->lockedParent->activeSelf());
    Progress().currentChapterProgress = 1;
    // The node takes up the changed progress through this second Configure.
    node->Configure(collection->chapters[1], 1);
    EXPECT_FALSE(node->lockedParent->activeSelf());
    EXPECT_TRUE(node->unlockedParent->activeSelf());
}

}  // namespace
}  // namespace lexiburst
