/*
 * Fades a sprite renderer's colour from a fixed or current colour to a fixed one or to the colour
 * it had when the command was made. That colour is taken in the constructor, before Init or
 * SequenceTriggered can overwrite it, and Restore relies on it too. Without a sprite the steps
 * change nothing, and Execute goes straight to reporting.
 */
#include "presentation/sequencer/cross_fade_sprite_color_sequencer_command.h"

#include "engine/json/json.h"
#include "engine/math/color_json.h"
#include "engine/tweens/tweens.h"

namespace lexiburst {

const engine::JsonFieldTable<CrossFadeSpriteColorSequencerCommandSo>&
CrossFadeSpriteColorSequencerCommandSo::JsonFields() {
    using S = CrossFadeSpriteColorSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(
        engine::JsonField("duration", &S::duration), engine::JsonField("ease", &S::ease),
        engine::JsonField("fadeFromCurrent", &S::fadeFromCurrent), engine::JsonField("fadeFromColor", &S::fadeFromColor),
        engine::JsonField("setOnSequenceStart", &S::setOnSequenceStart),
        engine::JsonField("setOnSequenceTriggered", &S::setOnSequenceTriggered),
        engine::JsonField("fadeToCurrent", &S::fadeToCurrent), engine::JsonField("fadeToColor", &S::fadeToColor));
    return table;
}

std::shared_ptr<ISequencerCommand> CrossFadeSpriteColorSequencerCommandSo::CreateInstance(
    const SequencerTarget& target) const {
    // A target of another kind gives a null sprite here and not an exception, so the command is
    // still created.
    return std::make_shared<CrossFadeSpriteColorSequencerCommand>(*this,
                                                                  dynamic_cast<engine::SpriteRenderer*>(target.Get()));
}

CrossFadeSpriteColorSequencerCommand::CrossFadeSpriteColorSequencerCommand(
    const CrossFadeSpriteColorSequencerCommandSo& settings, engine::SpriteRenderer* sprite)
    : _settings(settings), _sprite(sprite) {
    if (sprite) _startColor = sprite->color;
}

// Reads the live colour at each call, so a fade from current starts from whatever the sprite shows
// at that moment.
engine::Color CrossFadeSpriteColorSequencerCommand::FromColor() const {
    const engine::SpriteRenderer* sprite = _sprite.Get();
    return _settings.fadeFromCurrent && sprite ? sprite->color : _settings.fadeFromColor;
}

void CrossFadeSpriteColorSequencerCommand::Init() {
    engine::SpriteRenderer* sprite = _sprite.Get();
    if (sprite && _settings.setOnSequenceStart) sprite->color = FromColor();
}

void CrossFadeSpriteColorSequencerCommand::SequenceTriggered() {
    engine::SpriteRenderer* sprite = _sprite.Get();
    if (sprite && _settings.setOnSequenceTriggered) sprite->color = FromColor();
}

void CrossFadeSpriteColorSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    engine::SpriteRenderer* sprite = _sprite.Get();
    if (!sprite) {
        _tween.Kill();
        ReportNothingToDo(onCommandComplete);
        return;
    }
    // Current means something different at each end: a sprite made red and now blue, with both
    // current flags set, fades from blue back to red.
    const engine::Color to = _settings.fadeToCurrent ? _startColor : _settings.fadeToColor;
    // The tween is given only its end colour, so the start has to be on the sprite before it is
    // made.
    sprite->color = FromColor();
    auto tween = engine::Tweens::Color(*sprite, to, _settings.duration);
    ApplyCommandEase(*tween, _settings.ease);
    _tween.Start(std::move(tween), std::move(onCommandComplete));
}

void CrossFadeSpriteColorSequencerCommand::Restore() {
    if (engine::SpriteRenderer* sprite = _sprite.Get()) sprite->color = _startColor;
}

}  // namespace lexiburst
