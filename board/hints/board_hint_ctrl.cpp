/*
 * Runs a countdown that, on reaching zero, picks a word if none is set, pulses its tiles and sets
 * the time of the next pulse. Game events load the configuration, switch the countdown on and off
 * and discard a word once the board changes, while player input restarts the wait. The chosen word
 * and its cells are kept between pulses, which is why the same tiles pulse again.
 */
#include "board/hints/board_hint_ctrl.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "board/dictionaries/word_dictionary_invisible_hand.h"
#include "board/events/game_events.h"
#include "board/hints/hint_word_selection.h"
#include "board/manager/board_manager.h"
#include "board/play/create_played_word_qry.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_hint_ctrl.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/start_up/game_state.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/level/level_state.h"
#include "round/missions/get_missions_matched_qry.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {
namespace {

bool InLevelMode() {
    const GameMode mode = GameState::GetGameMode();
    return mode == GameMode::Level || mode == GameMode::CustomLevel;
}

bool LevelResumedFromSavedProgress() {
    const auto& progression = LevelProgressionService::ProgressionData();
    return progression && progression->sessionLevelProgression;
}

// Keeps one entry per path cell, so a reference that no longer resolves comes through as a null
// pointer and does not shorten the list.
std::vector<TileCell*> LiveCells(const std::vector<engine::Ref<TileCell>>& path) {
    std::vector<TileCell*> cells;
    cells.reserve(path.size());
    for (const auto& ref : path) cells.push_back(ref.Get());
    return cells;
}

}  // namespace

void BoardHintCtrl::Start() {
    active = false;
    hinting = false;
}

void BoardHintCtrl::OnEnable() {
    subscriptions() += GameEvents::LevelConfigLoaded.Add([this] { OnLevelConfigLoaded(); });
    subscriptions() += GameEvents::BoardModified.Add([this] { OnBoardChanged(); });
    subscriptions() += GameEvents::BoardRevealed.Add([this] { OnBoardRevealed(); });
    subscriptions() +=
        GameEvents::SetHintWord.Add([this](const FoundWord& word, bool useLimit) { OnSetHintWord(word, useLimit); });
    subscriptions() +=
        GameEvents::PlayedWordStarted.Add([this](const std::shared_ptr<PlayedWordDataModel>&) { OnBoardChanged(); });
    // Only the countdown stops here. The word, its cells and the timer are kept, so after a revive
    // the countdown goes on from where it stood.
    subscriptions() += GameEvents::GameplayEnded.Add([this](GameEndReason) { active = false; });
    subscriptions() += GameEvents::Revived.Add([this] { active = HintsEnabled(); });
}

void BoardHintCtrl::OnLevelConfigLoaded() {
    if (!InLevelMode()) return;
    const auto& level = LevelState::ActiveLevel();
    if (!level) return;
    const auto config = GetWordGameConfigQry::Execute();
    _hintConfig = config ? config->boardHintsConfig : nullptr;
    // A level without its own hint must not inherit the previous level's.
    _levelHintConfig.reset();
    // With hints disabled the level's own hint stays unset, which also rules out a starting hint
    // in OnBoardRevealed.
    if (!HintsEnabled()) return;
    _levelHintConfig = level->boardHintsConfig;
    // When a starting hint applies, the timer is set in PrepareStartingHint instead, once the
    // board is revealed.
    if (!StartingHintApplies()) currentTimer = _hintConfig->delayBeforeHint;
}

void BoardHintCtrl::OnBoardRevealed() {
    if (!InLevelMode() || !_hintConfig) return;
    active = true;
    if (StartingHintApplies()) PrepareStartingHint();
}

void BoardHintCtrl::OnBoardChanged() {
    if (!HintsEnabled()) return;
    // The order matters: DisableHint reaches the pulsing tiles through cellsHinting, which
    // ClearHint empties. The other way round, the tiles would go on pulsing.
    DisableHint();
    ClearHint();
}

// Pulses the word at once, whatever the timer shows, and replaces a word chosen earlier.
// TriggerHint then sets the timer for the next pulse.
void BoardHintCtrl::OnSetHintWord(const FoundWord& word, bool useCellsToHintLimit) {
    AssignHintWord(word, useCellsToHintLimit);
    TriggerHint();
}

