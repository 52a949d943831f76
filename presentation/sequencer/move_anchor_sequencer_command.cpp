/*
 * Slides a UI rectangle's anchored position from an authored start to an authored end. Init must
 * run first, because it records the original position and the start point that SequenceTriggered,
 * Restore and the completion callback rely on. Execute works out both ends afresh from where the
 * rectangle stands at that moment, then hands the tween to _tween, which Disable kills.
 */
#include "presentation/sequencer/move_anchor_sequencer_command.h"

#include "engine/json/json.h"
#include "engine/math/vector_json.h"
#include "engine/tweens/tweens.h"
#include "presentation/sequencer/command_object_validation.h"

namespace lexiburst {

const engine::JsonFieldTable<MoveAnchorSequencerCommandSo>& MoveAnchorSequencerCommandSo::JsonFields() {
    using S = MoveAnchorSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(
        engine::JsonField("duration", &S::duration), engine::JsonField("ease", &S::ease),
        engine::JsonField("setOnSequenceStart", &S::setOnSequenceStart),
        engine::JsonField("setOnSequenceTriggered", &S::setOnSequenceTriggered),
        engine::JsonField("moveFromCurrent", &S::moveFromCurrent),
        engine::JsonField("moveFromValues", &S::moveFromValues),
        engine::JsonField("fromIsRelative", &S::fromIsRelative), engine::JsonField("moveToCurrent", &S::moveToCurrent),
        engine::JsonField("moveToValues", &S::moveToValues), engine::JsonField("toIsRelative", &S::toIsRelative),
        engine::JsonField("restoreOnComplete", &S::restoreOnComplete));
    return table;
}

std::shared_ptr<ISequencerCommand> MoveAnchorSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    return std::make_shared<MoveAnchorSequencerCommand>(*this,
                                                        CommandObjectValidation::GetRectTransformFromObject(target));
}

// With the rectangle at (100, 50), moveFromValues (10, 0) and fromIsRelative set, the start is
// (110, 50); without the flag it is (10, 0).
engine::Vector2 MoveAnchorSequencerCommand::FromValue(engine::Vector2 current) const {
    return (_settings.moveFromCurrent ? current : _settings.moveFromValues) +
           (_settings.fromIsRelative ? current : engine::Vector2{});
}

// Continuing from a start of (110, 50), moveToValues (0, 20) with toIsRelative gives an end of
// (110, 70).
engine::Vector2 MoveAnchorSequencerCommand::ToValue(engine::Vector2 current) const {
    // A relative end is relative to the start point, not to where the
    // rectangle stands.
    return (_settings.moveToCurrent ? current : _settings.moveToValues) +
           (_settings.toIsRelative ? FromValue(current) : engine::Vector2{});
}

void MoveAnchorSequencerCommand::Init() {
    engine::RectTransform* rect = _rect.Get();
    if (!rect) return;
    // Captured only once, so a repeated Init does not take a position left by an earlier run as
    // the original.
    if (!_initialized) {
        _initialized = true;
        _savedPosition = rect->anchoredPosition();
        _start = FromValue(_savedPosition);
    }
    // Writes a position even when setOnSequenceStart is off: a rectangle left elsewhere by the
    // last run goes back to its original place.
    rect->SetAnchoredPosition(_settings.setOnSequenceStart ? _start : _savedPosition);
}

void MoveAnchorSequencerCommand::SequenceTriggered() {
    engine::RectTransform* rect = _rect.Get();
    if (rect && _settings.setOnSequenceTriggered) rect->SetAnchoredPosition(_start);
}

void MoveAnchorSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    engine::RectTransform* rect = _rect.Get();
    if (!rect) {
        _tween.Kill();
        ReportNothingToDo(onCommandComplete);
        return;
    }
    // Both ends must come from this one reading, taken before the rectangle is moved to from.
    // Reading again afterwards would add a relative offset twice.
    const engine::Vector2 current = rect->anchoredPosition();
    const engine::Vector2 from = FromValue(current);
    const engine::Vector2 to = ToValue(current);
    rect->SetAnchoredPosition(from);
    auto tween = engine::Tweens::AnchorMove(*rect, to, _settings.duration, false);
    ApplyCommandEase(*tween, _settings.ease);
    // The callback holds a copied reference, not the raw pointer, since the rectangle may be gone
    // when the tween ends.
    engine::Ref<engine::RectTransform> target = _rect;
    const bool restore = _settings.restoreOnComplete;
    const engine::Vector2 saved = _savedPosition;
    _tween.Start(std::move(tween), [target, restore, saved, onCommandComplete = std::move(onCommandComplete)] {
        // The position is put back before completion is reported, so whatever the callback starts
        // already sees the saved position.
        if (restore && target) target->SetAnchoredPosition(saved);
        if (onCommandComplete) onCommandComplete();
    });
}

void MoveAnchorSequencerCommand::Restore() {
    if (engine::RectTransform* rect = _rect.Get()) rect->SetAnchoredPosition(_savedPosition);
}

}  // namespace lexiburst
