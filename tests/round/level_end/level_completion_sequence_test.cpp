/*
 * Runs the celebration between a won round and its summary panel: tiles are grouped by stars
 * earned, moves fly off as fireworks, stars spread, orbit and land in the badge, and then the
 * panel opens. SetUp wires the sequence, the stars parent, the star pool and the badge around one
 * shared visual data object, and counts panels, completions and fireworks through events. Most
 * tests lay out a board, start the sequence with override figures and step frames until it
 * completes. The angle arithmetic, the badge lookup and the badge display are also checked on
 * their own.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/hud/hud_element_registry.h"
#include "presentation/panels/panel_events.h"
#include "presentation/tile_visuals/level_celebration_firework_ctrl.h"
#include "round/level_end/level_celebration_star_ctrl.h"
#include "round/level_end/level_celebration_star_visual_data.h"
#include "round/level_end/level_celebration_stars_parent_ctrl.h"
#include "round/level_end/level_complete_star_display_ctrl.h"
#include "round/level_end/level_completed_ui_panel.h"
#include "round/level_end/level_completion_sequence_ctrl.h"
#include "tests/board/manager/board_manager_test_helpers.h"
#include "tests/foundation/ui_test_panels.h"

namespace lexiburst {
namespace {

class LevelCompletionSequenceTest : public test::BoardSceneTest {
protected:
    void SetUp() override {
        BoardSceneTest::SetUp();
        // A fixed seed makes random choices drawn from the engine repeat from run to run.
        engine::Random::InitState(3);
        data = std::make_shared<LevelCelebrationStarVisualData>();
        data->orbitRadius = 2.0f;
        data->orbitSpeed = 90.0f;

        auto* badgeObject = engine::SceneObject::Create("Badge");
        // The badge stands well off the origin, so a position measured at the badge cannot pass
        // for a default one.
        badgeObject->transform().SetPosition({0.0f, 10.0f, 0.0f});
        display = badgeObject->AddComponent<LevelCompleteStarDisplayCtrl>();
        display->starsEarnedText = engine::CreateUIObject("Count", badgeObject)->AddComponent<engine::Text>();
        hit = engine::SceneObject::Create("Hit", badgeObject);
        display->objectsToEnableWhenHit.emplace_back(hit);

        auto* starPoolObject = engine::SceneObject::Create("StarPool");
        starPool = starPoolObject->AddComponent<LevelCelebrationStarsPoolCtrl>();
        starPool->poolConfig->container = starPoolObject;
        // The setup function runs on the object the pool builds from the template and ties the
        // star's landing event to the badge. The reference to the badge is tested at the time of
        // the landing, so an empty one is passed over.
        starPool->poolConfig->template_ = engine::Prefab{"Star", [this](engine::SceneObject& object) {
                                                             auto* star = object.AddComponent<LevelCelebrationStarCtrl>();
                                                             engine::Ref<LevelCompleteStarDisplayCtrl> badge(display);
                                                             star->onStarLandedAtBadge.Add([badge] {
                                                                 if (badge) badge->OnOrbitalStarLanded();
                                                             });
                                                         }};
        parent = engine::SceneObject::Create("Stars")->AddComponent<LevelCelebrationStarsParentCtrl>();
        parent->poolCtrl = starPool;
        parent->starVisualData = data;
        parent->starBadgeTarget = badgeObject;

        auto* sequenceObject = engine::SceneObject::Create("Celebration");
        // The object stays inactive while its fields are wired and is switched on at the end of
        // the block, so enabling the sequence finds its data, stars parent, button and pool
        // configuration in place.
        sequenceObject->SetActive(false);
        sequence = sequenceObject->AddComponent<LevelCompletionSequenceCtrl>();
        sequence->visualData = data;
        sequence->starsParentCtrl = parent;
        sequence->movesText = engine::CreateUIObject("Moves", sequenceObject)->AddComponent<engine::Text>();
        skip = engine::CreateUIObject("Skip", sequenceObject)->AddComponent<engine::Button>();
        sequence->skipButton = skip;
        sequence->fireworksPoolConfig = std::make_shared<PoolConfig<LevelCelebrationFireworkCtrl>>();
        sequence->fireworksPoolConfig->template_ = engine::Prefab{
            "Firework", [](engine::SceneObject& object) { object.AddComponent<LevelCelebrationFireworkCtrl>(); }};
        sequenceObject->SetActive(true);

        canvas = test::MakeRootCanvas("Panels");
        completed = test::AddPanel<LevelCompletedUIPanel>("Completed", canvas->sceneObject());
        test::MakeManager();
        // Other panels may be pushed too, so the count goes up for the summary panel alone.
        PanelEvents::PanelPushed.Add([this](UIPanelCtrl* pushed) {
            if (pushed == completed) ++panelsOpened;
        });
        sequence->onSequenceComplete.Add([this] { ++completions; });
        // A frame runs before the firework pool is asked for below, which gives the components
        // created above their first update.
        StepFrame();
        auto fireworks = std::make_shared<PoolActionConfig<LevelCelebrationFireworkCtrl>>();
        // The counter's text is read as a firework leaves the pool, before the moves carried by
        // that firework are taken off. The first entry is therefore the starting figure and the
        // final one is missing from the list.
        fireworks->onGet = [this](LevelCelebrationFireworkCtrl*) {
            ++fireworksLaunched;
            movesShown.push_back(sequence->movesText->text);
        };
        fireworkAction = fireworks;
        sequence->FireworkPool()->AddActionConfig(fireworkAction);
    }

    // The level is set before the event is raised, so listeners to LevelInitialised find the new
    // board.
    void Board(int rows, int columns) {
        SetLevel(rows, columns);
        GameEvents::LevelInitialised.Raise();
    }

    // The overrides and the badge are prepared before the trigger is raised, because the sequence
    // takes its figures from the data when it starts. Zero or negative values do not count as
    // overrides and leave the round's own figures in force.
    void Celebrate(int stars, int moves) {
        data->starsEarnedOverride = stars;
        data->movesLeftOverride = moves;
        display->Configure(stars);
        GameEvents::TriggerLevelCelebrationSequence.Raise();
    }

    int TilesInGroups() const {
        int total = 0;
        for (const auto& group : sequence->StarGroups()) total += static_cast<int>(group.GroupTiles.size());
        return total;
    }

    std::shared_ptr<LevelCelebrationStarVisualData> data;
    LevelCompleteStarDisplayCtrl* display = nullptr;
    engine::SceneObject* hit = nullptr;
    LevelCelebrationStarsPoolCtrl* starPool = nullptr;
    LevelCelebrationStarsParentCtrl* parent = nullptr;
    LevelCompletionSequenceCtrl* sequence = nullptr;
    engine::Button* skip = nullptr;
    engine::Canvas* canvas = nullptr;
    LevelCompletedUIPanel* completed = nullptr;
    std::shared_ptr<const PoolActionConfig<LevelCelebrationFireworkCtrl>> fireworkAction;
    int panelsOpened = 0;
    int completions = 0;
    int fireworksLaunched = 0;
    std::vector<std::string> movesShown;
};

TEST_F(LevelCompletionSequenceTest, TheMovesFlyAsOneFireworkPerGroupTileAndTheCounterStopsAtZero) {
    Board(4, 4);
    sequence->movesText->text = "7";  // as the HUD shows it when the round is won
    Celebrate(3, 7);
    // At 60 frames a second, 1200 frames allow the sequence 20 seconds before the wait gives up.
    ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 1200));
    ASSERT_EQ(sequence->StarGroups().size(), 3u);
    // The division rounds down, so 7 moves give 6 tiles and not 7; the lost move is made up by
    // rounding the moves per firework upwards.
    EXPECT_EQ(TilesInGroups(), 6);  // 7 moves over 3 groups: 2 tiles each
    EXPECT_EQ(fireworksLaunched, 6);
    // ceil(7 / 6) = 2 a firework: 5, 3, 1, then 0 three times, never below.
    const std::vector<std::string> expected = {"7", "5", "3", "1", "0", "0"};
    EXPECT_EQ(movesShown, expected);
    // The sixth deduction comes after the last recorded text, so the end value is checked
    // separately.
    EXPECT_EQ(sequence->movesText->text, "0");
    EXPECT_EQ(panelsOpened, 1);
    EXPECT_EQ(display->starsEarnedText->text, "3");
    EXPECT_EQ(display->StarsDisplayed(), 3);
    EXPECT_TRUE(parent->SpawnedStars().empty());
}

TEST_F(LevelCompletionSequenceTest, StarsLandOneByOneInTheBadgeWhichCountsThem) {
    Board(3, 3);
    Celebrate(2, 4);
    std::vector<std::string> counts;
    // The listener reads the text while the event is being raised, so the expected "1", "2" also
    // requires the badge to update its text before it tells its listeners.
    display->onOrbitalStarLanded.Add([this, &counts] { counts.push_back(display->starsEarnedText->text); });
    ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 1200));
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(hit->activeSelf());
}

TEST_F(LevelCompletionSequenceTest, NoStarsGiveNoGroupsFireworksOrStarsButThePanelStillOpens) {
    Board(3, 3);
    data->starsEarnedOverride = -1;  // the round earned none
    data->movesLeftOverride = 5;
    // The event is raised directly and the badge is left unconfigured, as there are no stars for
    // it to count.
    GameEvents::TriggerLevelCelebrationSequence.Raise();
    ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 1200));
    EXPECT_TRUE(sequence->StarGroups().empty());
    EXPECT_EQ(fireworksLaunched, 0);
    // Stars that had flown would lie inactive in the pool by now, as the five do after a skip;
    // zero shows that none were brought out.
    EXPECT_EQ(starPool->Pool().CountInactive(), 0);
    EXPECT_EQ(panelsOpened, 1);
}

TEST_F(LevelCompletionSequenceTest, OneStarLandsAtItsTilesCenter) {
    Board(3, 3);
    Celebrate(1, 1);
    // One star makes one group, and one move gives that group a single tile, so the group's center
    // is that tile's own center.
    ASSERT_EQ(sequence->StarGroups().size(), 1u);
    ASSERT_EQ(sequence->StarGroups()[0].GroupTiles.size(), 1u);
    const auto& cell = *sequence->StarGroups()[0].GroupTiles[0];
    ASSERT_NE(TileAt(cell.row, cell.column), nullptr);
    // The tile's position is taken before the star appears, so later changes to the board cannot
    // shift the expected point.
    const engine::Vector3 tile = TileAt(cell.row, cell.column)->DisplayParent().position();
    ASSERT_TRUE(StepUntil([this] { return !parent->SpawnedStars().empty(); }, 600));
    StepFrames(30);  // past the spread: one star stays put
    const engine::Vector3 star = parent->SpawnedStars().front()->transform().position();
    EXPECT_NEAR(star.x, tile.x, 1e-4f);
    EXPECT_NEAR(star.y, tile.y, 1e-4f);
}

TEST_F(LevelCompletionSequenceTest, SkipStopsEverythingReturnsTheStarsAndOpensThePanelOnce) {
    Board(4, 4);
    Celebrate(5, 10);
    // The skip is pressed with all five stars out, the moment when there is the most to stop and
    // return.
    ASSERT_TRUE(StepUntil([this] { return parent->SpawnedStars().size() == 5u; }, 600));
    test::Click(skip);
    EXPECT_FALSE(sequence->SequenceRunning());
    EXPECT_TRUE(parent->SpawnedStars().empty());
    // The skipped stars go back to the pool for reuse, so all five are counted as inactive.
    EXPECT_EQ(starPool->Pool().CountInactive(), 5);
    EXPECT_EQ(panelsOpened, 1);
    EXPECT_EQ(completions, 1);
    // The badge jumps to the full count on a skip, even though the stars did not get to land one
    // by one.
    EXPECT_EQ(display->starsEarnedText->text, "5");
    test::Click(skip);  // a second skip, and the sequence's own end, do nothing
    // Ten seconds of frames give a routine that survived the skip time to reach its end and show
    // up as a second panel or completion.
    StepFrames(600);
    EXPECT_EQ(panelsOpened, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelCompletionSequenceTest, TheOverridesWinOnlyWhenPositive) {
    Board(4, 4);
    // The round's own move count is set to 2, a figure that differs from the later override of 4,
    // so the tile count shows which of the two was used.
    LevelMovesState::SetMoves(2);
    Celebrate(0, 0);  // neither override is positive: the round's own figures
    EXPECT_TRUE(sequence->StarGroups().empty());
    // The skip ends the first celebration, which would otherwise still be running when the second
    // is triggered.
    test::Click(skip);
    Celebrate(2, 4);
    EXPECT_EQ(sequence->StarGroups().size(), 2u);
    // Four moves over two groups give 2 tiles each; the round's own 2 moves would have given 2 in
    // total.
    EXPECT_EQ(TilesInGroups(), 4);
}

// The angle is the start angle plus index * 360 / total plus the rotation, and it is not wrapped
// into one turn. Index 3 of 4 with a rotation of -10 gives 180 + 270 - 10 = 440.
TEST(LevelCelebrationStarsParentTest, SpawnTargetsStartAtNinetyDegreesForThreeStarsElseAtOneEighty) {
    struct Case {
        int index, total;
        float rotation, expected;
    };
    for (const Case& c : std::vector<Case>{{0, 3, 0, 90}, {1, 3, 0, 210}, {2, 3, 0, 330}, {0, 2, 0, 180},
                                           {1, 2, 20, 380}, {3, 4, -10, 440}, {0, 5, 0, 180}})
        EXPECT_FLOAT_EQ(LevelCelebrationStarsParentCtrl::SpawnAngle(c.index, c.total, c.rotation), c.expected)
            << c.index << " of " << c.total;
}

// The offset is the turn that takes a star from its present angle to its slot in the chosen
// direction. Counterclockwise the slot lies at index * 360 / count: from 30 to slot 1 of 4 is 90 -
// 30 = 60, and from 350 to slot 0 the -350 is raised by a full turn to 10. Clockwise the slot is
// mirrored, so the first case becomes -90 - 30 = -120, and -350 stays as it is because it already
// turns the right way.
TEST(LevelCelebrationStarsParentTest, FormationOffsetsTurnEachWay) {
    struct Case {
        float angle;
        int index, count;
        bool clockwise;
        float expected;
    };
    for (const Case& c : std::vector<Case>{{30, 1, 4, false, 60},
                                           {30, 1, 4, true, -120},
                                           {350, 0, 2, false, 10},
                                           {350, 0, 2, true, -350},
                                           {-90, 1, 2, false, 270},
                                           {-90, 1, 2, true, -90}})
        EXPECT_FLOAT_EQ(LevelCelebrationStarsParentCtrl::FormationOffset(c.angle, c.index, c.count, c.clockwise),
                        c.expected)
            << c.angle << " " << c.index << "/" << c.count << (c.clockwise ? " cw" : " ccw");
}

TEST_F(LevelCompletionSequenceTest, StarsSpreadOnTheirRingAroundTheCenter) {
    StepFrame();
    // The parent is configured and fed by hand, without the sequence, so nothing moves the stars
    // on from their ring before they are measured.
    parent->Configure(3);
    for (int i = 0; i < 3; ++i) parent->SpawnStar({1.0f, 1.0f, 0.0f}, i, 3, 0.0f);
    StepFrames(60);
    const auto stars = parent->SpawnedStars();
    ASSERT_EQ(stars.size(), 3u);
    // The radius is read from the data while the angles are written out, so tuning the spread
    // leaves this test valid but changing the start angle does not.
    const float r = data->spawnSpreadRadius;
    const float angles[] = {90.0f, 210.0f, 330.0f};
    for (int i = 0; i < 3; ++i) {
        const float a = angles[i] * 3.14159265f / 180.0f;
        const engine::Vector3 at = stars[static_cast<std::size_t>(i)]->transform().position();
        EXPECT_NEAR(at.x, 1.0f + r * std::cos(a), 1e-3f);
        EXPECT_NEAR(at.y, 1.0f + r * std::sin(a), 1e-3f);
    }
}

TEST_F(LevelCompletionSequenceTest, StarsCircleABadgeOnTheScreenWhereTheCameraSeesIt) {
    engine::SceneObject* cameraObject = engine::SceneObject::Create("GameCamera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // An orthographic size of 5 is half the view's height, so the camera sees 10 world units from
    // bottom to top.
    camera->orthographicSize = 5.0f;
    auto* canvas = engine::CreateUIObject("Panels")->AddComponent<engine::Canvas>();
    auto* badge = engine::CreateUIObject("StarCount", canvas->sceneObject())->GetComponent<engine::RectTransform>();
    badge->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    badge->SetSizeDelta({100.0f, 100.0f});
    // The badge is anchored to the middle of the canvas, so its offset of (192, 384) is measured
    // from the point the camera looks at: 192 / 192 = 1 and 384 / 192 = 2.
    badge->SetAnchoredPosition({192.0f, 384.0f});
    StepFrame();
    // 192 screen pixels a unit: the badge shows at world (1, 2).
    const engine::Vector3 center = LevelCelebrationStarCtrl::OrbitCenterOf(badge->sceneObject());
    EXPECT_NEAR(center.x, 1.0f, 1e-3f);
    EXPECT_NEAR(center.y, 2.0f, 1e-3f);
    EXPECT_EQ(center.z, 0.0f);
    // The hit object hangs under the badge placed at height 10 in SetUp and is not part of a
    // canvas, so its position needs no conversion through the camera.
    EXPECT_EQ(LevelCelebrationStarCtrl::OrbitCenterOf(hit).y, 10.0f) << "a world object stays where it is";

    parent->starBadgeTarget = badge->sceneObject();
    parent->Configure(1);
    // The star starts far from the badge and outside the orbit, so it can pass the distance check
    // only by having travelled there.
    parent->SpawnStar({-2.0f, -2.0f, 0.0f}, 0, 1, 0.0f);
    StepFrames(30);
    parent->OrbitStarsAroundBadge();
    // The forming-up time is turned into frames at 60 a second, with 10 more as a margin for the
    // last step.
    StepFrames(static_cast<int>(data->formUpDuration * 60.0f) + 10);
    const auto stars = parent->SpawnedStars();
    ASSERT_EQ(stars.size(), 1u);
    const engine::Vector3 at = stars[0]->transform().position();
    // The star keeps circling, so its distance from the center is checked and not its position,
    // which depends on the frame.
    EXPECT_NEAR(std::hypot(at.x - 1.0f, at.y - 2.0f), data->orbitRadius, 1e-2f);
}

TEST_F(LevelCompletionSequenceTest, TheBadgeIsTheTargetElseTheHudElementElseTheParent) {
    // The badge is kept in a local pointer because the field that holds it is about to be cleared.
    engine::SceneObject* badge = parent->starBadgeTarget.Get();
    EXPECT_EQ(parent->BadgeTarget(), &badge->transform());
    parent->starBadgeTarget = nullptr;
    // With no target and no registered element to find, the parent's own transform is the last
    // resort, so the stars still have somewhere to go.
    EXPECT_EQ(parent->BadgeTarget(), &parent->transform());
    parent->starBadgeId = "StarBadge";
    ASSERT_TRUE(HudElementRegistry::Register("StarBadge", &badge->transform()));
    EXPECT_EQ(parent->BadgeTarget(), &badge->transform());
}

TEST_F(LevelCompletionSequenceTest, TheBadgeResetsCountsAndEndsOnTheFullCount) {
    display->Configure(3);
    EXPECT_EQ(display->starsEarnedText->text, "0");
    EXPECT_FALSE(hit->activeSelf());
    display->OnOrbitalStarLanded();
    EXPECT_EQ(display->starsEarnedText->text, "1");
    EXPECT_TRUE(hit->activeSelf());
    int done = 0;
    display->onStarDisplayComplete.Add([&done] { ++done; });
    // One star of three has landed when the completion event comes, so the text has to jump from 1
    // to the configured 3.
    GameEvents::OnLevelCelebrationStarsComplete.Raise();
    EXPECT_EQ(display->starsEarnedText->text, "3");
    EXPECT_EQ(done, 1);
    // Configuring again clears both the count and the hit effects, so the badge can serve another
    // celebration.
    display->Configure(2);
    EXPECT_EQ(display->starsEarnedText->text, "0");
    EXPECT_FALSE(hit->activeSelf());
}

}  // namespace
}  // namespace lexiburst
