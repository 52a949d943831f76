/*
 * Tests the sheet through small pages defined here: one with every kind of cell, one that waits a
 * frame, one longer than the drawer and one with a confirming picker. A page makes its cells in
 * the Initialize coroutine, so the tests step frames between handing over a page and using its
 * cells. The cells' callbacks append to one shared list, which the fixture empties before each
 * test and the tests compare in order. Buttons are tapped by object name, while typing and
 * confirming go by cell index.
 */
#include "debug/sheet/debug_sheet.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// At file scope because the pages' callbacks have no fixture to write to.
std::vector<std::string> heard;

class LeafPage : public DebugPageBase {
public:
    std::string Title() const override { return "Leaf Page"; }
    engine::Routine Initialize() override {
        AddLabel("Leaf");
        // Makes the function a coroutine; without it the body would have to return a Routine of
        // its own.
        co_return;
    }
};

// A page whose cells come a frame late, after a nested routine.
class SlowPage : public DebugPageBase {
public:
    std::string Title() const override { return "Slow"; }
    engine::Routine Initialize() override {
        // The outer routine resumes only when Wait has finished, which keeps "Before" ahead of
        // "After".
        co_await Wait();
        AddLabel("After");
    }

private:
    engine::Routine Wait() {
        AddLabel("Before");
        co_await engine::NextFrame{};
    }
};

class EveryCellPage : public DebugPageBase {
public:
    std::string Title() const override { return "Every Cell"; }
    engine::Routine Initialize() override {
        AddLabel("A Label", "its sub text");
        AddButton("Press Me", [] { heard.push_back("pressed"); });
        // Starts on, so the first tap reports "off".
        AddSwitch("On Off", true, [](bool v) { heard.push_back(v ? "on" : "off"); });
        AddInputField("Amount", "how much", "12", "none yet", DebugInputContentType::Standard,
                      [](const std::string& t) { heard.push_back("typed " + t); });
        // Starts at index 1 of two options, so a tap steps past the end and wraps to 0.
        AddEnumPicker("Pick", {"x", "y"}, 1, [](int i) { heard.push_back("picked " + std::to_string(i)); });
        AddPageLinkButton<LeafPage>("Go Leaf");
        // This text repeats an earlier button, and the next one matches both once blanks are
        // removed, so three cells compete for one object name.
        AddButton("Press Me", [] { heard.push_back("second"); });
        AddButton("PressMe", [] { heard.push_back("third"); });
        co_return;
    }
};

// More cells than the drawer holds.
class LongPage : public DebugPageBase {
public:
    std::string Title() const override { return "Long"; }
    engine::Routine Initialize() override {
        // The index is captured by value, so each row reports its own number after the loop has
        // ended.
        for (int i = 1; i <= 20; ++i) AddButton("Row " + std::to_string(i), [i] { heard.push_back("row " + std::to_string(i)); });
        co_return;
    }
};

// A picker that confirms its choice.
class ConfirmPage : public DebugPageBase {
public:
    std::string Title() const override { return "Confirm"; }
    engine::Routine Initialize() override {
        // The first callback hears each change and ignores it here; the second hears only the
        // confirm button.
        AddEnumPicker(
            "Pick", {"x", "y", "z"}, 0, [](int) {}, [](int i) { heard.push_back("confirmed " + std::to_string(i)); });
        AddSwitch("Flag", false, [](bool) {}, "what it does");
        co_return;
    }
};

class DebugSheetTest : public test::EngineTest {
protected:
    void SetUp() override { heard.clear(); }
};

