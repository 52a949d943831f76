#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/events/game_events.h"
#include "board/input/gameplay_tile_input_manager.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "mechanics/clear_preview/clear_preview_ctrl.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "foundation/start_up/game_state.h"
#include "presentation/jostle/tile_jostle_ctrl.h"
#include "presentation/path/transform_path_drawer.h"
#include "tests/board/tiles_test_helpers.h"
#include "tests/board/validation_test_helpers.h"
#include "tests/presentation/audio/sound_test_rig.h"

namespace lexiburst::test {

// A 5 x 5 board under a camera that shows 100 pixels per world unit, the
// tracing input with its line, jostle and preview, a dictionary and the
// gameplay events written to a list. Cell (row, column) sits at world
// (column, -row); its collider reaches 0.6 from its centre, farther than the
// selection distance.
//
//   c a t s x
//   o r e d x
//   x x x x x   (and two more rows of x)
// The clear preview, noting the word it was last asked to show.
class RecordingClearPreviewCtrl : public ClearPreviewCtrl {
public:
    RecordingClearPreviewCtrl();
    ~RecordingClearPreviewCtrl() override;
    void ShowPreview(const std::shared_ptr<PlayedWordDataModel>& playedWord) override;
    using ClearPreviewCtrl::ShowPreview;
    void HidePreview() override;
    const std::shared_ptr<PlayedWordDataModel>& ShownWord() const;
    std::shared_ptr<PlayedWordDataModel> shownWord;
};

class TracingTest : public TilesTest {
protected:
    static constexpr int Size = 5;

    TracingTest();
    ~TracingTest() override;
    void SetUp() override;
    void TearDown() override;

    // The screen pixel of a world point.
    static engine::Vector2 ScreenOf(float x, float y);
    static engine::Vector2 ScreenOfCell(int row, int column, float dx = 0.0f, float dy = 0.0f);

    // One frame with the first finger at the cell; the first touch starts the
    // trace and the next frame (held still) takes the cell.
    void Down(int row, int column, float dx = 0.0f, float dy = 0.0f);
    void MoveTo(int row, int column, float dx = 0.0f, float dy = 0.0f);
    void Up(int row, int column);
    // Down on the first cell, then through the others, then up on the last.
    void Trace(const std::vector<std::pair<int, int>>& path);

    std::vector<TileCell*> Path() const;
    std::vector<TileCell*> CellsAt(const std::vector<std::pair<int, int>>& positions) const;
    std::string TracedWord() const;

    // The gameplay events the tracing raises, in order.
    void Record();

    TileCell* cells[Size][Size] = {};
    InMemoryDefaultDictionary* dictionary = nullptr;
    TransformPathDrawer* drawer = nullptr;
    TileJostleCtrl* jostle = nullptr;
    RecordingClearPreviewCtrl* preview = nullptr;
    GameplayTileInputManager* input = nullptr;
    SoundTestRig sound;
    std::vector<std::string> events;
};

}  // namespace lexiburst::test
