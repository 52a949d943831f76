/*
 * Fades the opacity of canvas groups, images, sprites and texts. Canvas groups have a command of
 * their own that works from the alpha sampled in Init; the other three share a template that
 * changes the alpha of the target's colour. In both, Execute writes the starting alpha, builds a
 * tween towards the end value and passes it on with the completion. If the target is gone, the
 * running tween is killed and the completion goes to the nothing-to-do report.
 */
#include "presentation/sequencer/fade_sequencer_commands.h"

#include "engine/json/json.h"
#include "engine/tweens/tweens.h"
#include "presentation/sequencer/command_object_validation.h"

namespace lexiburst {

namespace {

// Builds a table for a concrete command type out of the shared settings table, so the three alpha
// fades read the same keys. A field added to the shared table reaches all three without further
// changes.
template <typename So>
engine::JsonFieldTable<So> AlphaFadeFields() {
    return engine::MakeJsonFields<So>(AlphaFadeSequencerCommandSettings::JsonFields());
}

}  // namespace

const engine::JsonFieldTable<FadeCanvasGroupSequencerCommandSo>& FadeCanvasGroupSequencerCommandSo::JsonFields() {
    using S = FadeCanvasGroupSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(
        engine::JsonField("duration", &S::duration), engine::JsonField("ease", &S::ease),
        engine::JsonField("fadeFromCurrent", &S::fadeFromCurrent),
        engine::JsonField("fadeFromOpacity", &S::fadeFromOpacity),
        engine::JsonField("setOnSequenceStart", &S::setOnSequenceStart),
        engine::JsonField("setOnSequenceTriggered", &S::setOnSequenceTriggered),
        engine::JsonField("setOnCommandInit", &S::setOnCommandInit),
        engine::JsonField("fadeToCurrent", &S::fadeToCurrent), engine::JsonField("fadeToOpacity", &S::fadeToOpacity));
    return table;
}

std::shared_ptr<ISequencerCommand> FadeCanvasGroupSequencerCommandSo::CreateInstance(
    const SequencerTarget& targetObject) const {
    return std::make_shared<FadeCanvasGroupSequencerCommand>(
        *this, CommandObjectValidation::GetCanvasGroupFromObject(targetObject));
}

// Current here is the alpha sampled by Init, not the live one. If the group stood at 0.4 in Init
// and is at 0.9 now, a fade from current still jumps to 0.4 first, so Init must run before the
// other steps.
float FadeCanvasGroupSequencerCommand::FromValue() const {
    return _settings.fadeFromCurrent ? _startingOpacity : _settings.fadeFromOpacity;
}

float FadeCanvasGroupSequencerCommand::ToValue() const {
    return _settings.fadeToCurrent ? _startingOpacity : _settings.fadeToOpacity;
}

void FadeCanvasGroupSequencerCommand::Init() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    // Sampled before the next line may overwrite it. With an alpha of 0.3, setOnCommandInit and a
    // from opacity of 1, the group shows 1 while 0.3 is remembered as the value to fade back to.
    _startingOpacity = group->alpha;
    if (_settings.setOnCommandInit) group->alpha = FromValue();
}

// Shows the starting opacity as soon as the sequence is triggered, ahead of this command's own
// turn in Execute.
void FadeCanvasGroupSequencerCommand::SequenceTriggered() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group && _settings.setOnSequenceTriggered) group->alpha = FromValue();
}

void FadeCanvasGroupSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        _tween.Kill();
        ReportNothingToDo(onCommandComplete);
        return;
    }
    // A fade starts from its from value whether or not the sequence start set it.
    group->alpha = FromValue();
    auto tween = engine::Tweens::Fade(*group, ToValue(), _settings.duration);
    ApplyCommandEase(*tween, _settings.ease);
    _tween.Start(std::move(tween), std::move(onCommandComplete));
}

