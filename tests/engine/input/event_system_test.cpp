/*
 * Feeds touches and mouse input to the event system and checks which UI object answers: by canvas
 * order, through canvas groups, on leaving an object, and when a drag in a scroll view takes over
 * from a button. InputFeed calls take effect when a frame is stepped, so the checks come after a
 * StepFrame or a Tap. Probes record what reaches their own object, and the fixture's click list
 * shows which button fired. Nearly all tests build the same two overlapping buttons and differ in
 * what they change afterwards.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui_tap_test.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace {

using engine::InputFeed;
using engine::TouchPhase;
using engine::Vector2;
using lexiburst::test::EngineTest;
using lexiburst::test::MakeButton;
using lexiburst::test::MakeOverlayCanvas;

// The middle of a 1080 x 1920 screen, where the overlapping buttons lie.
constexpr Vector2 kCenter{540, 960};

// Records the pointer events that reach its object.
struct Probe : engine::Behaviour,
               engine::IPointerDownHandler,
               engine::IPointerUpHandler,
               engine::IBeginDragHandler,
               engine::IDragHandler,
               engine::IEndDragHandler {
    // Kept in order of arrival, so that tests can compare the whole sequence.
    std::vector<std::string> events;
    void OnPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(engine::PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { events.push_back("end"); }
};

class PointerRoutingTest : public lexiburst::test::UiTapTest {
protected:
    // Two overlapping buttons of 300 x 300 at the screen centre, on two canvases.
    void BuildOverlappingButtons(int firstOrder, int secondOrder) {
        // A second call overwrites these pointers without destroying what they pointed to, so a
        // test that builds twice destroys the old canvases first.
        first = MakeOverlayCanvas("first", firstOrder);
        second = MakeOverlayCanvas("second", secondOrder);
        firstButton = MakeButton("firstButton", first->sceneObject(), {300, 300});
        secondButton = MakeButton("secondButton", second->sceneObject(), {300, 300});
        firstButton->onClick.Add([this] { clicks.push_back("first"); });
        secondButton->onClick.Add([this] { clicks.push_back("second"); });
    }

    engine::Canvas* first = nullptr;
    engine::Canvas* second = nullptr;
    engine::Button* firstButton = nullptr;
    engine::Button* secondButton = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(PointerRoutingTest, PointerDownGoesToTheTopButtonOfTwoOverlappingCanvasesBySortOrder) {
    struct Case {
        int firstOrder, secondOrder;
        const char* expected;
    };
    // Equal orders: the canvas made later draws on top.
    for (const Case& c : {Case{0, 5, "second"}, Case{10, 5, "first"}, Case{3, 3, "second"}}) {
        SCOPED_TRACE(std::to_string(c.firstOrder) + " vs " + std::to_string(c.secondOrder));
        // The list belongs to the fixture and would carry the last case's click into this one.
        clicks.clear();
        BuildOverlappingButtons(c.firstOrder, c.secondOrder);
        auto* firstProbe = firstButton->sceneObject()->AddComponent<Probe>();
        auto* secondProbe = secondButton->sceneObject()->AddComponent<Probe>();

        // The finger stays down over this step, so the pressed state can be read before the
        // release ends it.
        InputFeed::Touch(0, TouchPhase::Began, kCenter);
        StepFrame();
        const bool secondOnTop = std::string(c.expected) == "second";
        EXPECT_EQ(secondButton->isPointerDown(), secondOnTop);
        EXPECT_EQ(firstButton->isPointerDown(), !secondOnTop);
        EXPECT_EQ((secondOnTop ? secondProbe : firstProbe)->events, (std::vector<std::string>{"down"}));
        // The button underneath gets no event at all: the press is not passed on to it.
        EXPECT_TRUE((secondOnTop ? firstProbe : secondProbe)->events.empty());

        InputFeed::Touch(0, TouchPhase::Ended, kCenter);
        StepFrame();
        EXPECT_EQ(clicks, (std::vector<std::string>{c.expected}));
        // The old canvases must go before the next case builds its own at the same spot, or their
        // buttons would compete for the touch.
        engine::Destroy(first->sceneObject());
        engine::Destroy(second->sceneObject());
        StepFrame();
    }
}

TEST_F(PointerRoutingTest, ACanvasGroupThatBlocksNoRaycastsLetsTheClickThroughAndANonInteractableOneSwallowsIt) {
    BuildOverlappingButtons(0, 5);
    // The group sits on the canvas object and governs the button below it in the tree.
    auto* group = second->sceneObject()->AddComponent<engine::CanvasGroup>();

    group->blocksRaycasts = false;
    Tap(kCenter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"first"}));

    // Still hit, so nothing below is reached, but it does not click.
    clicks.clear();
    group->blocksRaycasts = true;
    group->interactable = false;
    Tap(kCenter);
    EXPECT_TRUE(clicks.empty());

    // A group that ignores its parents takes back control below it.
    auto* inner = secondButton->sceneObject()->AddComponent<engine::CanvasGroup>();
    inner->ignoreParentGroups = true;
    Tap(kCenter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"second"}));
}

TEST_F(PointerRoutingTest, ANestedCanvasThatOverridesSortingDrawsByItsOwnOrder) {
    BuildOverlappingButtons(0, 10);
    auto* nested = engine::CreateUIObject("nested", first->sceneObject());
    auto* nestedCanvas = nested->AddComponent<engine::Canvas>();
    // With the override on, the nested canvas competes with its own 20 against 10, although its
    // parent's order is 0.
    nestedCanvas->overrideSorting = true;
    nestedCanvas->sortingOrder = 20;
    auto* nestedButton = MakeButton("nestedButton", nested, {50, 50});
    nestedButton->onClick.Add([this] { clicks.push_back("nested"); });
    Tap(kCenter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"nested"}));

    clicks.clear();
    nestedCanvas->overrideSorting = false;  // now it draws with its parent, under the second canvas
    Tap(kCenter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"second"}));
}

TEST_F(PointerRoutingTest, AClickNeedsTheReleaseOverThePressedButtonAndNoCancel) {
    BuildOverlappingButtons(0, 5);
    InputFeed::Touch(0, TouchPhase::Began, kCenter);
    // A button 300 wide at the centre covers x 390 to 690 and y 810 to 1110, so this release is
    // well off it.
    InputFeed::Touch(0, TouchPhase::Ended, {100, 100});
    // Press and release were fed together; two frames are stepped so that both are handled.
    StepFrames(2);
    InputFeed::Touch(0, TouchPhase::Began, kCenter);
    // A cancel in the very place of the press still makes no click.
    InputFeed::Touch(0, TouchPhase::Cancelled, kCenter);
    StepFrames(2);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(secondButton->isPointerDown());
}

TEST_F(PointerRoutingTest, ThePointerIsOverUiOnlyWhileAFingerIsOnAGraphic) {
    BuildOverlappingButtons(0, 5);
    // One finger on empty screen and one on a button show that the answer is kept for each finger
    // id.
    InputFeed::Touch(0, TouchPhase::Began, {100, 100});
    InputFeed::Touch(1, TouchPhase::Began, kCenter);
    StepFrame();
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI(0));
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI(1));
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI());  // no mouse
    const auto hits = engine::EventSystem::RaycastAll(kCenter);
    // The raycast does not stop at the top object: both buttons are listed, the one on the higher
    // canvas first.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.Get(), secondButton->sceneObject());
    EXPECT_EQ(hits[1].object.Get(), firstButton->sceneObject());

    InputFeed::Touch(1, TouchPhase::Ended, kCenter);
    StepFrame();
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI(1));  // the frame it lifts, over the button
    StepFrame();
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI(1));
}

// Records only the exits that reach its object.
struct ExitProbe : engine::Behaviour, engine::IPointerExitHandler {
    int exits = 0;
    void OnPointerExit(engine::PointerEventData&) override { ++exits; }
};

TEST_F(PointerRoutingTest, APointerThatLeavesOrLiftsOffAnObjectSendsItOneExit) {
    BuildOverlappingButtons(0, 5);
    auto* probe = secondButton->sceneObject()->AddComponent<ExitProbe>();
    InputFeed::Touch(0, TouchPhase::Began, kCenter);
    StepFrame();
    // 10 pixels to the right is far inside the button's edge at 150 from its centre, so no exit is
    // due.
    InputFeed::Touch(0, TouchPhase::Moved, kCenter + Vector2{10, 0});  // still over the same button
    StepFrame();
    EXPECT_EQ(probe->exits, 0);
    InputFeed::Touch(0, TouchPhase::Moved, {100, 100});
    StepFrame();
    EXPECT_EQ(probe->exits, 1);
    InputFeed::Touch(0, TouchPhase::Ended, {100, 100});
    StepFrames(2);
    EXPECT_EQ(probe->exits, 1);  // it had left already

    Tap(kCenter);  // lifting the finger leaves the object too, once it is gone
    EXPECT_EQ(probe->exits, 1);
    StepFrame();
    EXPECT_EQ(probe->exits, 2);
    // A mouse with no button pressed enters and leaves objects as well; moving it off brings the
    // third exit.
    InputFeed::MouseMove(kCenter);
    StepFrame();
    InputFeed::MouseMove({100, 100});
    StepFrame();
    EXPECT_EQ(probe->exits, 3);
}

TEST_F(PointerRoutingTest, TheMouseClicksWhenNoFingerIsDown) {
    BuildOverlappingButtons(0, 5);
    InputFeed::MouseMove(kCenter);
    // Press and release are fed at once and handled over the two frames below.
    InputFeed::MouseButton(0, true);
    InputFeed::MouseButton(0, false);
    StepFrames(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"second"}));
    // Without an id the question is about the mouse, which still rests on the button after its
    // click.
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI());
}

TEST_F(PointerRoutingTest, AThrowingClickHandlerIsLoggedAndTheFrameGoesOn) {
    BuildOverlappingButtons(0, 5);
    // Added after the fixture's own handler, which therefore records its click before this one
    // throws.
    secondButton->onClick.Add([] { throw std::runtime_error("boom"); });
    Tap(kCenter);
    StepFrame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Exception, "boom"));
}

TEST_F(PointerRoutingTest, ADragGoesToTheScrollViewAndStealsTheClickFromAButtonInIt) {
    auto* canvas = MakeOverlayCanvas("canvas", 0);
    auto* view = engine::CreateUIObject("view", canvas->sceneObject());
    view->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
    view->AddComponent<engine::Image>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* content = engine::CreateUIObject("content", view)->GetComponent<engine::RectTransform>();
    // 1200 high in a view of 400 leaves 800 to scroll.
    content->SetSizeDelta({400, 1200});
    // Anchor and pivot both sit at the top centre, so the content starts level with the view's
    // top, and its anchored y grows as it is dragged up.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    // Without inertia the content stops where the finger leaves it, which makes the final position
    // exact.
    scroll->inertia = false;
    // Placed on the view and not on the item, to see which events travel up from the button under
    // the finger.
    auto* probe = view->AddComponent<Probe>();
    // Content hangs from the view's top (y 1160): its centre anchor is 600
    // below, so the item sits at the screen centre.
    auto* item = MakeButton("item", content->sceneObject(), {300, 100}, {0, 400});
    int itemClicks = 0;
    item->onClick.Add([&] { ++itemClicks; });
    std::vector<Vector2> changes;
    scroll->onValueChanged.Add([&](Vector2 p) { changes.push_back(p); });
    StepFrame();

    // Press on the item, pass the drag threshold, then drag 300 further up:
    // the content follows from where the drag began.
    InputFeed::Touch(0, TouchPhase::Began, kCenter);
    StepFrame();
    // The first move, of 20, starts the drag, and the content is measured from there: 320 - 20 =
    // 300.
    for (float y : {20.0f, 120.0f, 220.0f, 320.0f}) {
        InputFeed::Touch(0, TouchPhase::Moved, kCenter + Vector2{0, y});
        StepFrame();
    }
    InputFeed::Touch(0, TouchPhase::Ended, kCenter + Vector2{0, 320});
    StepFrame();

    EXPECT_EQ(itemClicks, 0);
    // The drag has taken the press away from the button, so the release over the view cannot click
    // it.
    EXPECT_FALSE(item->isPointerDown());
    // There is no "down" or "up" because the item's button took the press. The first move gives
    // both "begin" and "drag", and each later one a "drag".
    EXPECT_EQ(probe->events, (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "end"}));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
    ASSERT_FALSE(changes.empty());
    // The value is 1 at the top and falls as the content scrolls: 1 - 300 / 800 = 0.625.
    EXPECT_NEAR(changes.back().y, 1.0f - 300.0f / 800.0f, 1e-3f);
    EXPECT_FALSE(scroll->isDragging());
}

}  // namespace
