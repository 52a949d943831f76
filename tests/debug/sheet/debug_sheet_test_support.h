#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/sheet/debug_sheet.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/foundation/ui_test_panels.h"

namespace lexiburst::test {

// What a page shows of one cell.
struct ShownCell {
    DebugCellKind kind;
    std::string text;
    std::string subText;
};

inline engine::SceneObject* MakeSheetObject(const std::string& name = "DebugSheet") {
    return engine::CreateUIObject(name);
}

// A sheet already shown, so its cells take presses.
inline DebugSheet* MakeSheet() {
    DebugSheet* sheet = MakeSheetObject()->AddComponent<DebugSheet>();
    sheet->Show();
    return sheet;
}

// The page's cells in order, as the checks compare them.
inline void ExpectCells(const DebugPageBase& page, const std::vector<ShownCell>& expected) {
    const auto& cells = page.Cells();
    ASSERT_EQ(cells.size(), expected.size()) << page.Title();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].kind, expected[i].kind) << i;
        EXPECT_EQ(cells[i].text, expected[i].text) << i;
        EXPECT_EQ(cells[i].subText, expected[i].subText) << i;
    }
}

// The cell's button under the open page, found by its object's name as a
// script finds it, and clicked.
inline void Tap(DebugSheet& sheet, const std::string& name) {
    engine::SceneObject* root = sheet.CurrentPage() ? sheet.CurrentPage()->Root() : nullptr;
    engine::SceneObject* object = root ? root->Find(name) : nullptr;
    ASSERT_NE(object, nullptr) << name;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name;
    Click(button);
}

inline std::string TitleShown(const DebugSheet& sheet) {
    engine::SceneObject* title = sheet.sceneObject()->Find("DebugSheetDrawer/DebugSheetHeader/DebugSheetTitle");
    return title ? title->GetComponent<engine::Text>()->text : std::string("<no title>");
}

}  // namespace lexiburst::test
