/*
 * Plays whole coin flights between a reward rectangle and the HUD's currency tally, and checks
 * what the tally shows, when callbacks come and how flights end early. A request goes to
 * CoinFlyService, which creates itself when there is something to fly and runs each flight in a
 * session below its own object. While a flight runs it holds a lock on the tally, so the shown
 * amount follows the landing coins and not the balance. The balance is changed before the flight
 * in both directions; the flight only presents the change. Each flight must complete once and
 * release its lock, also when it is cut short.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/economy/currency_display.h"
#include "meta/economy/economy_progression_state.h"
#include "presentation/coin_fly/coin_fly_effect_session.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "presentation/coin_fly/coin_fly_sprite_factory.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;
using engine::Vector2;

// With both anchors in the middle, the position is an offset from the parent's centre and the size
// delta is the size itself. On a 1080 x 1920 canvas the tally at (300, 800) has its centre at
// pixel (840, 1760).
engine::RectTransform* PlacedRect(const char* name, SceneObject* parent, Vector2 at, Vector2 size = {100, 100}) {
    auto* rect = engine::CreateUIObject(name, parent)->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A HUD holding 100 coins in its tally at the top right, and a reward
// rectangle at the bottom left, on a 1080 x 1920 screen.
class CoinFlyTest : public test::EngineTest {
protected:
    void SetUp() override {
        config = std::make_shared<CoinFlyEffectConfig>();
        // The config has to be given before the first Play; a flight without it ends in an error,
        // as a later test shows.
        CoinFlyService::Configure(config);
        EconomyProgressionState::AddItem("coins", 100);
        hud = engine::CreateUIObject("Hud")->AddComponent<engine::Canvas>()->sceneObject();
        engine::RectTransform* tallyRect = PlacedRect("Tally", hud, {300, 800}, {240, 100});
        tally = tallyRect->sceneObject()->AddComponent<CurrencyDisplay>();
        tally->currencyAmountText = tallyRect->sceneObject()->AddComponent<engine::Text>();
        source = PlacedRect("Reward", hud, {-300, -600});
        StepFrame();
    }

    // The reward rectangle is put at the end that isn't the tally: the start when earning, the
    // target when spending. The other anchor stays unset and the service finds the tally by
    // itself.
    std::shared_ptr<CoinFlyRequest> Request(int amount, CoinFlyDirection direction = CoinFlyDirection::EarnToTally) {
        auto request = std::make_shared<CoinFlyRequest>();
        (direction == CoinFlyDirection::EarnToTally ? request->sourceAnchor : request->targetAnchor) = source;
        request->currencyAmount = amount;
        request->direction = direction;
        request->onComplete = [this] { ++completed; };
        return request;
    }
    // Gives null until the service and its session exist. Inactive children are searched too,
    // because a session may be switched off.
    CoinFlyEffectSession* Session() const {
        CoinFlyService* service = CoinFlyService::Instance();
        return service ? service->sceneObject()->GetComponentInChildren<CoinFlyEffectSession>(true) : nullptr;
    }
    // Counts the coins whose image object is switched on; a coin without an image adds nothing.
    int ShownCoins() const {
        int shown = 0;
        if (const CoinFlyEffectSession* session = Session())
            for (const auto& coin : session->coins()) shown += coin.image && coin.image->sceneObject()->activeSelf();
        return shown;
    }
    // Until one more flight has completed.
    bool RunToEnd() {
        // Comparing with the count at the start lets a test call this for one flight after
        // another.
        const int before = completed;
        return StepUntil([this, before] { return completed > before; }, 400);
    }

    std::shared_ptr<CoinFlyEffectConfig> config;
    SceneObject* hud = nullptr;
    CurrencyDisplay* tally = nullptr;
    engine::RectTransform* source = nullptr;
    int completed = 0;
};

TEST_F(CoinFlyTest, AnEarnedFlightCountsTheTallyUpFromWhatItHeldBefore) {
    auto request = Request(25);
    std::vector<int> shownOnArrival;
    int carried = 0;
    // The callback runs after the tally has taken in the coin, so the shown amount already
    // includes the value passed here.
    request->onCoinArrived = [&](int value) {
        carried += value;
        shownOnArrival.push_back(tally->shownAmount() - 75);
        EXPECT_EQ(tally->shownAmount(), 75 + carried);
    };
    CoinFlyService::Play(request);
    StepFrames(2);
    // The balance of 100 already includes the reward, so the display has to step back to 100 - 25
    // = 75 before the first coin lands.
    EXPECT_EQ(tally->shownAmount(), 75);
    EXPECT_EQ(tally->currencyAmountText->text, "75");
    // A change of balance in mid-flight stays hidden behind the lock and appears once it is
    // released: 100 + 5 = 105.
    EconomyProgressionState::AddItem("coins", 5);
    EXPECT_EQ(tally->shownAmount(), 75) << "held while the coins fly";
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(completed, 1);
    // An amount of 25 falls in the tier from 20 to 99, which flies seven coins.
    EXPECT_EQ(shownOnArrival.size(), 7u);
    EXPECT_EQ(carried, 25);
    EXPECT_EQ(tally->presentationLocks(), 0);
    EXPECT_EQ(tally->currencyAmountText->text, "105");
    StepFrames(120);
    EXPECT_EQ(completed, 1);
}

TEST_F(CoinFlyTest, ASpentFlightCountsTheTallyDownToWhatIsLeft) {
    auto request = Request(10, CoinFlyDirection::SpendFromTally);
    std::vector<int> shown;
    request->onCoinArrived = [&](int) { shown.push_back(tally->shownAmount()); };
    CoinFlyService::Play(request);
    StepFrames(2);
    // The 10 coins are already gone from the balance of 100, so the display starts at 110 and
    // counts down to it.
    EXPECT_EQ(tally->shownAmount(), 110);
    ASSERT_TRUE(RunToEnd());
    // Ten split over four coins is 3, 3, 2 and 2, which takes 110 to 107, 104, 102 and 100.
    EXPECT_EQ(shown, (std::vector<int>{107, 104, 102, 100}));
    EXPECT_EQ(tally->shownAmount(), 100);
}

TEST_F(CoinFlyTest, TheAmountPicksTheCoinCount) {
    struct Case {
        int amount;
        int coins;
    };
    // The tier's count is an upper limit and the amount itself is another: 3 flies three coins
    // although its tier has four.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{19, 4}, Case{20, 7}, Case{25000, 13}}) {
        completed = 0;
        CoinFlyService::Play(Request(c.amount));
        // The first flight spends a frame waiting for layout, so its coins aren't out straight
        // after Play.
        StepFrames(3);
        EXPECT_EQ(ShownCoins(), c.coins) << c.amount;
        ASSERT_TRUE(RunToEnd());
    }
}

TEST_F(CoinFlyTest, TheAmountIsSplitOverTheCoinsBiggestFirst) {
    // 20 / 7 is 2 with 6 left over, so six coins carry one more and the last carries 2.
    EXPECT_EQ(CoinFlyEffectSession::SplitAmount(20, 7), (std::vector<int>{3, 3, 3, 3, 3, 3, 2}));
    EXPECT_EQ(CoinFlyEffectSession::SplitAmount(10, 4), (std::vector<int>{3, 3, 2, 2}));
    // Here the parts add up to 4, more than the amount. A flight doesn't run into this, since it
    // uses no more coins than the amount has units.
    EXPECT_EQ(CoinFlyEffectSession::SplitAmount(2, 4), (std::vector<int>{1, 1, 1, 1})) << "never below 1";
    auto request = Request(20);
    std::vector<int> values;
    request->onCoinArrived = [&](int value) { values.push_back(value); };
    CoinFlyService::Play(request);
    ASSERT_TRUE(RunToEnd());
    // Sorting through reverse iterators gives descending order, so the check doesn't depend on
    // which coin lands first.
    std::sort(values.rbegin(), values.rend());
    EXPECT_EQ(values, (std::vector<int>{3, 3, 3, 3, 3, 3, 2}));
}

TEST_F(CoinFlyTest, OneCoinIsTheSmallestSize) {
    CoinFlyService::Play(Request(1));
    StepFrames(2);
    ASSERT_NE(Session(), nullptr);
    const auto& coin = Session()->coins().at(0);
    EXPECT_FLOAT_EQ(coin.baseHeight, 62.0f);
    EXPECT_FLOAT_EQ(coin.targetScale, 0.78f);
    // The rectangle keeps the unscaled height; the target scale of 0.78 is held apart from it.
    EXPECT_FLOAT_EQ(coin.image->rectTransform()->sizeDelta().y, 62.0f);
}

TEST_F(CoinFlyTest, CoinsBreakOutAwayFromTheTargetsSide) {
    // This is 1 / √2, each component of a diagonal of length 1.
    constexpr float k = 0.70710677f;
    struct Case {
        Vector2 target;
        Vector2 outward;
    };
    // Each axis points away from the target, and a difference of zero counts as if the target were
    // on the positive side. So (0, 0) gives the same direction as (5, 5), and (0, -5) the same as
    // (5, -5).
    for (const Case c : {Case{{0, 0}, {-k, -k}}, Case{{5, 5}, {-k, -k}}, Case{{-5, -5}, {k, k}},
                         Case{{0, 5}, {-k, -k}}, Case{{0, -5}, {-k, k}}, Case{{5, -5}, {-k, k}}}) {
        const Vector2 outward = CoinFlyEffectSession::OutwardFor({0, 0}, c.target);
        EXPECT_FLOAT_EQ(outward.x, c.outward.x) << c.target.x << "," << c.target.y;
        EXPECT_FLOAT_EQ(outward.y, c.outward.y) << c.target.x << "," << c.target.y;
    }
}

TEST_F(CoinFlyTest, NothingToFlyCompletesAtOnceWithoutAService) {
    CoinFlyService::Play(nullptr);
    CoinFlyService::Play(Request(0));
    CoinFlyService::PlayToCurrencyTally(source, -4, [this] { ++completed; });
    // The null request has no callback to run; the amounts 0 and -4 each complete within the call.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(CoinFlyService::Instance(), nullptr);
    // The search includes inactive objects, so a service that was created and then switched off
    // would be found as well.
    EXPECT_EQ(engine::FindObjectOfType<CoinFlyService>(true), nullptr);
}

TEST_F(CoinFlyTest, AFlightBeforeTheConfigIsGivenIsAnErrorThatStillCompletes) {
    // Takes back the config given in SetUp.
    CoinFlyService::Configure(nullptr);
    CoinFlyService::Play(Request(5));
    // No frame has been stepped, so the completion comes from inside Play. A caller that waits for
    // it isn't left hanging by the error.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, CoinFlyService::MissingConfigError));
    EXPECT_EQ(CoinFlyService::Instance(), nullptr);
}

TEST_F(CoinFlyTest, WithoutATallyOrAnAnchorTheFlightCompletesQuietly) {
    // A switched-off tally isn't used as a target. Unlike the cases that fly nothing, this one
    // does create the service, and the flight ends there.
    tally->sceneObject()->SetActive(false);
    CoinFlyService::Play(Request(5));
    StepFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CoinFlyService::Instance()->activeCount(), 0u);

    // A tally with no rectangle of its own gives the flight nowhere to go.
    SceneObject* bare = SceneObject::Create("BareTally");
    // The object is made without a rectangle, and the HUD's tally is still switched off, so this
    // is the tally the flight gets.
    bare->AddComponent<CurrencyDisplay>();
    CoinFlyService::Play(Request(5, CoinFlyDirection::SpendFromTally));
    StepFrames(3);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(CoinFlyService::Instance()->activeCount(), 0u);
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Error, "CoinFly"));
}

TEST_F(CoinFlyTest, CoinsThatNeverLandAreGivenUpAfterTheFailSafe) {
    CoinFlyService::Play(Request(19));
    StepFrames(2);
    // The fail-safe has to count unscaled time, or it would stand still together with the waits it
    // guards.
    engine::Time::timeScale = 0.0f;  // the waits between steps never end
    // With the two frames before, about 1.03 s have passed, which is short of the limit of 1.64 s.
    StepFrames(60);
    EXPECT_EQ(completed, 0);
    StepFrames(60);  // 2 s, past 0.82 + 2 × 0.16 + 0.5
    // The time scale is global, so it has to be set back before the flight can finish and before
    // other code relies on it.
    engine::Time::timeScale = 1.0f;
    ASSERT_TRUE(StepUntil([this] { return completed > 0; }, 30));
    EXPECT_EQ(tally->presentationLocks(), 0);
    // Although the coins never landed, the tally shows the real balance once its lock is gone.
    EXPECT_EQ(tally->shownAmount(), 100);
    StepFrames(60);
    EXPECT_EQ(completed, 1);
}

TEST_F(CoinFlyTest, AFlightCutShortCompletesOnceAndFreesTheTally) {
    CoinFlyService::Play(Request(25));
    StepFrames(10);
    ASSERT_NE(Session(), nullptr);
    ASSERT_EQ(tally->presentationLocks(), 1);
    // Switching the object off ends the flight within this call; the checks below follow without a
    // frame in between.
    Session()->sceneObject()->SetActive(false);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tally->presentationLocks(), 0);
    EXPECT_EQ(tally->shownAmount(), 100);
    // The steps of the cut flight must not go on and complete it a second time.
    StepFrames(120);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CoinFlyService::Instance()->activeCount(), 0u);

    CoinFlyService::Play(Request(5));
    ASSERT_TRUE(StepUntil([this] { return completed == 2; }, 400)) << "the session is used again";
}

TEST_F(CoinFlyTest, TheFirstFlightAfterASceneChangeWaitsAFrameForLayout) {
    CoinFlyService::Play(Request(5));
    EXPECT_EQ(CoinFlyService::Instance()->activeCount(), 0u) << "the very first waits too";
    StepFrame();
    EXPECT_EQ(CoinFlyService::Instance()->activeCount(), 1u);
    ASSERT_TRUE(RunToEnd());

    CoinFlyService::Play(Request(5));
    EXPECT_EQ(CoinFlyService::Instance()->activeCount(), 1u) << "laid out: at once";
    ASSERT_TRUE(RunToEnd());

    // The event is raised by hand instead of loading a scene, so the HUD and the tally stay in
    // place and only the wait for layout comes back.
    engine::SceneManager::activeSceneChanged.Raise("Next", engine::SceneManager::GetActiveScene());
    CoinFlyService::Play(Request(5));
    EXPECT_EQ(CoinFlyService::Instance()->activeCount(), 0u);
    StepFrame();
    EXPECT_EQ(CoinFlyService::Instance()->activeCount(), 1u);
}

TEST_F(CoinFlyTest, AnAnchorOnAWorldCanvasIsSeenThroughItsCamera) {
    SceneObject* cameraObject = SceneObject::Create("WorldCamera");
    cameraObject->transform().localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    SceneObject* worldObject = engine::CreateUIObject("WorldCanvas");
    auto* world = worldObject->AddComponent<engine::Canvas>();
    world->renderMode = engine::RenderMode::WorldSpace;
    // The rectangle's screen position depends on this camera, unlike that of the overlay the coins
    // are drawn on.
    world->worldCamera = camera;
    worldObject->transform().localPosition = {1, 2, 0};
    // At this scale the rectangle of 100 units is one world unit wide.
    worldObject->transform().localScale = {0.01f, 0.01f, 0.01f};
    // Request reads this field, so it has to be replaced before the request is built.
    source = PlacedRect("Button", worldObject, {0, 0});
    // With a size of 5 a world unit is 192 pixels, so (1, 2) lies at pixel (540 + 192, 960 + 384)
    // = (732, 1344).
    const engine::Vector3 screen = camera->WorldToScreenPoint({1, 2, 0});

    auto request = Request(1, CoinFlyDirection::SpendFromTally);
    // The starting value is far off the screen, so the checks fail if no coin ever arrives.
    Vector2 landed{-1e6f, -1e6f};
    request->onCoinArrived = [&](int) {
        // The position is read inside the callback, while the coin stands where it landed.
        landed = Session()->coins().at(0).image->rectTransform()->anchoredPosition();
    };
    CoinFlyService::Play(request);
    ASSERT_TRUE(RunToEnd());
    // Coin positions count from the middle of the screen, so half its width and height are taken
    // off, which leaves about (192, 384).
    EXPECT_NEAR(landed.x, screen.x - 540.0f, 0.5f);
    EXPECT_NEAR(landed.y, screen.y - 960.0f, 0.5f);
}

TEST_F(CoinFlyTest, ASpinSqueezesTheCoinUnlessAFlipbookTurnsIt) {
    struct Case {
        int frames;
        bool squeezes;
    };
    // One picture can't show a turn, so a flipbook needs at least two before it replaces the
    // squeeze.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        // The service shares this config object, so the change reaches the next flight without
        // another Configure.
        config->coinFlipbookSprites.clear();
        for (int i = 0; i < c.frames; ++i)
            config->coinFlipbookSprites.push_back(CoinFlySpriteFactory::CreateCircleSprite("Frame", 8, 1.0f));
        completed = 0;
        CoinFlyService::Play(Request(1));
        float narrowest = 1.0f;
        for (int frame = 0; frame < 300 && completed == 0; ++frame) {
            StepFrame();
            if (CoinFlyEffectSession* s = Session(); s && !s->coins().empty()) {
                const engine::Vector3 scale = s->coins()[0].image->sceneObject()->transform().localScale;
                // The ratio of width to height shows the squeeze apart from the coin's overall
                // scale. Very small coins are left out, which also avoids dividing by a height of
                // zero.
                if (scale.y > 0.3f) narrowest = std::min(narrowest, scale.x / scale.y);
            }
        }
        EXPECT_EQ(narrowest < 0.9f, c.squeezes) << c.frames << " frames: " << narrowest;
    }
}

TEST_F(CoinFlyTest, WithoutAFireworkTemplateNoParticleObjectIsMade) {
    CoinFlyService::Play(Request(25));
    StepFrames(20);
    // The check is made while the flight is still running, before a finished one could have
    // cleared its objects away.
    ASSERT_NE(CoinFlyService::Instance(), nullptr);
    EXPECT_EQ(CoinFlyService::Instance()->GetParticleHost()->childCount(), 0);
    EXPECT_TRUE(CoinFlyService::Instance()->sceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true).empty());
    ASSERT_TRUE(RunToEnd());
}

TEST_F(CoinFlyTest, AFireworkTemplateWithoutBindingsIsNamedInAWarning) {
    // The template's build function adds nothing, so the object made from it lacks the bindings.
    // The warning gives the name of that object, not the template's name "Sparks".
    config->fireworkEffectPrefab = std::make_shared<engine::Prefab>(engine::Prefab{"Sparks", [](SceneObject&) {}});
    CoinFlyService::Play(Request(1));
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[CoinFly] CoinFlyFirework_0 is missing CoinFlyFireworkBindings."));
}

TEST_F(CoinFlyTest, TheOverlayDrawsAboveEverythingAndTakesNoTouches) {
    CoinFlyService::Play(Request(5));
    // Five frames get past the wait for layout, so the session's object exists when it is looked
    // up below.
    StepFrames(5);
    CoinFlyService* service = CoinFlyService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->sceneObject()->name(), "CoinFlyService");
    EXPECT_EQ(service->OverlayCanvas()->sortingOrder, 5000);
    EXPECT_NE(service->sceneObject()->Find("CoinFlyWorldVfx"), nullptr);
    EXPECT_NE(service->sceneObject()->Find("CoinFlyEffect_0"), nullptr);
    // Hidden graphics are checked too, since they may be shown in a later flight. One that took
    // touches would block the HUD beneath the overlay.
    for (const engine::Graphic* graphic : service->sceneObject()->GetComponentsInChildren<engine::Graphic>(true))
        EXPECT_FALSE(graphic->raycastTarget) << graphic->sceneObject()->name();
}

}  // namespace
}  // namespace lexiburst
