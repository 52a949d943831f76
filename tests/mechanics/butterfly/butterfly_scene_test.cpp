/*
 * Runs butterflies on a test board, from the tile's grid controller through the orchestrator and
 * the pool to the body that flies. A typical test places a butterfly, applies the board so that a
 * body sets out for the reported target, steps frames until it is idle, then raises a game event
 * or calls the grid controller and reads the body's state name. The guid links the two sides:
 * tiles that report the same guid share one body. The template gives the tweens short durations,
 * which keeps the frame limits of the waits low.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "board/events/game_events.h"
#include "board/tiles/tile_mover_ctrl.h"
#include "engine/media/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "engine/ui/sorting_layer.h"
#include "foundation/hud/hud_element_registry.h"
#include "mechanics/butterfly/butterfly_ctrl.h"
#include "mechanics/butterfly/butterfly_orchestrator.h"
#include "mechanics/grid_items/kinds/butterfly_grid_item_ctrl.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "mechanics/model/mechanic_components.h"
#include "mechanics/model/reposition_mechanic_components.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "round/gameplay_ending/game_end_reason.h"
#include "round/missions/mission_manager.h"
#include "tests/board/tiles_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"

namespace lexiburst {
namespace {

// A body with just what its states move and play.
engine::Prefab BodyTemplate() {
    // The function runs on the new object each time a body is made, so every body gets children
    // and components of its own.
    return engine::Prefab{"Butterfly", [](engine::SceneObject& object) {
        // The outline and the wings hang under Scale, and Scale under Move, so a change to either
        // root carries both along while the body's own object stays where it is.
        auto* move = engine::SceneObject::Create("Move", &object);
        auto* scale = engine::SceneObject::Create("Scale", move);
        auto* outline = engine::SceneObject::Create("Outline", scale);
        auto* sprite = engine::SceneObject::Create("Wings", scale)->AddComponent<engine::SpriteRenderer>();
        // The layer is added by name here; the test of failing and reviving looks its id up by the
        // same name.
        sprite->sortingLayerID = engine::SortingLayer::Add("Butterflies");
        auto* animator = object.AddComponent<engine::Animator>();
        for (const char* state : {"Butterfly_FlapLoop", "Butterfly_Idle", "Butterfly_Idle02", "Butterfly_Idle03",
                                  "Butterfly_Idle04", "Butterfly_Idle05", "Butterfly_Landing", "Butterfly_Launching",
                                  "Butterfly_SelectedFlutter1", "Butterfly_SelectedFlutter2",
                                  "Butterfly_SelectedFlutter3", "Butterfly_SelectedFlutter4"})
            animator->AddState(state, 0.3f, true);
        auto* mover = object.AddComponent<FlyItemToHudCtrl>();
        auto arc = std::make_shared<ArcPathTweenData>();
        arc->duration = 0.3f;
        mover->pathData = arc;
        mover->moveRoot = move;
        auto* body = object.AddComponent<ButterflyCtrl>();
        body->moveRoot = move;
        body->scaleRoot = scale;
        body->animator = animator;
        body->selectionOutline = outline;
        body->flyToHudCtrl = mover;
        // These are the sprites whose sorting layer changes when the body is hidden.
        body->bodySprites = {sprite};
        for (ScaleTweenData* tween : {&body->visualData->launchScaleTween, &body->visualData->landingScaleTween,
                                      &body->visualData->flightHeightScaleTween, &body->visualData->selectedScaleUp})
            tween->duration = 0.1f;
        body->visualData->landingMoveTween.duration = 0.1f;
        body->visualData->landingRotateTween.duration = 0.1f;
        body->visualData->selectedMoveUp.duration = 0.1f;
        // The heading may change by a full turn per second, so the body can come round to its
        // target quickly.
        body->visualData->headingBlendSpeed = 360.0f;
    }};
}

class ButterflySceneTest : public test::TilesTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the board helpers used below belong to it.
        TilesTest::SetUp();
        engine::SceneObject::Create("Missions")->AddComponent<MissionManager>();
        auto* poolObject = engine::SceneObject::Create("ButterflyPool");
        bodies = poolObject->AddComponent<ButterflyPoolCtrl>();
        bodies->poolConfig->template_ = BodyTemplate();
        bodies->poolConfig->container = poolObject;
        auto* orchestratorObject = engine::SceneObject::Create("Orchestrator");
        // The object is inactive while the orchestrator is added, so that the pool is assigned
        // before the component can start work.
        orchestratorObject->SetActive(false);
        orchestrator = orchestratorObject->AddComponent<ButterflyOrchestrator>();
        orchestrator->butterflyPoolCtrl = bodies;
        orchestratorObject->SetActive(true);
    }

    // A tile at the cell holding a butterfly, with its grid controller.
    ButterflyGridItemCtrl* ButterflyAt(int row, int column, std::string guid) {
        TileCell* cell = BoundCell(row, column);
        // Rows run downwards: the cell at row 2, column 3 lies at (3, -2).
        cell->transform().localPosition = {static_cast<float>(column), static_cast<float>(-row), 0.0f};
        auto* parent = cell->Item()->TileMechanicsCtrl();
        auto* object = engine::SceneObject::Create("Butterfly", parent->sceneObject());
        auto* grid = object->AddComponent<ButterflyGridItemCtrl>();
        grid->butterflyTarget = engine::SceneObject::Create("Target", object);
        parent->mechanicControllers.push_back({grid->type, grid});
        // The new controller is put in the list first and the dictionary built after it, so that
        // the parent can find it by its type.
        parent->BuildMechanicControllerDictionary();
        grid->SetCellAndTile(cell, cell->Item());
        auto butterfly = test::Mechanic<GuidMechanicComponent>(MechanicType::Butterfly, 1);
        // Tests ask the orchestrator for the body by this guid, and two tiles given the same one
        // compete for a single body.
        butterfly->GetComponent<GuidMechanicComponent>()->Guid = std::move(guid);
        TileMechanics(cell).Add(butterfly);
        return grid;
    }

    // The board's data applied: the latest reports send their bodies.
    void ApplyBoard(std::initializer_list<ButterflyGridItemCtrl*> reporting) {
        // The reports are made between the two events. Their order in the list matters: when two
        // share a guid, the later one decides the target.
        GameEvents::ApplyingBoardData.Raise();
        for (ButterflyGridItemCtrl* grid : reporting) grid->RefreshDisplay(false, true);
        GameEvents::BoardDataApplied.Raise();
    }

    // Flies and lands.
    bool Settle(ButterflyCtrl* body) {
        // Covers the flight and the landing. It returns false if the body is not idle within 1200
        // frames, so the caller has to check the result.
        return StepUntil([body] { return body->CurrentStateName() == "Idle"; }, 1200);
    }

    // Gives the hit butterfly somewhere to fly. The mission and the HUD registry must use the same
    // id, since the mission only names its element and the registry maps that name to the goal's
    // transform.
    void AssignButterflyMission() {
        const auto& missions = test::AssignMissions({test::Target("collectable", "Butterfly", 3)});
        goal = engine::SceneObject::Create("Goal");
        goal->transform().localPosition = {2.0f, 4.0f, 0.0f};
        missions.front()->RegisterMissionTileUi("butterfly-goal");
        HudElementRegistry::Register("butterfly-goal", &goal->transform());
    }

    ButterflyPoolCtrl* bodies = nullptr;
    ButterflyOrchestrator* orchestrator = nullptr;
    engine::SceneObject* goal = nullptr;
};

TEST_F(ButterflySceneTest, ABodyLandsOnTheTileOfTheLatestReportOnly) {
    auto* first = ButterflyAt(0, 0, "b1");
    auto* second = ButterflyAt(2, 3, "b1");
    ApplyBoard({first, second});
    ButterflyCtrl* body = orchestrator->GetExistingButterflyOnly("b1");
    ASSERT_NE(body, nullptr);
    // Two tiles reported, but under one guid, so there is one body, and it heads for the second
    // tile.
    EXPECT_EQ(orchestrator->activeCount(), 1u);
    EXPECT_EQ(body->Target(), &second->butterflyTarget->transform());
    ASSERT_TRUE(Settle(body));
    // The position is read from moveRoot, the part that travels, and not from the body's own
    // object.
    const engine::Vector3 at = body->moveRoot->transform().position();
    const engine::Vector3 tile = second->butterflyTarget->transform().position();
    EXPECT_NEAR(at.x, tile.x, 1e-3f);
    EXPECT_NEAR(at.y, tile.y, 1e-3f);
    EXPECT_FLOAT_EQ(body->scaleRoot->transform().localScale.x, 1.0f);  // on the ground

    // A played word: it takes off and waits in the air for its next tile.
    GameEvents::PlayedWordStarted.Raise(std::make_shared<PlayedWordDataModel>());
    // The take-off begins within the event itself; no frame has been stepped yet.
    EXPECT_EQ(body->CurrentStateName(), "Launching");
    EXPECT_TRUE(StepUntil([body] { return body->CurrentStateName() == "Awaiting target"; }, 60));
    ApplyBoard({first});
    EXPECT_EQ(body->CurrentStateName(), "Move to Target");
    // The same body is sent on from the air to the tile that lost out the first time.
    EXPECT_EQ(body->Target(), &first->butterflyTarget->transform());
}

TEST_F(ButterflySceneTest, AClearWithoutABodyOrWithoutAMissionOnTheHudSendsNothingFlying) {
    auto* grid = ButterflyAt(1, 1, "b2");
    // Errors are compared with this count and not with zero, as the log is not cleared in this
    // fixture.
    const std::size_t errors = log().Count(engine::LogLevel::Error);
    // The board has not been applied, so the clear must neither make a body nor log an error.
    grid->OnTryTileClear();  // no body made yet
    EXPECT_EQ(orchestrator->activeCount(), 0u);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), errors);

    ApplyBoard({grid});
    ButterflyCtrl* body = orchestrator->GetExistingButterflyOnly("b2");
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(Settle(body));
    // The only mission now is of another kind, so there is no butterfly goal to fly to.
    test::AssignMissions({test::Target("levelscore", "", 100)});
    grid->OnTryTileClear();
    EXPECT_EQ(orchestrator->activeCount(), 0u);
    // The return to the pool happens within the clear; no frame is stepped before these checks.
    EXPECT_EQ(body->CurrentStateName(), "Pooled");
    EXPECT_FALSE(body->sceneObject()->activeSelf());  // straight back to the pool
    grid->OnTryTileClear();                           // gone: nothing more
    EXPECT_EQ(log().Count(engine::LogLevel::Error), errors);
}

TEST_F(ButterflySceneTest, AHitSendsTheBodyToTheMissionAndItLeavesTheAirIfTheElementGoes) {
    // The mission and its HUD element must be in place before the clear, or the body would go
    // straight back to the pool.
    AssignButterflyMission();
    auto* grid = ButterflyAt(1, 1, "b3");
    ApplyBoard({grid});
    ButterflyCtrl* body = orchestrator->GetExistingButterflyOnly("b3");
    ASSERT_TRUE(Settle(body));
    grid->OnTryTileClear();
    EXPECT_EQ(body->CurrentStateName(), "Flying to HUD");
    EXPECT_TRUE(body->IsFlyingToHud());
    // The same event makes an idle body launch, but one already on its way to the HUD must ignore
    // it.
    GameEvents::PlayedWordStarted.Raise(std::make_shared<PlayedWordDataModel>());
    EXPECT_EQ(body->CurrentStateName(), "Flying to HUD");  // no take-off on the way
    // On arrival the body is switched off, which is what ends the wait.
    ASSERT_TRUE(StepUntil([body] { return !body->sceneObject()->activeSelf(); }, 120));
    EXPECT_FALSE(body->IsFlyingToHud());

    // Another one, whose goal vanishes on the way.
    auto* other = ButterflyAt(3, 2, "b4");
    ApplyBoard({other});
    ButterflyCtrl* second = orchestrator->GetExistingButterflyOnly("b4");
    ASSERT_TRUE(Settle(second));
    other->OnTryTileClear();
    // Two frames get the body under way while most of its 0.3 second arc is still ahead, so the
    // goal disappears in mid-flight.
    StepFrames(2);
    engine::Destroy(goal);
    StepFrames(2);
    // With its goal gone the body goes back to the pool and does not stay hanging in the air.
    EXPECT_EQ(second->CurrentStateName(), "Pooled");
    EXPECT_FALSE(second->sceneObject()->activeSelf());
}

TEST_F(ButterflySceneTest, ABodyHoversByAFallingTileAndLandsOnlyOnceItStops) {
    auto* grid = ButterflyAt(0, 0, "b5");
    movement->moveSpeed = 3.0f;  // a long fall: three seconds
    // The fall starts before the board is applied, so the tile is already moving when the body is
    // sent.
    grid->tile()->TileMoverCtrl()->SimpleMove({0.0f, 0.0f, 0.0f}, {0.0f, -0.2f, 0.0f}, {0, 0}, movement);
    ApplyBoard({grid});
    ButterflyCtrl* body = orchestrator->GetExistingButterflyOnly("b5");
    ASSERT_NE(body, nullptr);
    // The flight alone ends well within the fall.
    float closest = 1e9f;
    // The nearest approach over all the frames is kept, with the tile's position read anew each
    // time because it is falling too.
    for (int frame = 0; frame < 120; ++frame) {
        StepFrame();
        const engine::Vector3 at = body->moveRoot->transform().position();
        const engine::Vector3 tile = grid->butterflyTarget->transform().position();
        closest = std::min(closest, std::hypot(at.x - tile.x, at.y - tile.y));
    }
    // If the tile had already stopped, the checks below would say nothing about waiting.
    EXPECT_TRUE(grid->tile()->TileMoverCtrl()->Moving());
    EXPECT_LE(closest, body->visualData->landingDistance);  // there, but the tile still falls
    EXPECT_EQ(body->CurrentStateName(), "Move to Target");
    EXPECT_TRUE(StepUntil([grid] { return !grid->tile()->TileMoverCtrl()->Moving(); }, 300));
    // Only now, with the tile at rest, may the body land and become idle.
    EXPECT_TRUE(Settle(body));
}

TEST_F(ButterflySceneTest, AHighlightSwitchedOnAndOffInOneFrameIsCheckedOnceWithTheLastValue) {
    auto* grid = ButterflyAt(1, 1, "b6");
    ApplyBoard({grid});
    ButterflyCtrl* body = orchestrator->GetExistingButterflyOnly("b6");
    ASSERT_TRUE(Settle(body));
    // Both calls fall in the same frame. The delayed check sees only the final false, so the body
    // stays idle and its outline off.
    grid->OnTileHighlightedForClear(true);
    grid->OnTileHighlightedForClear(false);
    StepFrames(3);
    EXPECT_EQ(body->CurrentStateName(), "Idle");
    EXPECT_FALSE(body->selectionOutline->activeSelf());

    // Taken before the highlight, because the frightened body can move; the last check compares it
    // with where the body ends up.
    const engine::Vector3 rest = body->moveRoot->transform().localPosition;
    grid->OnTileHighlightedForClear(true);
    EXPECT_EQ(body->CurrentStateName(), "Idle");  // the check waits a frame
    StepFrames(1);
    EXPECT_EQ(body->CurrentStateName(), "Fearing a clear");
    EXPECT_TRUE(body->selectionOutline->activeSelf());
    grid->OnTileHighlightedForClear(false);
    // Ten frames leave room for the one-frame wait and for the way back to rest.
    StepFrames(10);
    EXPECT_EQ(body->CurrentStateName(), "Idle");
    EXPECT_FALSE(body->selectionOutline->activeSelf());
    EXPECT_EQ(body->moveRoot->transform().localPosition, rest);
}

TEST_F(ButterflySceneTest, FailHidesTheBodyAndReviveRestoresItsLayer) {
    auto* grid = ButterflyAt(1, 1, "b7");
    ApplyBoard({grid});
    ButterflyCtrl* body = orchestrator->GetExistingButterflyOnly("b7");
    // The body is not left to settle first, so hiding and restoring are checked without waiting
    // for it to land.
    ASSERT_NE(body, nullptr);
    const int layer = engine::SortingLayer::NameToID("Butterflies");
    engine::SpriteRenderer* sprite = body->bodySprites.front().Get();
    GameEvents::GameplayEnded.Raise(GameEndReason::Success);
    // Only a failed round hides the body; a success leaves its layer as it was.
    EXPECT_EQ(sprite->sortingLayerID, layer);
    GameEvents::GameplayEnded.Raise(GameEndReason::Fail);
    EXPECT_EQ(sprite->sortingLayerID, 0);
    EXPECT_TRUE(body->LayerHidden());
    // By now the sprite is on layer 0. If the second failure remembered that value, reviving would
    // bring back 0 and not the butterfly layer.
    GameEvents::GameplayEnded.Raise(GameEndReason::Fail);  // the first remembered layer stays
    GameEvents::Revived.Raise();
    EXPECT_EQ(sprite->sortingLayerID, layer);
    EXPECT_FALSE(body->LayerHidden());
}

TEST_F(ButterflySceneTest, EveryPlayedWordCountsDownAndRegistersTheButterflyToMove) {
    auto* grid = ButterflyAt(1, 1, "b8");
    auto butterfly = grid->Butterfly();
    // The board is not applied in this test, so the countdown has to work on the tile's data
    // without a body.
    auto& afterMoves = GenerateMechanicDataContainerQry::AddComponent<RepositionAfterMovesMechanicComponent>(*butterfly);
    afterMoves.SetStartingMoveCount(2, true);
    // This component holds the source, which stays null until a move is due.
    GenerateMechanicDataContainerQry::AddComponent<RepositionDataMechanicComponent>(*butterfly);
    GameEvents::PlayedWordStarted.Raise(std::make_shared<PlayedWordDataModel>());
    // One word takes the count from 2 to 1, and nothing is registered yet.
    EXPECT_EQ(afterMoves.MovesLeft, 1);
    EXPECT_EQ(butterfly->GetComponent<RepositionDataMechanicComponent>()->source, nullptr);
    GameEvents::PlayedWordStarted.Raise(std::make_shared<PlayedWordDataModel>());
    // The second word uses up the last move: the count goes back to its start of 2 and the source
    // is set in the same event.
    EXPECT_EQ(afterMoves.MovesLeft, 2);  // started over
    const auto& source = butterfly->GetComponent<RepositionDataMechanicComponent>()->source;
    ASSERT_NE(source, nullptr);
    // The source's type tells which rule asked for the move, here the one that counts played
    // words.
    EXPECT_NE(dynamic_cast<RepositionAfterMovesMechanicComponent*>(source.get()), nullptr);
}

}  // namespace
}  // namespace lexiburst
