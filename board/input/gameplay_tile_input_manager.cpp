/*
 * Drives one trace from touch to verdict. Update hands touches to StartTracking, TrackMovement and
 * EndTracking; a move becomes a world point, CheckForCellHit grows or shortens the path,
 * EvaluatePath judges the letters and ApplyFeedback shows the judgement. The path lives in
 * tilePath and visitedTiles, which must change together, while _currentPlayedWord and
 * _heldWordState describe the letters it spells. Cleanup that walks visitedTiles has to run before
 * ClearInput empties it. Two flags, set from played-word and dynamic-element events, block
 * tracking.
 */
#include "board/input/gameplay_tile_input_manager.h"

#include <exception>

#include "board/events/game_events.h"
#include "board/input/tile_drag_sound_ladder.h"
#include "board/manager/board_manager.h"
#include "board/play/create_played_word_qry.h"
#include "board/play/play_word_cmd.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_highlight_ctrl.h"
#include "board/validation/get_word_length_limit_qry.h"
#include "board/validation/get_word_state_qry.h"
#include "board/validation/is_path_contained_in_path_qry.h"
#include "board/validation/is_valid_word_qry.h"
#include "board/validation/is_word_already_found_qry.h"
#include "board/validation/violates_word_length_constraint_qry.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "foundation/input/handle_input_qry.h"
#include "foundation/input/is_input_over_ui_qry.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/clear_preview/clear_preview_ctrl.h"
#include "mechanics/model/mechanic_components.h"
#include "mechanics/tutorial/is_valid_tutorial_word_qry.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "presentation/audio/play_sound_cmd.h"
#include "presentation/jostle/tile_jostle_ctrl.h"
#include "presentation/path/transform_path_drawer.h"
#include "presentation/vfx/vfx_events.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/missions/mission_manager.h"

