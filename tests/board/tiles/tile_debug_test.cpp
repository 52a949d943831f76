/*
 * Checks the on-screen debug label of a tile, which shows the start of the cell and tile ids and
 * the letter's source. The label's visibility follows the global flag in DebugState, and its text
 * is redrawn on a refresh only while it is visible. The tests set the flag before or after the
 * part is built and compare the exact text.
 */
#include <gtest/gtest.h>

#include "board/model/tile_cell_data.h"
#include "board/model/tile_data.h"
#include "board/tiles/tile_debug_ctrl.h"
#include "debug/state/debug_state.h"
#include "tests/board/tiles/tile_visuals_test_helpers.h"

namespace lexiburst {
namespace {

class TileDebugTest : public test::TileVisualsTest {
protected:
    TileDebugCtrl* MakeDebug() {
        return MakeTile<TileDebugCtrl>([this](TileDebugCtrl& part, engine::SceneObject& object) {
            labelParent = engine::SceneObject::Create("DebugLabel", &object);
            label = labelParent->AddComponent<engine::Text>();
            // The null entry checks that switching the parents on and off gets past an empty slot.
            part.debugParents = {labelParent, nullptr};
            part.debugText = label;
        });
    }

    engine::SceneObject* labelParent = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(TileDebugTest, TheLabelFollowsTheDebugFlagFromStartOn) {
    // The flag is set before the part exists, so the part has to read it when it starts; no later
    // change will tell it.
    DebugState::SetOnScreenDebugEnabled(true);
    MakeDebug();
    auto cell = std::make_shared<TileCellData>();
    cell->Guid = "c0ffee00-1111-2222-3333-444444444444";
    auto data = std::make_shared<TileData>();
    data->Guid = "7e57ab1e-5555-6666-7777-888888888888";
    data->letterData = LetterData{"q", 10, "starting"};
    data->SetCellData(cell);
    tile->SetTileData(data);
    StepFrame();
    EXPECT_TRUE(labelParent->activeSelf());
    // Ids are cut to their first eight characters, so "c0ffee00-1111-..." shows as "c0ffee00".
    EXPECT_EQ(label->text, "c: c0ffee00\nt: 7e57ab1e\nsource: starting\n");

    DebugState::SetOnScreenDebugEnabled(false);
    EXPECT_FALSE(labelParent->activeSelf());
    data->letterData.reset();
    tile->RefreshDisplay();
    EXPECT_EQ(label->text, "c: c0ffee00\nt: 7e57ab1e\nsource: starting\n") << "an inactive label is not redrawn";

    // Switching the flag on must also redraw: the letter was dropped while the label was hidden,
    // and only now does its source turn into dashes.
    DebugState::SetOnScreenDebugEnabled(true);
    EXPECT_TRUE(labelParent->activeSelf());
    EXPECT_EQ(label->text, "c: c0ffee00\nt: 7e57ab1e\nsource: ---\n");
}

TEST_F(TileDebugTest, MissingRecordsShowDashes) {
    DebugState::SetOnScreenDebugEnabled(true);
    MakeDebug();
    auto data = std::make_shared<TileData>();
    data->Guid.clear();
    tile->SetTileData(data);
    StepFrame();
    EXPECT_EQ(label->text, "c: ---\nt: ---\nsource: ---\n");
}

TEST_F(TileDebugTest, ADisabledPartIgnoresTheFlag) {
    TileDebugCtrl* debug = MakeDebug();
    StepFrame();
    EXPECT_FALSE(labelParent->activeSelf());
    // The part is disabled before the flag changes, so the later change must reach neither the
    // label nor debugActive.
    debug->SetEnabled(false);
    DebugState::SetOnScreenDebugEnabled(true);
    EXPECT_FALSE(labelParent->activeSelf());
    EXPECT_FALSE(debug->debugActive);
}

}  // namespace
}  // namespace lexiburst