// A true result also means that _levelHintConfig is set, which PrepareStartingHint relies on when
// it reads it without a check.
bool BoardHintCtrl::StartingHintApplies() const {
    return _levelHintConfig && _levelHintConfig->startingHintEnabled && !LevelResumedFromSavedProgress() &&
           !_levelHintConfig->startingHintCellPath.empty();
}

void BoardHintCtrl::PrepareStartingHint() {
    hintState = HintState::StartingHint;
    currentTimer = _levelHintConfig->delayBeforeStartingHint;
    cellsHinting.clear();
    if (const BoardManager* board = BoardManager::Instance()) {
        for (const auto& [row, column] : _levelHintConfig->startingHintCellPath) {
            // Positions without a cell are skipped, so the hinted path can be shorter than the
            // configured one.
            if (TileCell* cell = board->GetCell(row, column)) cellsHinting.emplace_back(cell);
        }
    }
    // This hint has a path but no text. Having a word set at all is what makes GetWordForHint
    // return early, so the configured path is pulsed and not a found word. The path is used whole,
    // without the maxTilesToHint limit.
    currentHintingWord = FoundWord{std::string(), cellsHinting};
}

void BoardHintCtrl::Update() {
    // HintsEnabled also guarantees that _hintConfig is set, so the code below reads it without a
    // check.
    if (!active || !HintsEnabled() || GameplayEndingState::GameEndTriggered) return;
    if (PlayerActed()) {
        // Stop the pulsing tiles while the hint still knows them; a starting
        // hint is then dropped for good, a normal one keeps its word.
        if (hinting) DisableHint();
        if (hintState == HintState::StartingHint) ClearHint();
        hintState = HintState::NormalHint;
        // Runs in every frame with input, so the wait is counted from the last such frame. It is
        // needed besides DisableHint, which is called only while a hint is showing.
        currentTimer = _hintConfig->delayBeforeHint;
        return;
    }
    currentTimer -= engine::Time::deltaTime;
    if (currentTimer <= 0.0f) {
        // A word that is already set is kept, so a repeat pulses the same tiles. If no word is
        // found, TriggerHint pulses nothing but still sets the timer, and the search is tried
        // again when that runs out.
        GetWordForHint();
        TriggerHint();
    }
}

bool BoardHintCtrl::PlayerActed() const {
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButtonDown(0) || engine::Input::anyKey();
}

void BoardHintCtrl::GetWordForHint() {
    if (currentHintingWord) return;
    const BoardManager* board = BoardManager::Instance();
    if (!board || board->FoundWordsOnBoard().empty()) return;

    HintWordSelection::DictionaryFilter inInvisibleHandDictionary;
    if (_hintConfig && _hintConfig->useInvisibleHandDictionary) {
        inInvisibleHandDictionary = [](const std::string& word) {
            const auto* dictionary = WordDictionaryInvisibleHand::Instance();
            // While the dictionary has no instance, this filter turns down every word.
            return dictionary && dictionary->Search(word);
        };
    }
    // Builds the candidate as a played word and counts the missions it would match. ChooseWord
    // receives this as a callback.
    const auto countMissions = [](const FoundWord& candidate) {
        const auto playedWord = CreatePlayedWordQry::Execute(LiveCells(candidate.path), true, true);
        return static_cast<int>(GetMissionsMatchedQry::ExecutePlayedWord(playedWord, false).size());
    };
    const int maxWordLength = _hintConfig ? _hintConfig->maxWordLength : 0;
    AssignHintWord(HintWordSelection::ChooseWord(board->FoundWordsOnBoard(), inInvisibleHandDictionary, maxWordLength,
                                                 countMissions, random.get()),
                   true);
}

void BoardHintCtrl::AssignHintWord(std::optional<FoundWord> word, bool useCellsToHintLimit) {
    currentHintingWord = std::move(word);
    // Without a word, cellsHinting is left as it was.
    if (!currentHintingWord) return;
    cellsHinting.clear();
    // Without a config there is no limit to apply.
    const bool limit = useCellsToHintLimit && _hintConfig;
    const int count = HintWordSelection::CellsToHint(static_cast<int>(currentHintingWord->path.size()), limit,
                                                     _hintConfig ? _hintConfig->maxTilesToHint : 0);
    // Keeps the start of the path: a count of 3 on a path of 5 cells takes cells 0 to 2. The count
    // must lie between 0 and the path's size, as the iterators are not checked.
    cellsHinting.assign(currentHintingWord->path.begin(), currentHintingWord->path.begin() + count);
}