namespace lexiburst {

namespace {

// Turns off the highlight and nothing else, so a tile can be deselected and still stay lit, as a
// played word needs.
void SetTileHighlightOff(TileCell* cell) {
    Tile* tile = cell ? cell->Item() : nullptr;
    if (!tile) return;
    if (auto* highlight = tile->TileHighlightCtrl()) highlight->SetHighlightActive(false);
}

// Deselect, hide the score text, stop the cell's selection animation.
void DeselectCell(TileCell* cell) {
    if (!cell) return;
    if (Tile* tile = cell->Item()) {
        tile->Deselect();
        tile->HideScoreText();
    }
    cell->StopCellSelectionAnimation();
}

bool HoldsLetterTile(const TileCell* cell) {
    const Tile* tile = cell ? cell->Item() : nullptr;
    if (!tile) return false;
    const auto& data = tile->TileData();
    return data && data->letterData.has_value();
}

// Copies the board's words into a list the caller owns. Without a board the list is empty, which
// EvaluatePath still passes on as a restriction.
std::vector<std::string> WordsOnBoard() {
    const BoardManager* board = BoardManager::Instance();
    if (!board) return {};
    return {board->WordsOnBoard().begin(), board->WordsOnBoard().end()};
}

TileCellDataList RecordsOf(const std::vector<TileCell*>& cells) {
    TileCellDataList records;
    records.reserve(cells.size());
    // A missing cell keeps its place as a null record, so record i still belongs to cell i.
    for (const TileCell* cell : cells) records.push_back(cell ? cell->Data() : nullptr);
    return records;
}

// Whether the traced cells start the path of a word that can be found on
// the board.
bool PathStartsAFoundWord(const std::vector<TileCell*>& path) {
    const BoardManager* board = BoardManager::Instance();
    if (!board) return false;
    const TileCellDataList traced = RecordsOf(path);
    for (const FoundWord& found : board->FoundWordsOnBoard()) {
        std::vector<TileCell*> cells;
        cells.reserve(found.path.size());
        for (const auto& cell : found.path) cells.push_back(cell.Get());
        const TileCellDataList foundPath = RecordsOf(cells);
        if (IsPathContainedInPathQry::Execute(&foundPath, &traced)) return true;
    }
    return false;
}

}  // namespace

// Lifecycle -----------------------------------------------------------------

void GameplayTileInputManager::OnEnable() {
    subscriptions() += GameEvents::PlayedWordStarted.Add(
        [this](const std::shared_ptr<PlayedWordDataModel>&) { OnPlayedWordStarted(); });
    subscriptions() += GameEvents::PlayedWordFinished.Add(
        [this](const std::shared_ptr<PlayedWordDataModel>&) { OnPlayedWordFinished(); });
    subscriptions() += GameEvents::OnDynamicGameElementsModified.Add([this] { OnDynamicGameElementsModified(); });
}

void GameplayTileInputManager::Start() {
    const auto config = GetWordGameConfigQry::Execute();
    // Without the colour configuration the three colours keep the values they had, white unless
    // the scene set others.
    if (!config || !config->inputColourConfig) return;
    incorrectColor = config->inputColourConfig->incorrectColor;
    partiallyCorrectColor = config->inputColourConfig->partiallyCorrectColor;
    correctColor = config->inputColourConfig->correctColor;
}

void GameplayTileInputManager::Update() {
    if (GameplayEndingState::GameEndTriggered) return;
    HandleInputQry::Execute([this](engine::Vector2 p) { StartTracking(p); },
                            [this](engine::Vector2 p) { TrackMovement(p); },
                            [this](engine::Vector2 p) { EndTracking(p); });
}

void GameplayTileInputManager::OnApplicationFocus(bool focused) {
    // Acts when focus comes back, not when it is lost: a trace still open at that moment is
    // dropped, since the finger may have been lifted in the meantime.
    if (focused && _isTracking) CancelTracking();
}

void GameplayTileInputManager::OnPlayedWordStarted() { trackingBlockedPlayedWord = true; }

void GameplayTileInputManager::OnPlayedWordFinished() {
    trackingBlockedPlayedWord = false;
    // A trace begun before the block and not moved since may still be open; cancelling it keeps it
    // from carrying on as soon as the block lifts.
    if (_isTracking) CancelTracking();
}

void GameplayTileInputManager::OnDynamicGameElementsModified() {
    // Asks afresh on each event whether an updating element blocks input, so overlapping blockers
    // need no counting.
    trackingBlockedDynamicGameElements = DynamicGameElementState::DynamicElementsUpdatingWithCondition(
        [](const DynamicGameElementDataModel& element) { return element.PreventGameplayTileInput; });
    if (_isTracking && !TrackingAllowed()) CancelTracking();
}

// Queries -------------------------------------------------------------------

engine::Color GameplayTileInputManager::GetColorForHighlightState(WordState state) const {
    switch (state) {
        case WordState::None:
        case WordState::PartiallyCorrect:
            return partiallyCorrectColor;
        case WordState::Correct:
            return correctColor;
        case WordState::Incorrect:
            return incorrectColor;
    }
    return engine::Color::white();
}

bool GameplayTileInputManager::IsVisited(const TileCell* cell) const {
    for (const auto& visited : visitedTiles)
        if (visited.Get() == cell) return true;
    return false;
}

bool GameplayTileInputManager::WithinSelectionDistance(const TileCell& cell, engine::Vector2 worldPoint) const {
    // Squared, so that a touch exactly on the radius selects whatever the
    // rounding of a square root.
    const engine::Vector3 center = cell.transform().position();
    // Depth is ignored, and the area is a circle, not a square. With the default radius of 0.5, a
    // touch 0.5 to the side gives 0.25 <= 0.25 and selects, while one 0.4 off on both axes gives
    // about 0.32 and does not.
    const float dx = worldPoint.x - center.x;
    const float dy = worldPoint.y - center.y;
    return dx * dx + dy * dy <= selectionDistance * selectionDistance;
}

// Resolves the path to pointers and drops cells that no longer exist, so the result can be shorter
// than tilePath; EndTracking rules that out before it builds the word.
std::vector<TileCell*> GameplayTileInputManager::LivePath() const {
    std::vector<TileCell*> cells;
    cells.reserve(tilePath.size());
    for (const auto& cell : tilePath)
        if (TileCell* live = cell.Get()) cells.push_back(live);
    return cells;
}

// Touch entry points --------------------------------------------------------

void GameplayTileInputManager::StartTracking(engine::Vector2 /*screenPoint*/) {
    if (IsInputOverUiQry::Execute() || !TrackingAllowed()) return;
    // The touch position is not used: the first cell is picked by the first TrackMovement call
    // that hits one.
    _isTracking = true;
    tilePath.clear();
    visitedTiles.clear();
}

void GameplayTileInputManager::TrackMovement(engine::Vector2 screenPoint) {
    if (!_isTracking) return;
    // A block can begin while the finger is down, so permission is asked again on each move.
    if (!TrackingAllowed()) {
        CancelTracking();
        return;
    }
    engine::Camera* camera = _camera ? _camera.Get() : engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3(screenPoint.x, screenPoint.y, 0.0f));
    CheckForCellHit(engine::Vector2(world.x, world.y));
}

