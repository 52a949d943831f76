#pragma once

#include <memory>
#include <string>

#include "debug/sheet/debug_sheet.h"

namespace lexiburst {

// The pages of the running level's rules. They edit the records the game
// holds in memory, so a change lasts until those records are replaced and
// is never saved, except the powerups owned. A page whose record is absent
// shows no cells: there is nothing to edit.
class WordGameRuleDebugSheet : public DebugPageBase {
protected:
    template <typename R>
    void AddSwitchOn(const std::string& text, const std::shared_ptr<R>& record, bool R::*field) {
        AddSwitch(text, (*record).*field, [record, field](bool value) { (*record).*field = value; });
    }
    // Shows the number; a typed text that is no whole number leaves it.
    template <typename R>
    void AddWholeNumberOn(const std::string& text, const std::shared_ptr<R>& record, int R::*field) {
        AddInputField(text, text, std::to_string((*record).*field), "", DebugInputContentType::IntegerNumber,
                      [record, field](const std::string& typed) { SetWholeNumber((*record).*field, typed); });
    }
    // Shows the number; a typed text that is no number leaves it.
    template <typename R>
    void AddDecimalNumberOn(const std::string& text, const std::shared_ptr<R>& record, float R::*field) {
        AddInputField(text, text, ShowDecimal((*record).*field), "", DebugInputContentType::DecimalNumber,
                      [record, field](const std::string& typed) { SetDecimalNumber((*record).*field, typed); });
    }

private:
    static void SetWholeNumber(int& field, const std::string& typed);
    static void SetDecimalNumber(float& field, const std::string& typed);
    static std::string ShowDecimal(float value);
};

class WordGameMovesConfigDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "Moves Config"; }
    engine::Routine Initialize() override;
};

class WordGameAxesClearDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "Axes Clear"; }
    engine::Routine Initialize() override;
};

class WordGame360ClearDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "360 Clear Tiles"; }
    engine::Routine Initialize() override;
};

class WordGameDiagonalClearDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "Diagonal Clear"; }
    engine::Routine Initialize() override;
};

class WordGameFullBoardClearDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "Full Board Clear"; }
    engine::Routine Initialize() override;
};

class WordGameWordHintsDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "Word Hints"; }
    engine::Routine Initialize() override;
};

class WordGameMissionContributionDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "Mission Contribution"; }
    engine::Routine Initialize() override;
};

class WordGamePlayedWordInputDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "Played Word Input"; }
    engine::Routine Initialize() override;
};

// Shows what the dynamic difficulty gave the active level; only its switch
// changes anything.
class WordGameDynamicDifficultyDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "Dynamic Difficulty"; }
    engine::Routine Initialize() override;
};

// The saved amount of each powerup; the one rule page that writes a save.
class WordGamePowerupsDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "Powerups"; }
    engine::Routine Initialize() override;
};

// Lights the combo display's effects on demand.
class WordGameComboDebugSheet : public WordGameRuleDebugSheet {
public:
    std::string Title() const override { return "Combo"; }
    engine::Routine Initialize() override;
};

}  // namespace lexiburst