TEST_F(DebugSheetTest, CellsKeepTheirOrderAndTheirObjectsAreNamedWithoutBlanksRepeatsNumbered) {
    DebugSheet* sheet = test::MakeSheet();
    sheet->Initialize<EveryCellPage>();
    StepFrame();
    DebugPageBase& page = *sheet->CurrentPage();
    test::ExpectCells(page, {{DebugCellKind::Label, "A Label", "its sub text"},
                             {DebugCellKind::Button, "Press Me", ""},
                             {DebugCellKind::Switch, "On Off", ""},
                             {DebugCellKind::InputField, "Amount", "how much"},
                             {DebugCellKind::Picker, "Pick", ""},
                             {DebugCellKind::PageLink, "Go Leaf", ""},
                             {DebugCellKind::Button, "Press Me", ""},
                             {DebugCellKind::Button, "PressMe", ""}});
    // Blanks go first, then repeats are numbered from 2 in cell order: "Press Me" gives PressMe,
    // its repeat PressMe2, and the plain "PressMe" becomes PressMe3.
    const std::vector<std::string> names{"ALabel", "PressMe", "OnOff", "Amount", "Pick", "GoLeaf", "PressMe2", "PressMe3"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(page.Cells()[i].object->name(), names[i]);
    EXPECT_EQ(test::TitleShown(*sheet), "Every Cell");
    // The initial text is shown without counting as typed.
    EXPECT_EQ(page.Cells()[3].inputField->text(), "12");
    EXPECT_TRUE(heard.empty());
}

TEST_F(DebugSheetTest, PressesReachTheirCallbacksWithTheNewValues) {
    DebugSheet* sheet = test::MakeSheet();
    sheet->Initialize<EveryCellPage>();
    StepFrame();
    test::Tap(*sheet, "PressMe");
    // The third button by its numbered name, which must reach its own callback and not that of the
    // first PressMe.
    test::Tap(*sheet, "PressMe3");
    test::Tap(*sheet, "OnOff");
    test::Tap(*sheet, "OnOff");
    test::Tap(*sheet, "Pick");
    // Typing goes by index; 3 is the Amount field.
    sheet->CurrentPage()->Type(3, "7.5");
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed", "third", "off", "on", "picked 0", "typed 7.5"}));
}

TEST_F(DebugSheetTest, ALinkPushesItsPageAndBackReturnsToTheSamePage) {
    DebugSheet* sheet = test::MakeSheet();
    sheet->Initialize<EveryCellPage>();
    StepFrame();
    // Kept to compare identity later: going back must reveal this very page, not a new copy of it.
    DebugPageBase* first = sheet->CurrentPage();
    engine::SceneObject* back = sheet->sceneObject()->Find("DebugSheetDrawer/DebugSheetHeader/DebugSheetBack");
    ASSERT_NE(back, nullptr);
    // With a single page there is nowhere to go back to, so the button is hidden.
    EXPECT_FALSE(back->activeSelf());
    test::Tap(*sheet, "GoLeaf");
    StepFrame();
    ASSERT_EQ(sheet->PageCount(), 2u);
    EXPECT_EQ(test::TitleShown(*sheet), "Leaf Page");
    EXPECT_TRUE(back->activeSelf());
    // The covered page is switched off but kept, cells and all.
    EXPECT_FALSE(first->Root()->activeSelf());
    test::Click(back->GetComponent<engine::Button>());
    StepFrame();
    EXPECT_EQ(sheet->CurrentPage(), first);
    EXPECT_TRUE(first->Root()->activeSelf());
    EXPECT_EQ(test::TitleShown(*sheet), "Every Cell");
    // The first page has nothing beneath it.
    sheet->PopPage();
    // Popping the last page is ignored, so the sheet is never left empty by it.
    EXPECT_EQ(sheet->PageCount(), 1u);
}

TEST_F(DebugSheetTest, AnInitialiserMayAwaitANestedRoutine) {
    DebugSheet* sheet = test::MakeSheet();
    sheet->Initialize<SlowPage>();
    // More than the single frame other pages get, because the nested routine holds the second
    // label back until a later frame.
    StepFrames(3);
    test::ExpectCells(*sheet->CurrentPage(), {{DebugCellKind::Label, "Before", ""}, {DebugCellKind::Label, "After", ""}});
}

TEST_F(DebugSheetTest, TheCloseButtonHidesTheDrawerAndThePagesStay) {
    // Not MakeSheet, which shows the sheet right away; the drawer must be seen closed first.
    DebugSheet* sheet = test::MakeSheetObject()->AddComponent<DebugSheet>();
    sheet->Initialize<EveryCellPage>();
    StepFrame();
    engine::SceneObject* drawer = sheet->sceneObject()->Find("DebugSheetDrawer");
    EXPECT_FALSE(drawer->activeSelf());
    sheet->Show();
    EXPECT_TRUE(drawer->activeSelf());
    test::Click(sheet->sceneObject()->Find("DebugSheetDrawer/DebugSheetHeader/DebugSheetClose")->GetComponent<engine::Button>());
    EXPECT_FALSE(sheet->IsShown());
    EXPECT_FALSE(drawer->activeSelf());
    // Hiding only closes the drawer, so the page is still there for the next show.
    EXPECT_EQ(sheet->PageCount(), 1u);
}

// The world's vertical extent of an object's rectangle.
std::pair<float, float> VerticalSpan(engine::SceneObject& object) {
    // Corner 0 lies at the bottom and corner 1 at the top, so the pair reads bottom, then top.
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {corners[0].y, corners[1].y};
}

TEST_F(DebugSheetTest, APageLongerThanTheDrawerScrollsToItsLastCellAndAShortOneStaysAtTheTop) {
    DebugSheet* sheet = test::MakeSheet();
    // A fixed size, so that twenty rows are sure to overflow the area.
    sheet->sceneObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({1080.0f, 1920.0f});
    engine::SceneObject* area = sheet->sceneObject()->Find("DebugSheetDrawer/DebugSheetPages");
    ASSERT_NE(area, nullptr);
    auto* scroll = area->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);

    sheet->Initialize<LeafPage>();
    StepFrames(2);
    // Measured once and reused below, since scrolling moves the page's root and not the area
    // around it.
    const auto [areaBottom, areaTop] = VerticalSpan(*area);
    EXPECT_FLOAT_EQ(VerticalSpan(*sheet->CurrentPage()->Root()).second, areaTop);
    // Top and bottom both match: a short page is stretched to fill the area.
    EXPECT_FLOAT_EQ(VerticalSpan(*sheet->CurrentPage()->Root()).first, areaBottom);

    // The sheet takes ownership of the page.
    sheet->PushPage(std::make_unique<LongPage>());
    StepFrames(2);
    engine::SceneObject& last = *sheet->CurrentPage()->Cells().back().object;
    EXPECT_LT(VerticalSpan(last).first, areaBottom) << "the last row starts out of sight";
    // 0 is the end of the content, 1 its top.
    scroll->SetVerticalNormalizedPosition(0.0f);
    StepFrames(2);
    EXPECT_NEAR(VerticalSpan(last).first, areaBottom, 0.5f);
    // The first row's lower edge is above the area's top, so the whole row is out of view.
    EXPECT_GT(VerticalSpan(*sheet->CurrentPage()->Cells().front().object).first, areaTop) << "the first scrolled away";

    sheet->PopPage();
    StepFrames(2);
    // The short page is back at the top although the long one was left scrolled to its end.
    EXPECT_FLOAT_EQ(VerticalSpan(*sheet->CurrentPage()->Root()).second, areaTop);
}