void GameplayTileInputManager::EndTracking(engine::Vector2 /*screenPoint*/) {
    if (IsInputOverUiQry::Execute()) {
        CancelTracking();
        return;
    }
    _isTracking = false;
    // There is no test of _isTracking. A release after a cancel finds visitedTiles already emptied
    // and ends here at the latest, so it can neither play nor refuse a word.
    if (visitedTiles.empty()) return;
    // A cell or tile lost since the last move cancels the trace. LivePath would otherwise skip a
    // lost cell, and C-A-T could go out as C-T.
    for (const auto& cell : tilePath) {
        if (!cell || !cell->Item()) {
            CancelTracking();
            return;
        }
    }

    _currentPlayedWord = CreatePlayedWordQry::Execute(LivePath(), true, true);
    // Only the selection goes here; each outcome below decides about the highlights, and
    // visitedTiles must stay filled until then.
    DeselectVisitedTiles();
    // Keeps the word alive on its own, because ClearInput resets _currentPlayedWord and an event
    // handler may lead there during the calls below.
    const std::shared_ptr<PlayedWordDataModel> word = _currentPlayedWord;

    // Validation needs the assist configuration and the dictionary; without
    // them the word can be neither played nor refused, so the trace is
    // dropped as a cancel would, leaving no line or preview behind.
    bool valid = false;
    bool alreadyFound = false;
    bool bannedLength = false;
    try {
        valid = IsValidWordQry::Execute(word->word, false);
        // Later questions are asked only when the earlier ones pass, so at most one reason for
        // refusal is reported: a word already found counts as found even if its length is banned
        // too.
        if (valid) {
            alreadyFound = IsWordAlreadyFoundQry::Execute(word->word);
            if (!alreadyFound) bannedLength = ViolatesWordLengthConstraintQry::Execute(static_cast<int>(word->word.size()));
        }
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        CancelTracking();
        return;
    }

    if (!valid) {
        _currentPlayedWord = nullptr;
        RefreshCurrentWordText(nullptr, WordState::None);
        SwitchHighlightsOff();
    } else if (alreadyFound) {
        SwitchHighlightsOff();
        GameEvents::ClearTargetWordText.Raise();
        GameEvents::WordAlreadyFound.Raise(word->word);
    } else if (bannedLength) {
        SwitchHighlightsOff();
        GameEvents::ClearTargetWordText.Raise();
        GameEvents::LevelConstraintViolatedWordLength.Raise(word->word);
    } else {
        // The highlights stay on: the board takes the tiles over.
        RefreshCurrentWordText(word, WordState::None);
        // State None above leaves the drag sounds and their counters alone. The command runs
        // before ClearInput, while the path and the current word are still held.
        PlayWordCmd::Execute(word);
    }
    ClearInput();
}

void GameplayTileInputManager::CancelTracking() {
    _isTracking = false;
    // Both walks need visitedTiles, so they come before ClearInput. The null word is raised last,
    // when the path and the held state are already reset, so listeners read HeldWordState as None.
    SwitchHighlightsOff();
    DeselectVisitedTiles();
    ClearInput();
    GameEvents::SetCurrentPlayedWordText.Raise(nullptr);
}

void GameplayTileInputManager::PlayWord() { PlayWordCmd::Execute(_currentPlayedWord); }

// Hit test ------------------------------------------------------------------

bool GameplayTileInputManager::RepairPath() {
    bool broken = false;
    for (const auto& cell : tilePath) {
        if (!HoldsLetterTile(cell.Get())) {
            broken = true;
            break;
        }
    }
    if (!broken) return false;
    // The whole path goes, and with it everything it showed: the visited
    // cells, the highlights, the line and the jostle, as a back-up to
    // nothing would leave them.
    SwitchHighlightsOff();
    DeselectVisitedTiles();
    ClearInput();
    RefreshCurrentWordText(nullptr, WordState::None);
    return true;
}

