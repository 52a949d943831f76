/*
 * Turns a constraint violation into a timed popup. An event handler picks the message and the
 * offending value, ShowMessage colours the value and writes the text, and TriggerPopup restarts
 * the routine that plays show, waits and plays hide. The routine's handle is the shared state: it
 * lets a new violation stop the old popup and answers IsShowing.
 */
#include "presentation/constraints/level_constraints_popup_ctrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "wordgrid/words/word_text.h"
#include "board/events/game_events.h"
#include "engine/ui/text.h"
#include "engine/scene/scene_object.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "round/constraints/get_level_constraint_description_qry.h"

namespace lexiburst {

namespace {

// Falls back to the raw id when no resolver is set or the resolver returns an empty name, so the
// message still names something.
std::string PowerupDisplayName(const std::string& id) {
    const auto& resolve = GetLevelConstraintDescriptionQry::PowerupDisplayName;
    if (!resolve) return id;
    std::string name = resolve(id);
    return name.empty() ? id : name;
}

// Every "{0}" of the message becomes the value.
std::string Fill(const std::string& message, const std::string& value) {
    static constexpr std::string_view placeholder = "{0}";
    std::string out;
    std::size_t from = 0;
    // With "words can't be {0} letters long" the first match is at 15 and the search goes on from
    // 18. Only the message is searched, so a "{0}" inside the value is not expanded again.
    for (std::size_t at = message.find(placeholder); at != std::string::npos;
         at = message.find(placeholder, from)) {
        out.append(message, from, at - from);
        out += value;
        from = at + placeholder.size();
    }
    out.append(message, from, std::string::npos);
    return out;
}

unsigned Channel(float value) {
    // NaN passes through clamp unchanged and lround has no defined result for it, so it is caught
    // first. Otherwise 0.5 gives 127.5, which rounds to 128.
    if (std::isnan(value)) return 0;
    return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string LevelConstraintsPopupCtrl::HexRgb(const engine::Color& color) {
    // Six digits and the terminator fit, because Channel never exceeds 255. Alpha is left out: (1,
    // 0.5, 0) gives "FF8000".
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return hex;
}

void LevelConstraintsPopupCtrl::Awake() {
    // Without a parent there is nothing to attach to; a sequencer still unset is then skipped by
    // PopupRoutine.
    engine::SceneObject* parent = parentObject.Get();
    if (!parent) return;
    if (!popupShowSequencer)
        popupShowSequencer = SequenceResourceLoader::Attach(*parent, AuthoredSequences::ConstraintsPopupShow);
    if (!popupHideSequencer)
        popupHideSequencer = SequenceResourceLoader::Attach(*parent, AuthoredSequences::ConstraintsPopupHide);
}

void LevelConstraintsPopupCtrl::OnEnable() {
    engine::Ref<LevelConstraintsPopupCtrl> self(this);
    subscriptions() += GameEvents::LevelConstraintViolatedWordLength.Add([self](const std::string& word) {
        if (self) self->OnWordLengthViolated(word);
    });
    subscriptions() += GameEvents::LevelConstraintViolatedPowerup.Add([self](const std::string& powerupId) {
        if (self) self->OnPowerupViolated(powerupId);
    });
}


void LevelConstraintsPopupCtrl::OnWordLengthViolated(const std::string& word) {
    ShowMessage(bannedWordLengthText, std::to_string(word_text::Utf16Length(word)));
}

void LevelConstraintsPopupCtrl::OnPowerupViolated(const std::string& powerupId) {
    ShowMessage(bannedPowerupText, PowerupDisplayName(powerupId));
}

void LevelConstraintsPopupCtrl::ShowMessage(const std::string& message, const std::string& value) {
    // Taken once: the colour is authored and does not change in play.
    if (colorHexCode.empty()) colorHexCode = HexRgb(bannedInstanceColor);
    // The tags are part of the value, so only the value is tinted, at each placeholder.
    if (text) text->text = Fill(message, "<color=#" + colorHexCode + ">" + value + "</color>");
    TriggerPopup();
}

void LevelConstraintsPopupCtrl::TriggerPopup() {
    StopRoutine(_timerCoroutine);
    _timerCoroutine = StartRoutine(PopupRoutine());
}

engine::Routine LevelConstraintsPopupCtrl::PopupRoutine() {
    if (popupShowSequencer) {
        engine::RoutineHandle showing = popupShowSequencer->Play();
        co_await showing;
    }
    // The wait starts once the show sequence has ended, so activeDuration does not include the
    // show or the hide.
    co_await engine::WaitForSeconds{activeDuration};
    if (popupHideSequencer) {
        engine::RoutineHandle hiding = popupHideSequencer->Play();
        co_await hiding;
    }
    _timerCoroutine = {};
}

}  // namespace lexiburst