TEST_F(DebugSheetTest, ADragUpOverTheCellsScrollsALongPageWithoutPressingTheCellUnderIt) {
    // Built by hand because screen touches need the sheet under a canvas, which MakeSheet does not
    // give it.
    engine::Canvas* canvas = test::MakeOverlayCanvas("Sheet", 0);
    engine::SceneObject* object = engine::CreateUIObject("DebugSheet", canvas->sceneObject());
    auto* rect = object->GetComponent<engine::RectTransform>();
    // Anchors on the parent's corners with no extra size make the sheet cover the whole canvas.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    // As a scene builds it: given its page while hidden, shown later.
    object->SetActive(false);
    DebugSheet* sheet = object->AddComponent<DebugSheet>();
    sheet->Initialize<LongPage>();
    StepFrame();
    object->SetActive(true);
    sheet->Show();
    StepFrames(2);
    engine::SceneObject* root = sheet->CurrentPage()->Root();
    const float before = root->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    const engine::Vector2 start{540.0f, 300.0f};
    engine::InputFeed::Touch(0, engine::TouchPhase::Began, start);
    StepFrame();
    // One move per frame, so the drag arrives as separate steps, as from a real finger.
    for (float y : {20.0f, 200.0f, 400.0f}) {
        engine::InputFeed::Touch(0, engine::TouchPhase::Moved, start + engine::Vector2{0.0f, y});
        StepFrame();
    }
    engine::InputFeed::Touch(0, engine::TouchPhase::Ended, start + engine::Vector2{0.0f, 400.0f});
    StepFrames(2);
    // The finger travels 400 upwards, so at most 20 of it may be lost before the page follows.
    EXPECT_GE(root->GetComponent<engine::RectTransform>()->anchoredPosition().y, before + 380.0f);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(heard.empty()) << heard.front();
}

TEST_F(DebugSheetTest, APickersConfirmButtonConfirmsTheOptionShownAndASwitchMayCarryASubText) {
    DebugSheet* sheet = test::MakeSheet();
    sheet->Initialize<ConfirmPage>();
    StepFrame();
    test::ExpectCells(*sheet->CurrentPage(),
                      {{DebugCellKind::Picker, "Pick", ""}, {DebugCellKind::Switch, "Flag", "what it does"}});
    test::Tap(*sheet, "Pick");
    // The confirm button is a child of the picker's object, hence the path.
    test::Tap(*sheet, "Pick/Confirm");
    sheet->CurrentPage()->Confirm(1);  // not a picker: nothing
    // The tap moved the picker from 0 to 1 and the button confirmed that. Cell 1 is the switch, so
    // confirming it by index adds no second entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"confirmed 1"}));
}

}  // namespace
}  // namespace lexiburst
