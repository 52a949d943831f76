/*
 * Checks that the canvas update lays out a row of cells and does so again when something it
 * depends on has changed. SetUp builds a canvas with a horizontal group of three cells and runs
 * one pass, so each test starts from a row at rest. A test then changes something, calls
 * Canvas::ForceUpdateCanvases and reads positions through Left and Width. Nothing moves between
 * the change and that call, as the tests step no frames.
 */
#include "engine/ui/layout_rebuilder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using lexiburst::test::EngineTest;

// A row under an overlay canvas, as the game's HUD rows are: the canvases'
// pass lays it out only when something it reads or places has changed, and
// must then leave what a full rebuild every frame left.
class CanvasLayoutTest : public EngineTest {
public:  // the table's changes reach into the row
    void SetUp() override {
        // Set before the overlay canvas is built, so that the canvas is made for this screen size.
        engine::Screen::SetSize(400, 300);
        Build();
    }

    void Build() {
        // Build also runs again inside a test, after the old canvas is destroyed, and the old
        // pointers must go with it.
        cells.clear();
        canvas = lexiburst::test::MakeOverlayCanvas("canvas", 0);
        auto* rowObject = engine::CreateUIObject("row", canvas->sceneObject());
        rowObject->GetComponent<RectTransform>()->SetSizeDelta({300, 40});
        row = rowObject->AddComponent<engine::HorizontalLayoutGroup>();
        // The cells and gaps take 3 x 50 + 2 x 10 = 170 of the 300 units. Forced expansion would
        // share out the other 130 and the widths would no longer be the preferred ones.
        row->childForceExpandWidth = false;
        row->spacing = 10;
        for (int i = 0; i < 3; ++i) cells.push_back(AddCell("cell" + std::to_string(i), 50));
        // This first pass settles the row, so a later one has to notice the test's change by
        // itself.
        engine::Canvas::ForceUpdateCanvases();
    }

    engine::LayoutElement* AddCell(const std::string& name, float width) {
        auto* object = engine::CreateUIObject(name, row->sceneObject());
        auto* element = object->AddComponent<engine::LayoutElement>();
        element->SetPreferredWidth(width);
        return element;
    }

    static float Left(const engine::Component* c) {
        const auto* rt = c->sceneObject()->GetComponent<RectTransform>();
        // The anchored position places the pivot, so the part of the width left of the pivot is
        // taken off: a 50 wide cell with its pivot in the middle at 85 starts at 85 - 25 = 60.
        // This is the distance from the row's left edge as long as the cell is anchored there.
        return rt->anchoredPosition().x - rt->sizeDelta().x * rt->pivot().x;
    }
    static float Width(const engine::Component* c) {
        // The size delta is the full width when both anchors share the same x.
        return c->sceneObject()->GetComponent<RectTransform>()->sizeDelta().x;
    }

    engine::Canvas* canvas = nullptr;
    engine::HorizontalLayoutGroup* row = nullptr;
    std::vector<engine::LayoutElement*> cells;
};

TEST_F(CanvasLayoutTest, PlacesTheChildrenOfAGroupUnderARootCanvas) {
    EXPECT_FLOAT_EQ(Left(cells[0]), 0);
    // Each cell starts a width and a gap after the one before: 50 + 10 = 60, then 120.
    EXPECT_FLOAT_EQ(Left(cells[1]), 60);
    EXPECT_FLOAT_EQ(Left(cells[2]), 120);
    EXPECT_FLOAT_EQ(Width(cells[2]), 50);
}

