/*
 * Builds a scene in which tests can trace words with a simulated finger and read back what the
 * input did. SetUp lays out the lettered cells, a camera and an input object with its
 * collaborators, then starts recording gameplay events. The touch helpers turn cells into screen
 * pixels, feed one touch and step frames so that the input manager can react to it. The pixel
 * arithmetic depends on the screen size, camera position and camera size chosen in SetUp, so these
 * have to change together.
 */
#include "tests/board/input/tracing_test_helpers.h"

namespace lexiburst::test {

RecordingClearPreviewCtrl::RecordingClearPreviewCtrl() = default;
RecordingClearPreviewCtrl::~RecordingClearPreviewCtrl() = default;

void RecordingClearPreviewCtrl::ShowPreview(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    ClearPreviewCtrl::ShowPreview(playedWord);  // hides the last one first
    // Stored after the base call because hiding the last preview runs the override below, which
    // resets shownWord; assigned earlier, the new word would be lost.
    shownWord = playedWord;
}

void RecordingClearPreviewCtrl::HidePreview() {
    shownWord.reset();
    ClearPreviewCtrl::HidePreview();
}

const std::shared_ptr<PlayedWordDataModel>& RecordingClearPreviewCtrl::ShownWord() const { return shownWord; }

TracingTest::TracingTest() = default;
TracingTest::~TracingTest() = default;

void TracingTest::SetUp() {
    TilesTest::SetUp();
    engine::Screen::width = 1000;
    engine::Screen::height = 1000;
    GameState::SetGameMode(GameMode::Classic);
    InvisibleHandState::CurrentInvisibleHand = std::make_shared<InvisibleHandConfigDataModel>();
    // Each of these words can be traced through neighbouring cells of the rows below: "care" runs
    // (0,0), (0,1), (1,1), (1,2), and "cored" goes down from the c and then along row 1.
    dictionary = CreateDefaultDictionary({"cat", "cats", "core", "cored", "red", "care"});

    const std::vector<std::string> rows{"catsx", "oredx", "xxxxx", "xxxxx", "xxxxx"};
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column) {
            TileCell* cell = BoundCell(row, column, std::string(1, rows[row][column]));
            // Centres are one unit apart and each collider reaches 0.6, so neighbours overlap by
            // 0.2 and a point there lies in more than one collider.
            cell->sceneObject()->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
            cells[row][column] = cell;
        }
    }

    auto* cameraObject = engine::SceneObject::Create("Camera");
    // Centred on cell (2, 2), which therefore appears at pixel (500, 500).
    cameraObject->transform().localPosition = engine::Vector3(2.0f, -2.0f, -10.0f);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // This is half the visible height, so ten world units fill the 1000 pixels, giving the factor
    // of 100 in ScreenOf.
    camera->orthographicSize = 5.0f;

    auto* object = engine::SceneObject::Create("TileInput");
    // Inactive until the references and sound ids are assigned, so that whatever runs on
    // activation finds them set.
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
    // These ids have to match the tileDrag fields above.
    for (const char* id : {"drag01", "drag02", "drag03", "drag04"}) sound.AddConfig(id);
    // Subscribing last keeps events raised earlier in the set-up out of the list.
    Record();
}

void TracingTest::TearDown() {
    engine::Screen::Reset();
    TilesTest::TearDown();
}

// Offsets from the camera centre are scaled to pixels, with y growing upwards on both sides: world
// (0, 0) gives 500 - 200 = 300 and 500 + 200 = 700.
engine::Vector2 TracingTest::ScreenOf(float x, float y) {
    return {500.0f + (x - 2.0f) * 100.0f, 500.0f + (y + 2.0f) * 100.0f};
}

// Rows grow downwards while world y grows upwards, hence the negated row. The offsets are in world
// units: cell (1, 3) is at pixel (600, 600), and a dx of 0.5 moves that to (650, 600).
engine::Vector2 TracingTest::ScreenOfCell(int row, int column, float dx, float dy) {
    return ScreenOf(static_cast<float>(column) + dx, static_cast<float>(-row) + dy);
}

void TracingTest::Down(int row, int column, float dx, float dy) {
    engine::InputFeed::Touch(0, engine::TouchPhase::Began, ScreenOfCell(row, column, dx, dy));
    StepFrames(2);
}

void TracingTest::MoveTo(int row, int column, float dx, float dy) {
    engine::InputFeed::Touch(0, engine::TouchPhase::Moved, ScreenOfCell(row, column, dx, dy));
    StepFrame();
}

void TracingTest::Up(int row, int column) {
    engine::InputFeed::Touch(0, engine::TouchPhase::Ended, ScreenOfCell(row, column));
    StepFrames(2);
}

// Leaves the finger down, so a test that wants the word finished calls Up itself. The path needs
// at least one position, as front() is read unchecked. Three cells take four frames: two for Down
// and one for each move.
void TracingTest::Trace(const std::vector<std::pair<int, int>>& path) {
    Down(path.front().first, path.front().second);
    for (std::size_t i = 1; i < path.size(); ++i) MoveTo(path[i].first, path[i].second);
}

std::vector<TileCell*> TracingTest::Path() const {
    std::vector<TileCell*> path;
    for (const auto& cell : input->TilePath()) path.push_back(cell.Get());
    return path;
}

// Gives raw pointers in the order asked for, directly comparable with Path(). Positions are not
// range checked and must lie within 0 to 4.
std::vector<TileCell*> TracingTest::CellsAt(const std::vector<std::pair<int, int>>& positions) const {
    std::vector<TileCell*> result;
    for (const auto& [row, column] : positions) result.push_back(cells[row][column]);
    return result;
}

std::string TracingTest::TracedWord() const {
    const auto& word = input->CurrentPlayedWord();
    // The marker keeps "no current word" distinct from a word whose text is empty.
    return word ? word->word : std::string("<none>");
}

// All handlers append to one list, so tests can check the order between different events. The text
// is copied when the event is raised, and later changes to the word do not alter an entry such as
// "PlayedWordFinished(cat)". A null word is handled for SetCurrentPlayedWordText alone; the
// started and finished handlers dereference theirs.
void TracingTest::Record() {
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

}  // namespace lexiburst::test
