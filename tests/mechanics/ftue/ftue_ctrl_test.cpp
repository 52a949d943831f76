/*
 * Raises first-time hints through FtueEvents and checks what the overlay shows and in which order
 * things happen. The fixture builds a menu whose buttons serve as hint sources, and an overlay
 * with the controller, its hand and two sequencers. A typical test raises ShowFtue, steps three
 * frames until the copied button listens, then raises the copy's click and steps once more.
 * Sequence starts, button presses and the clear event go into one shared list, so a single
 * comparison covers both what happened and its order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/subscription.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "mechanics/ftue/ftue_ctrl.h"
#include "mechanics/ftue/ftue_data.h"
#include "mechanics/ftue/ftue_events.h"
#include "mechanics/ftue/ftue_hand_ctrl.h"
#include "mechanics/ftue/ftue_item_ctrl.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;
using engine::Vector3;

// A menu canvas with buttons to hint at, and the hints' overlay over it with
// empty show and hide sequences whose starts are counted.
class FtueCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        menu = engine::CreateUIObject("Menu");
        menu->AddComponent<engine::Canvas>();
        // These handlers capture the fixture, so they are gathered in one set that TearDown can
        // drop while the fixture still exists.
        subscriptions += FtueEvents::ClearFtue.Add([this] { events.push_back("clear"); });
        subscriptions += FtueEvents::FtueSceneLoaded.Add([this] { events.push_back("loaded"); });

        overlay = engine::CreateUIObject("Overlay");
        // The overlay stays inactive while it is put together and is switched on only after the
        // controller has its sequencers, parent and hand.
        overlay->SetActive(false);
        overlay->AddComponent<engine::Canvas>()->sortingOrder = 5;
        parent = engine::CreateUIObject("FtueObjectParent", overlay);
        parent->GetComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
        SceneObject* handObject = engine::CreateUIObject("Hand", overlay);
        visual = engine::CreateUIObject("HandVisual", handObject);
        hand = handObject->AddComponent<FtueHandCtrl>();
        hand->visualTransform = visual;
        auto* show = overlay->AddComponent<SequencerCtrl>();
        auto* hide = overlay->AddComponent<SequencerCtrl>();
        subscriptions += show->onSequenceStart.Add([this] { events.push_back("show"); });
        subscriptions += hide->onSequenceStart.Add([this] { events.push_back("hide"); });
        ctrl = overlay->AddComponent<FtueCtrl>();
        ctrl->showSequencer = show;
        ctrl->hideSequencer = hide;
        ctrl->ftueObjectParent = parent;
        ctrl->ftueHand = hand;
        overlay->SetActive(true);
        StepFrame();
        // Drops whatever the start-up frame logged, so a test's expected list begins with its own
        // first event.
        events.clear();
    }
    void TearDown() override {
        // Goes before the base teardown, so nothing raised while the scene is taken down can reach
        // handlers that capture this fixture.
        subscriptions.Clear();
        EngineTest::TearDown();
    }

    // A button of 300 x 120 whose presses are logged by name.
    SceneObject* MakeSource(const std::string& name, engine::Vector2 at = {}) {
        SceneObject* object = engine::CreateUIObject(name, menu);
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta({300, 120});
        rect->SetAnchoredPosition(at);
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        // The name is captured by value because the handler runs long after the parameter has
        // gone.
        subscriptions += button->onClick.Add([this, name] { events.push_back(name); });
        return object;
    }
    // Builds a new record on each call, so two hints never share state even when they name the
    // same source. With the defaults the hand stays out of the picture.
    static std::shared_ptr<FtueData> Hint(SceneObject* source, bool useHand = false,
                                          HandAnchor anchor = HandAnchor::None) {
        auto data = std::make_shared<FtueData>();
        data->sourceObject = source;
        data->useHand = useHand;
        data->handAnchor = anchor;
        return data;
    }
    // The show routine's three one-frame steps: copied, hand placed, listening.
    void LetTheHintSettle() { StepFrames(3); }
    // Raises the copy's click event directly, without any pointer input, then steps a frame for
    // the controller to react. The fatal assertion leaves only this helper, so the calling test
    // carries on after a failure here.
    void TapTheCopy() {
        ASSERT_TRUE(ctrl->copiedButton) << "a copy shows";
        ctrl->copiedButton->onClick.Raise();
        StepFrame();
    }
    // Gives "none" when no copy is shown, so a comparison reports a missing copy instead of
    // dereferencing an empty reference.
    std::string CopiedName() const { return ctrl->copiedObject ? ctrl->copiedObject->name() : "none"; }

    SceneObject* menu = nullptr;
    SceneObject* overlay = nullptr;
    SceneObject* parent = nullptr;
    SceneObject* visual = nullptr;
    FtueHandCtrl* hand = nullptr;
    FtueCtrl* ctrl = nullptr;
    engine::SubscriptionSet subscriptions;
    // One log for all sources. Because presses, sequence starts and FtueEvents share it, their
    // order relative to each other can be compared too.
    std::vector<std::string> events;
};

TEST_F(FtueCtrlTest, TheSceneSaysItCanShowHintsWhenItStarts) {
    FtueEvents::FtueSceneLoaded.Raise();  // as a second scene would
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    EXPECT_FALSE(hand->sceneObject()->activeSelf()) << "no hand before a hint";
}

TEST_F(FtueCtrlTest, TwoHintsShowOneAfterTheOtherAndTheOverlayHidesAfterTheLast) {
    SceneObject* shop = MakeSource("Shop");
    SceneObject* path = MakeSource("Path", {0, 300});
    FtueEvents::ShowFtue.Raise(Hint(shop));
    FtueEvents::ShowFtue.Raise(Hint(path));
    // The first hint becomes the current one as soon as it is raised and is not counted, so two
    // raises leave one waiting.
    EXPECT_EQ(ctrl->QueuedCount(), 1u);
    LetTheHintSettle();
    EXPECT_EQ(CopiedName(), "Shop (Clone)");
    EXPECT_EQ(ctrl->copiedObject->parent(), parent);

    // This tap ends the first hint and starts the second, which then needs its own three frames
    // before its copy can be tapped.
    TapTheCopy();
    LetTheHintSettle();
    EXPECT_EQ(CopiedName(), "Path (Clone)");
    EXPECT_EQ(ctrl->QueuedCount(), 0u);
    TapTheCopy();
    StepFrames(3);
    EXPECT_EQ(CopiedName(), "none");
    EXPECT_EQ(ctrl->currentFtueData, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "Shop", "show", "Path", "clear", "hide"}))
        << "each copy taps its own button; the overlay hides once, after the last";
}

TEST_F(FtueCtrlTest, AHintWithoutAButtonOrDataIsPassedOver) {
    SceneObject* shop = MakeSource("Shop");
    // A source that exists but carries no Button. Unlike the null cases below, the lack shows only
    // when the object is searched for one.
    SceneObject* plain = engine::CreateUIObject("Label", menu);
    SceneObject* play = MakeSource("Play");
    FtueEvents::ShowFtue.Raise(nullptr);
    FtueEvents::ShowFtue.Raise(Hint(nullptr));
    EXPECT_EQ(ctrl->currentFtueData, nullptr) << "nothing to show is not queued";
    FtueEvents::ShowFtue.Raise(Hint(shop));
    FtueEvents::ShowFtue.Raise(Hint(plain));
    FtueEvents::ShowFtue.Raise(Hint(play));
    LetTheHintSettle();
    TapTheCopy();
    LetTheHintSettle();
    EXPECT_EQ(CopiedName(), "Play (Clone)");
    EXPECT_EQ(events, (std::vector<std::string>{"show", "Shop", "show"}))
        << "the buttonless hint neither shows nor clears the overlay";
}

TEST_F(FtueCtrlTest, ALoneButtonlessHintClearsTheOverlayAtOnce) {
    // No hint waits behind this one, so passing it over empties the queue. That is why clear and
    // hide are logged here although no show came before them, while a buttonless hint with a
    // successor logs neither.
    FtueEvents::ShowFtue.Raise(Hint(engine::CreateUIObject("Label", menu)));
    StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"clear", "hide"}));
}

TEST_F(FtueCtrlTest, ATapOnTheCopyPressesTheRealButtonThenRunsTheHintsActionThenEnds) {
    SceneObject* play = MakeSource("Play");
    auto hint = Hint(play);
    hint->onClick = [this] { events.push_back("onClick"); };
    FtueEvents::ShowFtue.Raise(hint);
    // One frame short of a settled hint: the copy already exists, but the step that attaches its
    // listener has not run.
    StepFrames(2);
    ASSERT_TRUE(ctrl->copiedButton);
    // Switched off by hand so that the third frame's switching it on again can be seen.
    ctrl->copiedButton->interactable = false;
    EXPECT_FALSE(ctrl->copiedButton->onClick.HasHandlers()) << "the copy listens from the third frame on";
    StepFrame();
    EXPECT_TRUE(ctrl->copiedButton->interactable) << "the hint's action makes the copy usable";
    // A checked reference, not a raw pointer: it turns false once the object is destroyed, which
    // is what the end of this test reads.
    const engine::Ref<SceneObject> copy = ctrl->copiedObject;
    TapTheCopy();
    EXPECT_EQ(events, (std::vector<std::string>{"show", "Play", "onClick", "clear", "hide"}));
    EXPECT_FALSE(copy) << "the copy goes";
    EXPECT_FALSE(hand->sceneObject()->activeSelf());
}

TEST_F(FtueCtrlTest, TheCopySitsOverItsButtonAtItsScaleOnTopOfTheOverlay) {
    // An off-centre position and, below, a scale other than one, so that a copy left at its
    // default place or size would fail the comparisons.
    SceneObject* shop = MakeSource("Shop", {-250, -700});
    shop->transform().localScale = {1.2f, 1.2f, 1.0f};
    SceneObject* earlier = engine::CreateUIObject("Earlier", parent);
    FtueEvents::ShowFtue.Raise(Hint(shop));
    LetTheHintSettle();
    ASSERT_TRUE(ctrl->copiedObject);
    // The copy goes in as the first child, which pushes the object that was there before from
    // index 0 to 1.
    EXPECT_EQ(ctrl->copiedObject->GetSiblingIndex(), 0);
    EXPECT_EQ(earlier->GetSiblingIndex(), 1);
    const Vector3 at = ctrl->copiedObject->transform().position();
    EXPECT_NEAR(at.x, shop->transform().position().x, 1e-3f);
    EXPECT_NEAR(at.y, shop->transform().position().y, 1e-3f);
    EXPECT_EQ(ctrl->copiedObject->transform().localPosition.z, 0.0f);
    EXPECT_EQ(ctrl->copiedObject->transform().localScale, (Vector3{1.2f, 1.2f, 1.0f}));
}

TEST_F(FtueCtrlTest, TheCopyShowsItsHintOnlyPartsAndTheRealButtonKeepsThemHidden) {
    SceneObject* play = MakeSource("Play");
    SceneObject* glow = SceneObject::Create("Glow", play);
    // Hidden on the real button from the start. Its listing in ftueObjects is what makes the copy
    // show its own Glow.
    glow->SetActive(false);
    play->AddComponent<FtueItemCtrl>()->ftueObjects.emplace_back(glow);
    FtueEvents::ShowFtue.Raise(Hint(play));
    LetTheHintSettle();
    ASSERT_TRUE(ctrl->copiedObject);
    SceneObject* copiedGlow = ctrl->copiedObject->Find("Glow");
    ASSERT_NE(copiedGlow, nullptr);
    // Together these two checks prove that the copied item points at the copy's child: had it kept
    // the original reference, the menu's Glow would have been switched on instead.
    EXPECT_TRUE(copiedGlow->activeSelf());
    EXPECT_FALSE(glow->activeSelf());
}

TEST_F(FtueCtrlTest, ASourceThatGoesWhileItsHintShowsEndsTheHintAndTheCopyTapsNothing) {
    SceneObject* first = MakeSource("First");
    SceneObject* second = MakeSource("Second");
    FtueEvents::ShowFtue.Raise(Hint(first));
    FtueEvents::ShowFtue.Raise(Hint(second));
    LetTheHintSettle();
    engine::Button* staleCopy = ctrl->copiedButton.Get();
    ASSERT_NE(staleCopy, nullptr);
    // No tap happens here. Losing the source is enough to end the hint, so "First" never appears
    // in the log.
    engine::Destroy(first);
    StepFrame();
    EXPECT_EQ(ctrl->currentFtueData->sourceObject.Get(), second) << "the next hint shows";
    LetTheHintSettle();
    EXPECT_EQ(CopiedName(), "Second (Clone)");

    // A source that goes between the raise and the copy is passed over too.
    SceneObject* third = MakeSource("Third");
    TapTheCopy();
    FtueEvents::ShowFtue.Raise(Hint(third));
    engine::Destroy(third);
    LetTheHintSettle();
    EXPECT_EQ(CopiedName(), "none");
    // The two leading shows belong to First and Second, and the tap on Second empties the queue.
    // Third's show still starts although its source goes before a frame passes; finding nothing to
    // copy then clears and hides again.
    EXPECT_EQ(events,
              (std::vector<std::string>{"show", "show", "Second", "clear", "hide", "show", "clear", "hide"}));
}

TEST_F(FtueCtrlTest, ACopyForwardsNoTapOnceTheRealButtonIsGone) {
    SceneObject* play = MakeSource("Play");
    FtueEvents::ShowFtue.Raise(Hint(play));
    LetTheHintSettle();
    // The real button goes, its object stays.
    engine::Destroy(play->GetComponent<engine::Button>());
    // With the source object still there the hint does not end by itself. The tap ends it, but
    // "Play" is missing from the log because no button was left to press.
    TapTheCopy();
    EXPECT_EQ(events, (std::vector<std::string>{"show", "clear", "hide"}));
}

TEST_F(FtueCtrlTest, WithoutUseHandTheHandStaysHidden) {
    // An anchor is given on purpose: useHand alone decides whether the hand appears.
    FtueEvents::ShowFtue.Raise(Hint(MakeSource("Play"), false, HandAnchor::TopLeft));
    LetTheHintSettle();
    StepFrame();
    EXPECT_FALSE(hand->sceneObject()->activeSelf());
}

// The hand stands on the copy's pivot; its drawing goes to the anchor's
// corner or edge of a 300 x 120 rect around the pivot (x -150, y -60),
// turned and mirrored by the anchor.
TEST_F(FtueCtrlTest, TheHandPointsFromEachAnchorOfTheCopy) {
    // One row per anchor: where the hand's drawing should stand, its turn about z in degrees, and
    // the sign of its horizontal scale.
    struct Case {
        HandAnchor anchor;
        Vector3 local;
        float rotation;
        float sign;
    };
    // A position that no corner or edge would give, so None and Middle can prove that they leave
    // the drawing where it was.
    const Vector3 unchanged{7, 9, 0};
    // The two left corners mirror the right ones by negating the rotation and flipping the sign:
    // TopRight is 140 and 1, TopLeft -140 and -1. Left negates only the rotation, and None and
    // Middle share 140 and 1.
    const Case cases[] = {
        {HandAnchor::None, unchanged, 140, 1},       {HandAnchor::TopLeft, {-150, 60, 0}, -140, -1},
        {HandAnchor::TopMiddle, {0, 60, 0}, 180, 1}, {HandAnchor::TopRight, {150, 60, 0}, 140, 1},
        {HandAnchor::Left, {-150, 0, 0}, -90, 1},    {HandAnchor::Middle, unchanged, 140, 1},
        {HandAnchor::Right, {150, 0, 0}, 90, 1},     {HandAnchor::BottomLeft, {-150, -60, 0}, -45, -1},
        {HandAnchor::BottomMiddle, {0, -60, 0}, 0, 1}, {HandAnchor::BottomRight, {150, -60, 0}, 45, 1},
    };
    SceneObject* play = MakeSource("Play", {100, -400});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // Set anew for each anchor, since the pass before moved the drawing. The scale of -2 makes
        // the reset to 1 visible.
        visual->transform().localPosition = unchanged;
        visual->transform().localScale = {-2, 1, 1};
        FtueEvents::ShowFtue.Raise(Hint(play, true, c.anchor));
        StepFrames(2);
        ASSERT_TRUE(hand->sceneObject()->activeSelf()) << "shown with the copy";
        EXPECT_EQ(visual->transform().localScale, (Vector3{1, 1, 0})) << "reset while it waits a frame";
        StepFrame();
        const Vector3 handAt = hand->transform().position();
        EXPECT_NEAR(handAt.x, ctrl->copiedObject->transform().position().x, 1e-3f);
        EXPECT_NEAR(handAt.y, ctrl->copiedObject->transform().position().y, 1e-3f);
        EXPECT_EQ(hand->transform().localPosition.z, 0.0f);
        const Vector3 local = visual->transform().localPosition;
        EXPECT_NEAR(local.x, c.local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.local.y, 1e-3f);
        EXPECT_EQ(visual->transform().localScale.x, c.sign);
        EXPECT_FLOAT_EQ(visual->transform().localEulerAngles().z, c.rotation);
        // The static lookups are held to the same row, so the table and the placed hand cannot
        // drift apart.
        EXPECT_FLOAT_EQ(FtueHandCtrl::Rotation(c.anchor), c.rotation);
        EXPECT_FLOAT_EQ(FtueHandCtrl::HorizontalSign(c.anchor), c.sign);
        // Ends the hint, so the next anchor starts with an empty queue and a hidden hand.
        TapTheCopy();
        EXPECT_FALSE(hand->sceneObject()->activeSelf()) << "hidden with the hint";
    }
}

}  // namespace
}  // namespace lexiburst
