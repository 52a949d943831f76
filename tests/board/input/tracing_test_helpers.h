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
    void ShowPreview(const std::shared_ptr<PlayedWordDataModel>& playedWord) override {
        ClearPreviewCtrl::ShowPreview(playedWord);  // hides the last one first
        shownWord = playedWord;
    }
    using ClearPreviewCtrl::ShowPreview;
    void HidePreview() override {
        shownWord.reset();
        ClearPreviewCtrl::HidePreview();
    }
    const std::shared_ptr<PlayedWordDataModel>& ShownWord() const { return shownWord; }
    std::shared_ptr<PlayedWordDataModel> shownWord;
};

class TracingTest : public TilesTest {
protected:
    static constexpr int Size = 5;

    void SetUp() override {
        TilesTest::SetUp();
        engine::Screen::width = 1000;
        engine::Screen::height = 1000;
        GameState::SetGameMode(GameMode::Classic);
        InvisibleHandState::CurrentInvisibleHand = std::make_shared<InvisibleHandConfigDataModel>();
        dictionary = CreateDefaultDictionary({"cat", "cats", "core", "cored", "red", "care"});

        const std::vector<std::string> rows{"catsx", "oredx", "xxxxx", "xxxxx", "xxxxx"};
        for (int row = 0; row < Size; ++row) {
            for (int column = 0; column < Size; ++column) {
                TileCell* cell = BoundCell(row, column, std::string(1, rows[row][column]));
                cell->sceneObject()->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
                cells[row][column] = cell;
            }
        }

        auto* cameraObject = engine::SceneObject::Create("Camera");
        cameraObject->transform().localPosition = engine::Vector3(2.0f, -2.0f, -10.0f);
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;

        auto* object = engine::SceneObject::Create("TileInput");
        object->SetActive(false);
        drawer = object->AddComponent<TransformPathDrawer>();
        jostle = object->AddComponent<TileJostleCtrl>();
        preview = object->AddComponent<RecordingClearPreviewCtrl>();
        input = object->AddComponent<GameplayTileInputManager>();
        input->_camera = camera;
        input->wordPathDrawer = drawer;
        input->tileJostleCtrl = jostle;
        input->previewCtrl = preview;
        input->tileDrag01 = "drag01";
        input->tileDrag02 = "drag02";
        input->tileDrag03 = "drag03";
        input->tileDrag04 = "drag04";
        object->SetActive(true);

        sound.Install();
        for (const char* id : {"drag01", "drag02", "drag03", "drag04"}) sound.AddConfig(id);
        Record();
    }

    void TearDown() override {
        engine::Screen::Reset();
        TilesTest::TearDown();
    }

    // The screen pixel of a world point.
    static engine::Vector2 ScreenOf(float x, float y) { return {500.0f + (x - 2.0f) * 100.0f, 500.0f + (y + 2.0f) * 100.0f}; }
    static engine::Vector2 ScreenOfCell(int row, int column, float dx = 0.0f, float dy = 0.0f) {
        return ScreenOf(static_cast<float>(column) + dx, static_cast<float>(-row) + dy);
    }

    // One frame with the first finger at the cell; the first touch starts the
    // trace and the next frame (held still) takes the cell.
    void Down(int row, int column, float dx = 0.0f, float dy = 0.0f) {
        engine::InputFeed::Touch(0, engine::TouchPhase::Began, ScreenOfCell(row, column, dx, dy));
        StepFrames(2);
    }
    void MoveTo(int row, int column, float dx = 0.0f, float dy = 0.0f) {
        engine::InputFeed::Touch(0, engine::TouchPhase::Moved, ScreenOfCell(row, column, dx, dy));
        StepFrame();
    }
    void Up(int row, int column) {
        engine::InputFeed::Touch(0, engine::TouchPhase::Ended, ScreenOfCell(row, column));
        StepFrames(2);
    }
    // Down on the first cell, then through the others, then up on the last.
    void Trace(const std::vector<std::pair<int, int>>& path) {
        Down(path.front().first, path.front().second);
        for (std::size_t i = 1; i < path.size(); ++i) MoveTo(path[i].first, path[i].second);
    }

    std::vector<TileCell*> Path() const {
        std::vector<TileCell*> path;
        for (const auto& cell : input->TilePath()) path.push_back(cell.Get());
        return path;
    }
    std::vector<TileCell*> CellsAt(const std::vector<std::pair<int, int>>& positions) const {
        std::vector<TileCell*> result;
        for (const auto& [row, column] : positions) result.push_back(cells[row][column]);
        return result;
    }
    std::string TracedWord() const {
        const auto& word = input->CurrentPlayedWord();
        return word ? word->word : std::string("<none>");
    }

    // The gameplay events the tracing raises, in order.
    void Record() {
        GameEvents::SetCurrentPlayedWordText.Add([this](const std::shared_ptr<PlayedWordDataModel>& word) {
            events.push_back("SetCurrentPlayedWordText(" + (word ? word->word : std::string("null")) + ")");
        });
        GameEvents::ClearTargetWordText.Add([this] { events.push_back("ClearTargetWordText"); });
        GameEvents::WordAlreadyFound.Add([this](const std::string& w) { events.push_back("WordAlreadyFound(" + w + ")"); });
        GameEvents::LevelConstraintViolatedWordLength.Add(
            [this](const std::string& w) { events.push_back("LevelConstraintViolatedWordLength(" + w + ")"); });
        GameEvents::PlayedWordStarted.Add([this](const std::shared_ptr<PlayedWordDataModel>& word) {
            events.push_back("PlayedWordStarted(" + word->word + ")");
        });
        GameEvents::PlayedWordFinished.Add([this](const std::shared_ptr<PlayedWordDataModel>& word) {
            events.push_back("PlayedWordFinished(" + word->word + ")");
        });
    }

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