void BoardHintCtrl::TriggerHint() {
    hinting = true;
    ShowHintForWord();
    if (!_hintConfig) {
        hinting = false;
        engine::Log::Error("[BoardHintCtrl][TriggerHint] -> _config is null");
        return;
    }
    // The stagger between tiles is added so that the pause starts after the pulse has run through
    // the word. With 4 cells, 0.1 between tiles, a hintLength of 1.75 and 3 between pulses, the
    // next normal pulse comes after 1.75 + 3 + 0.4 = 5.15 seconds.
    const float allTiles = _hintConfig->delayBetweenTiles * static_cast<float>(cellsHinting.size());
    if (hintState == HintState::NormalHint) {
        currentTimer = hintLength + _hintConfig->delayBetweenHintPulses + allTiles;
        return;
    }
    const float betweenPulses = _levelHintConfig ? _levelHintConfig->delayBetweenStartingHintPulses : 0.0f;
    currentTimer = hintLength + betweenPulses + allTiles;
    // With a limit of 0 or less nothing is counted, and the starting state lasts until the player
    // acts.
    if (_levelHintConfig && _levelHintConfig->startingHintPulses > 0) {
        ++startingHintPulses;
        if (startingHintPulses > _levelHintConfig->startingHintPulses) {
            // Only the state changes here. The starting path stays the current word, so normal
            // pulses go on repeating it until the board changes or another word is set.
            hintState = HintState::NormalHint;
            startingHintPulses = 0;
            hinting = false;
            currentTimer = hintLength + _levelHintConfig->delayAfterStartingHintsFinished + allTiles;
        }
    }
}

void BoardHintCtrl::ShowHintForWord() {
    if (!currentHintingWord || cellsHinting.empty()) return;
    if (!_hintConfig) {
        engine::Log::Error("[BoardHintCtrl][ShowHintForWord] -> _config is null");
        return;
    }
    // An exception is logged and goes no further, so TriggerHint still sets the timer for the next
    // pulse.
    try {
        const float betweenTiles = _hintConfig->delayBetweenTiles;
        const float totalDelay = betweenTiles * static_cast<float>(cellsHinting.size());
        for (std::size_t i = 0; i < cellsHinting.size(); ++i) {
            TileCell* cell = cellsHinting[i].Get();
            Tile* tile = cell ? cell->Item() : nullptr;
            TileHintCtrl* tileHint = tile ? tile->TileHintCtrl() : nullptr;
            // A skipped tile still uses up its index, so the tiles after it keep their delays.
            // With 0.1 between tiles, the cells start at 0, 0.1, 0.2 and so on.
            if (!tileHint) continue;
            const float delay = betweenTiles * static_cast<float>(i);
            tileHint->ShowHint(CalculateHintDuration(delay, totalDelay), delay);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "[BoardHintCtrl][ShowHintForWord]");
    }
}

float BoardHintCtrl::CalculateHintDuration(float delay, float totalDelay) const {
    const bool simultaneous = hintState == HintState::NormalHint ? simultaneousCompletionOnNormalHint
                                                                 : simultaneousCompletionOnStartingHint;
    return HintWordSelection::CalculateHintDuration(delay, totalDelay, hintLength, simultaneous);
}

// Stops the pulse and restarts the full wait but keeps the word, so the same word can be pulsed
// again. Each cell is asked for its current tile, so a cell that has lost its tile is passed over.
void BoardHintCtrl::DisableHint() {
    hinting = false;
    for (const auto& ref : cellsHinting) {
        TileCell* cell = ref.Get();
        Tile* tile = cell ? cell->Item() : nullptr;
        if (TileHintCtrl* tileHint = tile ? tile->TileHintCtrl() : nullptr) tileHint->StopHint();
    }
    if (_hintConfig) currentTimer = _hintConfig->delayBeforeHint;
}

void BoardHintCtrl::ClearHint() {
    currentHintingWord.reset();
    cellsHinting.clear();
}

}  // namespace lexiburst
