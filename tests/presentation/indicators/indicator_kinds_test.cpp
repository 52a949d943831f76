/*
 * Tests several kinds of indicator that fly from a start point to a goal on the HUD. An indicator
 * is taken from a pool, Spawn receives a record with the start, the target and the kind's extra
 * data, and the indicator moves until it arrives and goes back to the pool. Most kinds fly with a
 * mover component; the tile kind follows its own path, starts where a world object shows on screen
 * and runs a completion callback. The fixed screen, camera and goal let the expected coordinates
 * be worked out by hand.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/pools/scene_object_pool.h"
#include "presentation/board_layout/gameplay_camera_manager.h"
#include "presentation/indicators/apple_indicator_ctrl.h"
#include "presentation/indicators/camera_indicator_ctrl.h"
#include "presentation/indicators/indicator_landed_ctrl.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "presentation/indicators/letter_score_indicator_ctrl.h"
#include "presentation/indicators/scanner_indicator_ctrl.h"
#include "presentation/indicators/tile_indicator_ctrl.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Without easing the speed is constant, so a position follows from the number of frames: half the
// time is half the way.
std::shared_ptr<WaypointPathTweenData> LinearPath(float duration) {
    auto data = std::make_shared<WaypointPathTweenData>();
    data->duration = duration;
    data->easeType = EaseUtils::EaseType::Linear;
    data->pathType = engine::PathType::Linear;
    return data;
}

// A 1000 x 1000 screen on which the gameplay camera shows world (x, y) at
// screen (500 + 100 x, 500 + 100 y), and an overlay canvas over all of it.
class IndicatorKindsTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::Screen::width = 1000;
        engine::Screen::height = 1000;
        auto* cameraObject = engine::SceneObject::Create("GameplayCamera");
        cameraObject->transform().localPosition = {0, 0, -10};
        // An orthographic size of 5 is half the view height, so 10 world units fill the 1000
        // pixels, 100 pixels to a unit.
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
        cameraObject->AddComponent<GameplayCameraManager>();
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        hud = engine::CreateUIObject("MissionDisplay", canvas);
        hud->AddComponent<IndicatorLandedCtrl>()->onIndicatorLanded.Add([this] { ++landings; });
        target = engine::CreateUIObject("Goal", hud);
        // The canvases are laid out before the goal is placed. On the overlay canvas positions are
        // screen pixels, so the goal sits at pixel (900, 900).
        engine::Canvas::ForceUpdateCanvases();
        target->transform().SetPosition({900, 900, 0});
    }
    void TearDown() override {
        // The screen size is static, so it outlives this fixture unless it is put back.
        engine::Screen::Reset();
        EngineTest::TearDown();
    }

    // An indicator of kind T from a pool of its own, built by `build`.
    template <typename T>
    T* Take(std::function<void(engine::SceneObject&, T&)> build) {
        // The pool is kept in the fixture and replaced by each call, so CountInactive refers to
        // the indicator taken last.
        pool = std::make_shared<BaseIndicatorCtrl::IndicatorPool>();
        auto config = std::make_shared<PoolConfig<BaseIndicatorCtrl>>();
        config->template_ = engine::Prefab{"Indicator",
                                           [build](engine::SceneObject& object) {
                                               auto* indicator = object.AddComponent<T>();
                                               build(object, *indicator);
                                           },
                                           true};
        config->container = canvas;
        pool->Configure(config, nullptr);
        // The pool hands out the base type; the cast gives null if the template made another kind.
        return dynamic_cast<T*>(pool->Get());
    }

    // A mover that flies the indicator itself in a second.
    static FlyItemToHudCtrl* Mover(engine::SceneObject& object) {
        auto* mover = object.AddComponent<FlyItemToHudCtrl>();
        mover->moveRoot = &object;
        mover->pathData = LinearPath(1.0f);
        mover->pathBuilder = std::make_shared<SimpleFlyPathBuilderSo>();
        return mover;
    }

    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* hud = nullptr;
    engine::SceneObject* target = nullptr;
    std::shared_ptr<BaseIndicatorCtrl::IndicatorPool> pool;
    int landings = 0;
};

TEST_F(IndicatorKindsTest, ALetterScoreShowsItsPointsAndFliesToTheScore) {
    auto* indicator = Take<LetterScoreIndicatorCtrl>([](engine::SceneObject& object, LetterScoreIndicatorCtrl& self) {
        self.scoreText = engine::CreateUIObject("Score", &object)->AddComponent<engine::Text>();
        self.flyItemToHudCtrl = Mover(object);
    });
    indicator->Spawn(std::make_shared<LetterScoreIndicatorSpawnDto>(engine::Vector3{100, 100, 0},
                                                                    &target->transform(), 12));
    EXPECT_EQ(indicator->scoreText->text, "12 Pts");
    EXPECT_EQ(indicator->transform().position(), (engine::Vector3{100, 100, 0}));
    // 30 frames are half of the one-second flight, so the indicator is still out. The 32 that
    // follow make 62, two past its end.
    StepFrames(30);
    EXPECT_EQ(pool->CountInactive(), 0);
    StepFrames(32);
    EXPECT_EQ(pool->CountInactive(), 1) << "released on arrival";
}

TEST_F(IndicatorKindsTest, ALetterScoreTakesOnlyItsOwnRecordAndNeedsItsTextAndMover) {
    auto* bare = Take<LetterScoreIndicatorCtrl>([](engine::SceneObject&, LetterScoreIndicatorCtrl&) {});
    bare->Spawn(std::make_shared<LetterScoreIndicatorSpawnDto>(engine::Vector3{}, &target->transform(), 3));
    EXPECT_TRUE(bare->sceneObject()->activeSelf()) << "nothing happens without text and mover";

    auto* indicator = Take<LetterScoreIndicatorCtrl>([](engine::SceneObject& object, LetterScoreIndicatorCtrl& self) {
        self.scoreText = engine::CreateUIObject("Score", &object)->AddComponent<engine::Text>();
        self.flyItemToHudCtrl = Mover(object);
    });
    // The apple record shares the base type, so it can be passed in, but the text stays empty
    // because this indicator takes only its own kind of record.
    indicator->Spawn(std::make_shared<AppleIndicatorSpawnDto>(engine::Vector3{}, &target->transform(), nullptr));
    EXPECT_EQ(indicator->scoreText->text, "");
}

TEST_F(IndicatorKindsTest, MissionPiecesFlyToTheirTargetWithoutCallingTheRecordsCallback) {
    // Pairs a way to take an indicator with a way to make its matching record, so the same checks
    // run for each kind listed. Taking one replaces the fixture's pool, which is why each round
    // expects a count of 1.
    struct Case {
        const char* name;
        std::function<BaseIndicatorCtrl*()> take;
        std::function<std::shared_ptr<BaseIndicatorSpawnDto>(engine::Transform*, std::function<void()>)> record;
    };
    const auto fly = [](auto& self, engine::SceneObject& object) { self.flyItemToHudCtrl = Mover(object); };
    const std::vector<Case> cases{
        {"apple", [&] { return Take<AppleIndicatorCtrl>([&](auto& o, auto& s) { fly(s, o); }); },
         [](engine::Transform* t, std::function<void()> f) {
             return std::make_shared<AppleIndicatorSpawnDto>(engine::Vector3{100, 100, 0}, t, f);
         }},
        {"letter apple", [&] { return Take<LetterAppleIndicatorCtrl>([&](auto& o, auto& s) { fly(s, o); }); },
         [](engine::Transform* t, std::function<void()> f) {
             return std::make_shared<LetterAppleIndicatorSpawnDto>(engine::Vector3{100, 100, 0}, t, f);
         }},
        {"camera", [&] { return Take<CameraIndicatorCtrl>([&](auto& o, auto& s) { fly(s, o); }); },
         [](engine::Transform* t, std::function<void()> f) {
             return std::make_shared<CameraIndicatorSpawnDto>(engine::Vector3{100, 100, 0}, t, f);
         }},
        {"scanner", [&] { return Take<ScannerIndicatorCtrl>([&](auto& o, auto& s) { fly(s, o); }); },
         [](engine::Transform* t, std::function<void()> f) {
             return std::make_shared<ScannerIndicatorSpawnDto>(engine::Vector3{100, 100, 0}, t, f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseIndicatorCtrl* indicator = c.take();
        bool called = false;
        indicator->Spawn(c.record(&target->transform(), [&called] { called = true; }));
        EXPECT_EQ(indicator->transform().position(), (engine::Vector3{100, 100, 0}));
        StepFrames(62);
        EXPECT_EQ(indicator->transform().position(), (engine::Vector3{900, 900, 0}));
        EXPECT_EQ(pool->CountInactive(), 1);
        // The record carries the callback, but these kinds do not run it on arrival, unlike the
        // tile kind.
        EXPECT_FALSE(called);
    }
}

TEST_F(IndicatorKindsTest, AnAppleIgnoresRecordsOfOtherKinds) {
    auto* apple = Take<AppleIndicatorCtrl>([](auto& object, auto& self) { self.flyItemToHudCtrl = Mover(object); });
    // A recognisable position: had the record been accepted, Spawn would have moved the apple to
    // (100, 100).
    apple->transform().SetPosition({5, 5, 0});
    apple->Spawn(std::make_shared<CameraIndicatorSpawnDto>(engine::Vector3{100, 100, 0}, &target->transform(),
                                                           nullptr));
    EXPECT_EQ(apple->transform().position(), (engine::Vector3{5, 5, 0}));
}

class TileIndicatorTest : public IndicatorKindsTest {
protected:
    TileIndicatorCtrl* TakeTile() {
        return Take<TileIndicatorCtrl>([](engine::SceneObject&, TileIndicatorCtrl& self) {
            self.pathData = LinearPath(0.5f);
            // With a scale of 0 the middle point lies halfway along the straight line, which keeps
            // the expected positions simple.
            self.midPointTargetDeltaScale = 0.0f;
        });
    }
    engine::Transform& Tile(engine::Vector3 world) {
        auto* tile = engine::SceneObject::Create("Tile");
        tile->transform().localPosition = world;
        return tile->transform();
    }
};

TEST_F(TileIndicatorTest, ATileOnScreenStartsWhereItShowsAndFollowsACurveToItsMission) {
    TileIndicatorCtrl* indicator = TakeTile();
    int completed = 0;
    indicator->Spawn(
        std::make_shared<TileIndicatorSpawnDto>(Tile({1, 1, 0}), &target->transform(), [&] { ++completed; }));
    // World (1, 1) shows at 500 + 100 * 1 = 600 on both axes.
    EXPECT_EQ(indicator->transform().position(), (engine::Vector3{600, 600, 0}));
    // 15 frames are 0.25 s, half of the 0.5 s flight, so x is 600 + (900 - 600) / 2 = 750. With 17
    // more, 32 frames are 0.53 s, past the end.
    StepFrames(15);
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(indicator->transform().position().x, 750.0f, 1.0f) << "halfway along";
    StepFrames(17);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pool->CountInactive(), 1);
}

TEST_F(TileIndicatorTest, ATileOutsideTheCanvasCompletesAndReleasesAtOnce) {
    TileIndicatorCtrl* indicator = TakeTile();
    int completed = 0;
    // World x = 20 maps to screen x = 500 + 2000 = 2500, outside the 1000-pixel canvas. There is
    // no flight, but the completion callback still runs once, within Spawn, so whoever waits for
    // it is not left waiting.
    indicator->Spawn(
        std::make_shared<TileIndicatorSpawnDto>(Tile({20, 0, 0}), &target->transform(), [&] { ++completed; }));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pool->CountInactive(), 1);
}

TEST_F(TileIndicatorTest, TheCurvesMiddlePointLeansAwayFromTheTarget) {
    TileIndicatorCtrl* indicator = TakeTile();
    indicator->midPointTargetDeltaScale = 0.5f;
    struct Case {
        float targetX;
        bool flip;
        float middleX;
    };
    for (const Case& c : {Case{4, false, 0}, Case{-4, false, 0}, Case{4, true, 4}, Case{-4, true, -4}}) {
        // The middle point starts halfway and shifts in x by the distance to the target times the
        // scale. For a target at x = 4, halfway is 2 and the shift is 4 * 0.5 = 2, giving 0
        // without the flip and 4 with it. For -4 the signs turn round, giving 0 and -4. The height
        // stays halfway, at 1.
        indicator->flipMidPointDirection = c.flip;
        const auto points = indicator->PathPoints({0, 0, 0}, {c.targetX, 2, 0});
        ASSERT_EQ(points.size(), 3u);
        EXPECT_EQ(points[1], (engine::Vector3{c.middleX, 1, 0})) << c.targetX << " " << c.flip;
    }
}

TEST_F(TileIndicatorTest, ATileRecordIsNeededExactly) {
    TileIndicatorCtrl* indicator = TakeTile();
    bool called = false;
    indicator->Spawn(std::make_shared<AppleIndicatorSpawnDto>(engine::Vector3{}, &target->transform(),
                                                              [&] { called = true; }));
    // A refused record neither runs its callback nor releases the indicator, whereas a tile off
    // the canvas does both.
    EXPECT_FALSE(called);
    EXPECT_EQ(pool->CountInactive(), 0);
}

TEST_F(TileIndicatorTest, DoScaleHalvesTheScaleRoot) {
    TileIndicatorCtrl* indicator = TakeTile();
    indicator->scaleRoot = indicator->sceneObject();
    indicator->scaleData = std::make_shared<ScaleTweenData>();
    indicator->scaleData->duration = 0.25f;
    indicator->DoScale();
    // 20 frames are 0.33 s, past the 0.25 s tween, so the scale has reached its end value.
    StepFrames(20);
    EXPECT_EQ(indicator->transform().localScale, (engine::Vector3{0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace lexiburst