TEST_F(CanvasLayoutTest, LaysOutAgainWhatChangedSinceTheLastPass) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument.
        void (*change)(CanvasLayoutTest&);
        float thirdLeft;
        float thirdWidth;
    };
    // The third cell starts after the two before it. A first cell of 80 gives 80 + 10 + 50 + 10 =
    // 150, no spacing gives 100, and leaving one cell out gives 60. The changes made by hand to
    // the third cell itself must be undone, back to 120 and 50.
    const Case cases[] = {
        {"a child's size", [](CanvasLayoutTest& t) { t.cells[0]->SetPreferredWidth(80); }, 150, 50},
        {"a setting read as a field", [](CanvasLayoutTest& t) { t.row->spacing = 0; }, 100, 50},
        {"a child turned off", [](CanvasLayoutTest& t) { t.cells[1]->sceneObject()->SetActive(false); }, 60, 50},
        {"a child moved by hand",
         [](CanvasLayoutTest& t) { t.cells[2]->sceneObject()->transform().localPosition.x += 33; }, 120, 50},
        {"a child's size set by hand",
         [](CanvasLayoutTest& t) { t.cells[2]->sceneObject()->GetComponent<RectTransform>()->SetSizeDelta({7, 7}); },
         120, 50},
        {"a child ignored",
         [](CanvasLayoutTest& t) { t.cells[0]->ignoreLayout = true; }, 60, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh row for each case keeps the changes from adding up. The destruction is
        // immediate, so the old canvas is gone before the new one is built and updated.
        engine::DestroyImmediate(canvas->sceneObject());
        Build();
        c.change(*this);
        engine::Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(Left(cells[2]), c.thirdLeft);
        EXPECT_FLOAT_EQ(Width(cells[2]), c.thirdWidth);
    }
}

TEST_F(CanvasLayoutTest, ATextChildIsMeasuredAgainWhenItsTextChanges) {
    auto* object = engine::CreateUIObject("label", row->sceneObject());
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize = 10;  // monospace: 6 units a character
    label->text = "abc";
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Width(label), 18);
    // The text is assigned as a plain field, so the pass itself has to find out that the label's
    // width is stale.
    label->text = "abcdef";
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Width(label), 36);
}

TEST_F(CanvasLayoutTest, ALaterChildAndANestedGroupAreLaidOut) {
    AddCell("cell3", 20);
    auto* nestedObject = engine::CreateUIObject("nested", row->sceneObject());
    auto* nested = nestedObject->AddComponent<engine::HorizontalLayoutGroup>();
    nested->childForceExpandWidth = false;
    auto* inner = engine::CreateUIObject("inner", nestedObject)->AddComponent<engine::LayoutElement>();
    inner->SetPreferredWidth(25);
    engine::Canvas::ForceUpdateCanvases();
    // Three cells and their gaps take 180, and the fourth with its gap takes 30, so the nested
    // group starts at 210.
    EXPECT_FLOAT_EQ(Left(nested), 210);
    EXPECT_FLOAT_EQ(Width(nested), 25);
    // The change is two levels down: the nested group has to be measured again before the row can
    // give it the new width.
    inner->SetPreferredWidth(45);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Width(nested), 45);
    EXPECT_FLOAT_EQ(Width(inner), 45);
}

TEST_F(CanvasLayoutTest, LeavesAloneGroupsNoActiveRootCanvasReaches) {
    // Under an object without a rectangle the canvas's chain is cut.
    auto* plain = engine::SceneObject::Create("plain", canvas->sceneObject());
    auto* cut = engine::CreateUIObject("cut", plain);
    cut->AddComponent<engine::HorizontalLayoutGroup>();
    auto* cutChild = engine::CreateUIObject("cutChild", cut);
    // The position (5, 5) is a marker that a layout pass would overwrite.
    cutChild->GetComponent<RectTransform>()->SetAnchoredPosition({5, 5});
    // A group under no canvas at all.
    auto* loose = engine::CreateUIObject("loose");
    loose->AddComponent<engine::HorizontalLayoutGroup>();
    auto* looseChild = engine::CreateUIObject("looseChild", loose);
    looseChild->GetComponent<RectTransform>()->SetAnchoredPosition({5, 5});
    // And the row again, once its canvas is turned off.
    canvas->SetEnabled(false);
    // Changed while the canvas is off, so the cells stay where they were; once it is on again, the
    // same change moves the second cell to 90 + 10 = 100.
    cells[0]->SetPreferredWidth(90);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cutChild->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{5, 5}));
    EXPECT_EQ(looseChild->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{5, 5}));
    EXPECT_FLOAT_EQ(Left(cells[1]), 60);
    canvas->SetEnabled(true);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Left(cells[1]), 100);
}

}  // namespace