const engine::JsonFieldTable<AlphaFadeSequencerCommandSettings>& AlphaFadeSequencerCommandSettings::JsonFields() {
    using S = AlphaFadeSequencerCommandSettings;
    // Unlike the canvas group's table, this one has no setOnCommandInit key.
    static const auto table = engine::MakeJsonFields<S>(
        engine::JsonField("duration", &S::duration), engine::JsonField("ease", &S::ease),
        engine::JsonField("fadeFromCurrent", &S::fadeFromCurrent),
        engine::JsonField("fadeFromOpacity", &S::fadeFromOpacity),
        engine::JsonField("setOnSequenceStart", &S::setOnSequenceStart),
        engine::JsonField("setOnSequenceTriggered", &S::setOnSequenceTriggered),
        engine::JsonField("fadeToCurrent", &S::fadeToCurrent), engine::JsonField("fadeToOpacity", &S::fadeToOpacity));
    return table;
}

// Reads the live alpha, unlike the canvas group command: a target now at 0.9 starts its fade from
// 0.9 whatever it was before. The fixed opacity also serves when the target is gone.
template <typename Target>
float AlphaFadeSequencerCommand<Target>::FromValue() const {
    const Target* target = _target.Get();
    return _settings.fadeFromCurrent && target ? target->color.a : _settings.fadeFromOpacity;
}

template <typename Target>
void AlphaFadeSequencerCommand<Target>::Execute(std::function<void()> onCommandComplete) {
    Target* target = _target.Get();
    if (!target) {
        _tween.Kill();
        ReportNothingToDo(onCommandComplete);
        return;
    }
    // Both ends are worked out before the alpha is written. With an alpha of 0.6, a from opacity
    // of 0 and the end taken at execution, the fade runs from 0 to 0.6; writing first would make
    // the end 0 and leave nothing to fade.
    const float from = FromValue();
    // A fixed end wins unless fadeToCurrent is set; then the flag picks between the alpha at this
    // moment and the stored start opacity.
    const float to = !_settings.fadeToCurrent ? _settings.fadeToOpacity
                     : _toCurrentAtExecution  ? target->color.a
                                              : _startOpacity;
    target->color.a = from;
    auto tween = engine::Tweens::Fade(*target, to, _settings.duration);
    ApplyCommandEase(*tween, _settings.ease);
    _tween.Start(std::move(tween), std::move(onCommandComplete));
}

// The template's bodies are in this source file, so each target type used elsewhere needs a line
// here or its program will not link. A new type must have a colour with an alpha and a matching
// fade tween.
template class AlphaFadeSequencerCommand<engine::Image>;
template class AlphaFadeSequencerCommand<engine::SpriteRenderer>;
template class AlphaFadeSequencerCommand<engine::Text>;

// The getter throws for a target without an Image, so no command is made for it.
std::shared_ptr<ISequencerCommand> FadeImageSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    return std::make_shared<FadeImageSequencerCommand>(*this, CommandObjectValidation::GetImageFromObject(target),
                                                       false);
}

const engine::JsonFieldTable<FadeImageSequencerCommandSo>& FadeImageSequencerCommandSo::JsonFields() {
    // The helper returns a table by value; the static keeps a single one alive for the reference
    // returned below.
    static const auto table = AlphaFadeFields<FadeImageSequencerCommandSo>();
    return table;
}

std::shared_ptr<ISequencerCommand> FadeSpriteSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    return std::make_shared<FadeSpriteSequencerCommand>(*this, CommandObjectValidation::GetSpriteFromObject(target),
                                                        false);
}

const engine::JsonFieldTable<FadeSpriteSequencerCommandSo>& FadeSpriteSequencerCommandSo::JsonFields() {
    static const auto table = AlphaFadeFields<FadeSpriteSequencerCommandSo>();
    return table;
}

// Passes true as the last argument, where the image and sprite versions pass false.
std::shared_ptr<ISequencerCommand> FadeTmpTextSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    return std::make_shared<FadeTmpTextSequencerCommand>(*this, CommandObjectValidation::GetTmpTextFromObject(target),
                                                         true);
}

const engine::JsonFieldTable<FadeTmpTextSequencerCommandSo>& FadeTmpTextSequencerCommandSo::JsonFields() {
    static const auto table = AlphaFadeFields<FadeTmpTextSequencerCommandSo>();
    return table;
}

}  // namespace lexiburst
