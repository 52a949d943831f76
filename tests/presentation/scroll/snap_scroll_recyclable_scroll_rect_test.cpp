/*
 * Drives a recycling list through jumps, animated scrolls, snapping and drags, and checks where
 * its content ends up. Cells are 100 units tall, so item i is at the top of the view when the
 * content's y is 100 × i. The fixture builds a list of 20 items and lets one frame pass before
 * each test. Tests then move the content directly or through the list and step frames to see what
 * the list does by itself.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/pointer_event_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "presentation/scroll/snap_scroll_recyclable_scroll_rect.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class CountingDataSource : public IRecyclableScrollRectDataSource {
public:
    // Read afresh on each GetItemCount call, so a test can change the length of a list that is
    // already built.
    int count = 20;
    std::vector<int> filled;
    int GetItemCount() override { return count; }
    // Keeps the index of each fill in call order, which shows which items were given a cell.
    void SetCell(ICell&, int index) override { filled.push_back(index); }
};

// A vertical list 300 units tall of 100-unit cells: three in view.
class SnapScrollTest : public test::EngineTest {
protected:
    void SetUp() override { Build(20); }

    void Build(int items) {
        data.count = items;
        engine::SceneObject* object = engine::CreateUIObject("List");
        object->GetComponent<engine::RectTransform>()->SetSizeDelta({400.0f, 300.0f});
        engine::SceneObject* contentObject = engine::CreateUIObject("Content", object);
        list = object->AddComponent<SnapScrollRecyclableScrollRect>();
        list->horizontal = false;
        list->content = contentObject->GetComponent<engine::RectTransform>();
        list->DataSource = &data;
        list->PrototypeCell = {"Cell", [](engine::SceneObject& cell) {
                                   cell.AddComponent<engine::RectTransform>();
                                   cell.AddComponent<ICell>();
                               }};
        list->cellSize = {400.0f, 100.0f};
        list->scrollDuration = 0.5f;
        list->Initialize();
        StepFrame();
    }

    float Position() const { return list->content->anchoredPosition().y; }
    void SetPosition(float y) { list->content->SetAnchoredPosition({0.0f, y}); }

    // Steps 1/8 s frames until the scroll is over.
    int Scroll(int index) {
        // At 1/8 s a frame, the 0.5 s scroll takes about four frames; the limit of 20 ends the
        // loop if a scroll never finishes. Returning the count lets a test tell a single
        // completion from none or a repeated one.
        int completions = 0;
        list->ScrollToIndex(index, [&completions] { ++completions; });
        for (int frame = 0; frame < 20 && list->Scrolling(); ++frame) StepFrame(0.125);
        return completions;
    }

    static engine::PointerEventData Press(engine::PointerButton button) {
        engine::PointerEventData press;
        press.button = button;
        return press;
    }

    CountingDataSource data;
    SnapScrollRecyclableScrollRect* list = nullptr;
};

TEST_F(SnapScrollTest, OnlyTheCellsInViewAreAliveAndTheyAreReused) {
    EXPECT_EQ(data.filled, (std::vector<int>{0, 1, 2}));
    // Items 10 to 12 are now in view, so item 11 has a cell and item 1 has lost its own. Three
    // containers still suffice.
    list->GoToIndex(10);
    EXPECT_FLOAT_EQ(Position(), 1000.0f);
    EXPECT_NE(list->GetCellFromDataIndex(11), nullptr);
    EXPECT_EQ(list->GetCellFromDataIndex(1), nullptr);
    EXPECT_EQ(list->recyclingSystem()->cellContainers().size(), 3u) << "the cells that left the view came back";
}

TEST_F(SnapScrollTest, AScrollIsClampedToTheList) {
    // Index 99 is cut to 19, but the content stops at 20 × 100 - 300 = 1700, which puts item 19 in
    // the bottom row and not at the top.
    EXPECT_EQ(Scroll(99), 1);
    EXPECT_FLOAT_EQ(Position(), 1700.0f) << "the last item, at the end of the view";
    EXPECT_NE(list->GetCellFromDataIndex(19), nullptr);
    EXPECT_EQ(Scroll(-4), 1);
    EXPECT_FLOAT_EQ(Position(), 0.0f) << "the first item";
    EXPECT_TRUE(list->vertical) << "the user may scroll again";
}

TEST_F(SnapScrollTest, AScrollToTheItemInPlaceCompletesAtOnce) {
    int completions = 0;
    // The content is already at 0, so the callback runs inside the call, before any frame is
    // stepped.
    list->ScrollToIndex(0, [&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(list->Scrolling());
    EXPECT_TRUE(list->vertical);
}

TEST_F(SnapScrollTest, AScrollInAnEmptyListCompletesAtOnce) {
    // The list was built with 20 items, so the scroll has to ask the source for its count again to
    // notice that none are left.
    data.count = 0;
    int completions = 0;
    list->ScrollToIndex(3, [&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(list->Scrolling());
}

TEST_F(SnapScrollTest, ASecondScrollStopsTheFirstAndOnlyItCompletes) {
    int first = 0;
    list->ScrollToIndex(10, [&first] { ++first; });
    // Stops a quarter of the way through the first scroll, so the second one starts while user
    // scrolling is still held off. If it took that held state for the user's own setting, the list
    // would stay locked afterwards.
    StepFrame(0.125);
    EXPECT_FALSE(list->vertical) << "held off while scrolling";
    EXPECT_EQ(Scroll(4), 1);
    EXPECT_EQ(first, 0);
    EXPECT_FLOAT_EQ(Position(), 400.0f);
    EXPECT_TRUE(list->vertical) << "the stopped scroll's held flags came back";
}

TEST_F(SnapScrollTest, ASlowListSnapsToTheNearestCell) {
    // 240 lies between the cells at 200 and 300 and nearer to 200. The list settles there even
    // though its velocity was carrying it towards 300.
    SetPosition(240.0f);
    list->SetVelocity({0.0f, 400.0f});
    StepFrames(120);
    EXPECT_FLOAT_EQ(Position(), 200.0f);
    EXPECT_EQ(list->velocity(), (engine::Vector2{}));
}

TEST_F(SnapScrollTest, NoSnappingWhileFastDraggedOrScrolling) {
    // Fast: the list coasts on.
    list->SetVelocity({0.0f, 3000.0f});
    StepFrame();
    EXPECT_GT(list->velocity().y, 1250.0f);
    EXPECT_GT(Position(), 40.0f);

    // Dragged: it stays where the finger leaves it.
    list->StopMovement();
    SetPosition(240.0f);
    auto press = Press(engine::PointerButton::Left);
    list->OnBeginDrag(press);
    StepFrames(10);
    EXPECT_FLOAT_EQ(Position(), 240.0f);
    list->OnEndDrag(press);

    // Scrolling: the scroll alone moves it.
    list->ScrollToIndex(5);
    EXPECT_FALSE(list->SnappingEnabled());
    for (int frame = 0; frame < 20 && list->Scrolling(); ++frame) StepFrame(0.125);
    EXPECT_FLOAT_EQ(Position(), 500.0f);
}

// The right button neither starts a drag nor raises the event, not even when it is released. The
// left one raises it once at each end.
TEST_F(SnapScrollTest, OnlyThePrimaryButtonDrags) {
    std::vector<bool> changes;
    list->IsDraggingChanged.Add([&changes](bool dragging) { changes.push_back(dragging); });
    auto secondary = Press(engine::PointerButton::Right);
    list->OnBeginDrag(secondary);
    EXPECT_FALSE(list->IsDragging());
    list->OnEndDrag(secondary);
    EXPECT_TRUE(changes.empty());

    auto primary = Press(engine::PointerButton::Left);
    list->OnBeginDrag(primary);
    EXPECT_TRUE(list->IsDragging());
    list->OnEndDrag(primary);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(SnapScrollTest, SnappingOffKeepsTheListWhereItIs) {
    // From this same position a list with snapping on ends at 200.
    list->SetSnappingEnabled(false);
    SetPosition(240.0f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(Position(), 240.0f);
}

}  // namespace
}  // namespace lexiburst
