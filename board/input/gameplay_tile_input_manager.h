#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/model/played_word_data_model.h"
#include "board/validation/word_state.h"
#include "engine/camera/camera.h"
#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/object.h"
#include "foundation/singletons/singleton.h"
#include "presentation/haptics/trigger_haptics_cmd.h"

namespace lexiburst {

class ClearPreviewCtrl;
class TileCell;
class TileJostleCtrl;
class TransformPathDrawer;

// Turns the player's finger into a word. While the first finger is down it
// builds a path of board cells, each next to the one before, lets the player
// back up along it, and after every change judges the letters traced so far
// and shows the result. On release the word is validated and either played
// or refused. One per gameplay scene; main thread.
class GameplayTileInputManager : public Singleton<GameplayTileInputManager> {
public:
    // Scene settings.
    engine::Ref<engine::Camera> _camera;  // Camera::main() when unset
    engine::Ref<TransformPathDrawer> wordPathDrawer;
    engine::Ref<TileJostleCtrl> tileJostleCtrl;
    engine::Ref<ClearPreviewCtrl> previewCtrl;  // may be absent
    // World-space radius around a cell's centre that selects it, inclusive.
    float selectionDistance = 0.5f;
    int raycastMask = engine::Physics2D::kDefaultRaycastLayers;
    HapticType tileDragHapticType = HapticType::Selection;
    std::vector<std::string> tileDragSounds;
    // The drag sound ladder, by sound-config id; an empty rung is silent.
    std::string tileDrag01, tileDrag02, tileDrag03, tileDrag04, tileDrag05;
    std::string tileDrag06, tileDrag07, tileDrag08, tileDrag09, tileDrag10;
    // Path line colours, copied from configuration on start.
    engine::Color incorrectColor = engine::Color::white();
    engine::Color partiallyCorrectColor = engine::Color::white();
    engine::Color correctColor = engine::Color::white();

    bool TrackingAllowed() const { return !trackingBlockedPlayedWord && !trackingBlockedDynamicGameElements; }
    bool IsTracking() const { return _isTracking; }
    const std::shared_ptr<PlayedWordDataModel>& CurrentPlayedWord() const { return _currentPlayedWord; }
    // How the letters held now were judged; None with nothing held. Known
    // before SetCurrentPlayedWordText is raised for them.
    WordState HeldWordState() const { return _heldWordState; }
    // The dictionary's state of held letters, judged further by the rules
    // the release applies in level play: letters past the longest word
    // allowed can never be played (Incorrect); a word already found or of a
    // banned length is refused, though longer letters may still make one
    // (PartiallyCorrect).
    static WordState JudgeHeldWord(const std::string& word, WordState dictionaryState);
    int RaycastMask() const { return raycastMask; }
    // The path, first traced cell first.
    const std::vector<engine::Ref<TileCell>>& TilePath() const { return tilePath; }
    const std::vector<engine::Ref<TileCell>>& VisitedTiles() const { return visitedTiles; }

    // Raises SetCurrentPlayedWordText with the word (or nullptr) and, for a
    // word, runs the drag sound step with the state.
    void RefreshCurrentWordText(const std::shared_ptr<PlayedWordDataModel>& playedWord, WordState state);
    // Hands the current word to the play-word command.
    void PlayWord();
    engine::Color GetColorForHighlightState(WordState state) const;

    // Touch entry points, with screen positions.
    void StartTracking(engine::Vector2 screenPoint);
    void TrackMovement(engine::Vector2 screenPoint);
    void EndTracking(engine::Vector2 screenPoint);
    void CancelTracking();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void CheckForCellHit(engine::Vector2 worldPoint);
    bool RepairPath();
    bool IsVisited(const TileCell* cell) const;
    bool WithinSelectionDistance(const TileCell& cell, engine::Vector2 worldPoint) const;
    std::vector<TileCell*> LivePath() const;
    WordState EvaluatePath();
    void ApplyFeedback(WordState state);
    void WordDragAudio(const std::shared_ptr<PlayedWordDataModel>& playedWord, WordState state);
    void PlayDragSound(int rung);
    void SwitchHighlightsOff();
    void DeselectVisitedTiles();
    void ClearInput();
    void HidePreview();

    void OnPlayedWordStarted();
    void OnPlayedWordFinished();
    void OnDynamicGameElementsModified();

    // The cells on the path, for membership tests; always the same cells as
    // tilePath. Paths are short, so a list serves.
    std::vector<engine::Ref<TileCell>> visitedTiles;
    std::vector<engine::Ref<TileCell>> tilePath;
    int tileDragWordLegth = 0;
    int consecutiveWordCount = 0;
    bool _isTracking = false;
    bool trackingBlockedPlayedWord = false;
    bool trackingBlockedDynamicGameElements = false;
    std::shared_ptr<PlayedWordDataModel> _currentPlayedWord;
    WordState _heldWordState = WordState::None;
};

}  // namespace lexiburst