void GameplayTileInputManager::CheckForCellHit(engine::Vector2 worldPoint) {
    // Runs first, so the hit is judged against a path that is whole or empty. After a repair this
    // same touch can start a new path, so the result is not needed.
    RepairPath();

    TileCell* cell = nullptr;
    // The first playable cell among the overlapping colliders wins. If the distance test below
    // then refuses it, the others are not tried.
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(worldPoint, raycastMask)) {
        auto* candidate = collider->sceneObject() ? collider->sceneObject()->GetComponent<TileCell>() : nullptr;
        if (!candidate || !candidate->Playable(true)) continue;
        cell = candidate;
        break;
    }
    if (!cell) return;

    WordState state = WordState::None;
    if (IsVisited(cell)) {
        // Backing up needs an earlier cell to return to. Resting on the last cell stops here, so a
        // still finger does not judge the word or sound it again.
        if (tilePath.size() < 2 || !WithinSelectionDistance(*cell, worldPoint) || tilePath.back().Get() == cell) return;
        std::vector<TileCell*> removed;
        // With A-B-C-D traced and the finger back on B, D and C are popped and A-B is left. Popped
        // cells also leave visitedTiles, so later cleanup cannot reach them; their highlight and
        // score text must go off here.
        while (!tilePath.empty() && tilePath.back().Get() != cell) {
            TileCell* last = tilePath.back().Get();
            std::erase_if(visitedTiles, [last](const engine::Ref<TileCell>& v) { return v.Get() == last; });
            SetTileHighlightOff(last);
            if (last && last->Item()) last->Item()->HideScoreText();
            tilePath.pop_back();
            removed.push_back(last);
        }
        state = EvaluatePath();
        for (TileCell* gone : removed) {
            DeselectCell(gone);
            if (wordPathDrawer) wordPathDrawer->RemoveLastNode();
            if (tileJostleCtrl) tileJostleCtrl->RemoveLastTile();
        }
    } else {
        TileCell* last = tilePath.empty() ? nullptr : tilePath.back().Get();
        if (!WithinSelectionDistance(*cell, worldPoint) || !BoardManager::IsTileAdjacent(last, cell)) return;
        visitedTiles.emplace_back(cell);
        tilePath.emplace_back(cell);
        state = EvaluatePath();
        Tile* tile = cell->Item();
        if (tilePath.size() == 1) {
            if (tile) tile->SelectFirst();
        } else {
            if (tile) tile->Select();
            // The animation moves on with the finger: it stops on the former last cell and starts
            // on the new one at the end of this method.
            if (last) last->StopCellSelectionAnimation();
        }
        if (wordPathDrawer && tile) wordPathDrawer->AddNode(&tile->DisplayParent());
        if (tileJostleCtrl) tileJostleCtrl->AddTile(cell);
    }
    ApplyFeedback(state);
    cell->StartCellSelectionAnimation();
}

// Path evaluation and feedback ----------------------------------------------

WordState GameplayTileInputManager::EvaluatePath() {
    const std::vector<TileCell*> path = LivePath();
    _currentPlayedWord = CreatePlayedWordQry::Execute(path, true, true);

    std::vector<std::string> allowed;
    // Separate from the list itself: an empty list with this flag set is still passed as a list,
    // and null is passed only when no list applies.
    bool useAllowed = false;
    bool pathAllowed = true;
    const bool tutorial = GameState::GetGameMode() == GameMode::Tutorial;
    if (tutorial) {
        // Only the step's word counts, even where the letters on the way
        // spell another word.
        useAllowed = true;
        if (const auto step = TutorialState::CurrentTutorialStepData()) allowed.push_back(step->targetWord);
    } else if (const auto config = GetWordGameConfigQry::Execute();
               config && config->playedWordInputConfig && config->playedWordInputConfig->enabled &&
               config->playedWordInputConfig->onlyAllowWordsOnBoard) {
        useAllowed = true;
        allowed = WordsOnBoard();
        // Checked only inside the words-on-board rule; onlyAllowCorrectTilePaths alone has no
        // effect.
        if (config->playedWordInputConfig->onlyAllowCorrectTilePaths) pathAllowed = PathStartsAFoundWord(path);
    }

    // A path that starts no found word is Incorrect whatever its letters spell, and the dictionary
    // is not asked.
    WordState state = !pathAllowed ? WordState::Incorrect
                                   : GetWordStateQry::Execute(_currentPlayedWord->word, false,
                                                              useAllowed ? &allowed : nullptr);
    if (tutorial && state != WordState::Incorrect && state != WordState::None)
        state = IsValidTutorialWordQry::Execute(_currentPlayedWord->word) ? WordState::Correct
                                                                          : WordState::PartiallyCorrect;
    if (!tutorial) state = JudgeHeldWord(_currentPlayedWord->word, state);
    _heldWordState = state;
    RefreshCurrentWordText(_currentPlayedWord, state);
    if (auto* missions = MissionManager::Instance()) missions->CheckWordAgainstMissions(_currentPlayedWord, state);
    return state;
}

