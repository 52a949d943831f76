#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/hints/board_hints_config_data_model.h"
#include "board/model/found_word.h"
#include "board/model/played_word_data_model.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

class TileCell;
enum class GameEndReason : std::int32_t;

enum class HintState : std::int32_t {
    NormalHint = 0,
    StartingHint = 1,
};

// The idle hint of a level: after the player has left the board alone for a
// while it pulses the first tiles of a word that can be played, one tile
// after another, and keeps pulsing the same word until the board changes.
// A level may add a starting hint, a fixed path pulsed a few times once the
// board is revealed. Main thread.
class BoardHintCtrl : public engine::Behaviour {
public:
    // Set in the scene.
    float hintLength = 1.75f;
    bool simultaneousCompletionOnStartingHint = false;
    bool simultaneousCompletionOnNormalHint = true;
    // The draws of the word choice; the shared generator when null.
    std::shared_ptr<IRandomGenerator> random;

    // Picks a word from the board's found words, unless one is set already.
    void AssignHint() { GetWordForHint(); }
    // How long the tile whose pulse starts after `delay` stays scaled up,
    // when the last tile starts at totalDelay, for the current hint state.
    float CalculateHintDuration(float delay, float totalDelay) const;

    bool Active() const { return active; }
    bool Hinting() const { return hinting; }
    float CurrentTimer() const { return currentTimer; }
    HintState State() const { return hintState; }
    const std::optional<FoundWord>& CurrentHintingWord() const { return currentHintingWord; }
    const std::vector<engine::Ref<TileCell>>& CellsHinting() const { return cellsHinting; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool HintsEnabled() const { return _hintConfig && _hintConfig->enabled; }
    bool StartingHintApplies() const;
    void PrepareStartingHint();
    void GetWordForHint();
    void AssignHintWord(std::optional<FoundWord> word, bool useCellsToHintLimit);
    void TriggerHint();
    void ShowHintForWord();
    void DisableHint();
    void ClearHint();
    bool PlayerActed() const;

    void OnLevelConfigLoaded();
    void OnBoardRevealed();
    void OnBoardChanged();
    void OnSetHintWord(const FoundWord& word, bool useCellsToHintLimit);

    std::shared_ptr<BoardHintsConfigDataModel> _hintConfig;
    std::shared_ptr<LevelBoardHintsConfigDataModel> _levelHintConfig;
    bool active = false;
    bool hinting = false;
    float currentTimer = 0.0f;
    HintState hintState = HintState::NormalHint;
    int startingHintPulses = 0;
    std::optional<FoundWord> currentHintingWord;
    std::vector<engine::Ref<TileCell>> cellsHinting;

};

}  // namespace lexiburst