WordState GameplayTileInputManager::JudgeHeldWord(const std::string& word, WordState dictionaryState) {
    if (dictionaryState == WordState::None || dictionaryState == WordState::Incorrect) return dictionaryState;
    const int length = static_cast<int>(word.size());
    // The length limit comes before the test for Correct, so it also catches the mere beginning of
    // a word. With a maximum of 7, an 8-letter beginning turns from PartiallyCorrect to Incorrect,
    // while a 7-letter one stays as it was.
    if (length > GetWordLengthLimitQry::Maximum()) return WordState::Incorrect;
    if (dictionaryState != WordState::Correct) return dictionaryState;
    if (IsWordAlreadyFoundQry::Execute(word) || ViolatesWordLengthConstraintQry::Execute(length))
        return WordState::PartiallyCorrect;
    return WordState::Correct;
}

void GameplayTileInputManager::ApplyFeedback(WordState state) {
    if (state == WordState::Correct) {
        if (previewCtrl) previewCtrl->ShowPreview(_currentPlayedWord);
    } else {
        HidePreview();
    }

    const bool showScores = state == WordState::Correct || state == WordState::PartiallyCorrect;
    // Scores are set again along the path, not only on the new tile, because one more letter can
    // turn the whole word from PartiallyCorrect to Incorrect.
    for (const auto& cellRef : tilePath) {
        TileCell* cell = cellRef.Get();
        Tile* tile = cell ? cell->Item() : nullptr;
        if (!tile) break;
        const auto& data = tile->TileData();
        const bool preventsScore = data && data->tileMechanics().MechanicHasComponent<PreventClearScoreMechanicComponent>();
        if (showScores && !preventsScore) {
            tile->ShowScoreText();
        } else {
            tile->HideScoreText();
        }
    }

    for (const auto& cellRef : tilePath) {
        Tile* tile = cellRef ? cellRef->Item() : nullptr;
        if (!tile) continue;
        if (auto* highlight = tile->TileHighlightCtrl()) highlight->Highlight(state);
    }
    if (wordPathDrawer) wordPathDrawer->SetLineColour(GetColorForHighlightState(state));
}

void GameplayTileInputManager::RefreshCurrentWordText(const std::shared_ptr<PlayedWordDataModel>& playedWord,
                                                      WordState state) {
    GameEvents::SetCurrentPlayedWordText.Raise(playedWord);
    if (playedWord) WordDragAudio(playedWord, state);
}

void GameplayTileInputManager::WordDragAudio(const std::shared_ptr<PlayedWordDataModel>& playedWord, WordState state) {
    // The step function holds no state, so the two counters go in and the updated ones are stored
    // here, even when the step is silent.
    const TileDragSoundStep step = StepTileDragSound(static_cast<int>(playedWord->word.size()), state,
                                                     tileDragWordLegth, consecutiveWordCount);
    tileDragWordLegth = step.tileDragWordLegth;
    consecutiveWordCount = step.consecutiveWordCount;
    if (step.sound > 0) PlayDragSound(step.sound);
    if (step.cameraShake) VfxEvents::TriggerCameraShakeScreenIntensity.Raise(ScreenShakeIntensity::Low);
    if (step.haptic) TriggerHapticsCmd::Execute(tileDragHapticType);
}

void GameplayTileInputManager::PlayDragSound(int rung) {
    const std::string* ladder[] = {&tileDrag01, &tileDrag02, &tileDrag03, &tileDrag04, &tileDrag05,
                                   &tileDrag06, &tileDrag07, &tileDrag08, &tileDrag09, &tileDrag10};
    // Guards the array access below: rung 1 reads entry 0 and rung 10 reads entry 9.
    if (rung < 1 || rung > 10) return;
    PlaySoundCmd::Execute(*ladder[rung - 1]);
}

// Clearing ------------------------------------------------------------------

void GameplayTileInputManager::SwitchHighlightsOff() {
    for (const auto& cell : visitedTiles) SetTileHighlightOff(cell.Get());
}

void GameplayTileInputManager::DeselectVisitedTiles() {
    for (const auto& cell : visitedTiles) DeselectCell(cell.Get());
}

void GameplayTileInputManager::HidePreview() {
    if (previewCtrl) previewCtrl->HidePreview();
}

void GameplayTileInputManager::ClearInput() {
    // The tiles themselves are not touched: once the lists are empty their selection and
    // highlights can no longer be found from here, so callers deal with them first.
    tilePath.clear();
    visitedTiles.clear();
    if (wordPathDrawer) wordPathDrawer->Clear();
    if (tileJostleCtrl) tileJostleCtrl->Clear();
    if (auto* missions = MissionManager::Instance()) missions->ResetMissionDisplay();
    _currentPlayedWord = nullptr;
    _heldWordState = WordState::None;
    HidePreview();
    // Zero makes the next trace begin with the ladder's first sound.
    tileDragWordLegth = 0;
    consecutiveWordCount = 0;
}

}  // namespace lexiburst
