#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/json/json_fwd.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "foundation/math/ease_utils.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_command_tween.h"

namespace lexiburst {

// The authored fade of a canvas group's alpha. Its "current" values are the
// alpha the group had when the command initialised.
struct FadeCanvasGroupSequencerCommandSo : BaseSequencerCommandSo {
    float duration = 0.5f;
    std::optional<EaseUtils::EaseType> ease;
    bool fadeFromCurrent = false;  // "Ignore opacity value and use the current value instead."
    float fadeFromOpacity = 0.0f;
    bool setOnSequenceStart = false;  // "Sets the initial opacity at sequence start."
    bool setOnSequenceTriggered = false;
    bool setOnCommandInit = true;
    bool fadeToCurrent = false;  // "Ignore opacity value and use the current value instead."
    float fadeToOpacity = 0.0f;

    // Throws when the target is no scene object with a canvas group.
    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;

    static const engine::JsonFieldTable<FadeCanvasGroupSequencerCommandSo>& JsonFields();
};

class FadeCanvasGroupSequencerCommand : public ISequencerCommand {
public:
    FadeCanvasGroupSequencerCommand(const FadeCanvasGroupSequencerCommandSo& settings, engine::CanvasGroup& group)
        : _settings(settings), _canvasGroup(&group) {}

    void Init() override;
    void SequenceTriggered() override;
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override {}
    void Disable() override { _tween.Kill(); }

private:
    float FromValue() const;
    float ToValue() const;

    FadeCanvasGroupSequencerCommandSo _settings;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _startingOpacity = 1.0f;
    SequencerCommandTween _tween;
};

// What the image, sprite and text fades share. Their "from current" is the
// alpha when the value is computed; their "to current" is the alpha the
// target had when the command was made (the text's: when it executes).
struct AlphaFadeSequencerCommandSettings {
    float duration = 0.5f;
    std::optional<EaseUtils::EaseType> ease;
    bool fadeFromCurrent = false;
    float fadeFromOpacity = 0.0f;
    bool setOnSequenceStart = false;
    bool setOnSequenceTriggered = false;
    bool fadeToCurrent = false;
    float fadeToOpacity = 0.0f;

    static const engine::JsonFieldTable<AlphaFadeSequencerCommandSettings>& JsonFields();
};

// The fade of one coloured target's alpha, keeping red, green and blue.
template <typename Target>
class AlphaFadeSequencerCommand : public ISequencerCommand {
public:
    AlphaFadeSequencerCommand(const AlphaFadeSequencerCommandSettings& settings, Target& target,
                              bool toCurrentAtExecution)
        : _settings(settings), _target(&target), _startOpacity(target.color.a),
          _toCurrentAtExecution(toCurrentAtExecution) {}

    void Init() override {
        if (_settings.setOnSequenceStart) SetAlpha(FromValue());
    }
    void SequenceTriggered() override {
        if (_settings.setOnSequenceTriggered) SetAlpha(FromValue());
    }
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override {}
    void Disable() override { _tween.Kill(); }

private:
    float FromValue() const;
    void SetAlpha(float alpha) {
        if (Target* target = _target.Get()) target->color.a = alpha;
    }

    AlphaFadeSequencerCommandSettings _settings;
    engine::Ref<Target> _target;
    float _startOpacity;
    bool _toCurrentAtExecution;
    SequencerCommandTween _tween;
};

using FadeImageSequencerCommand = AlphaFadeSequencerCommand<engine::Image>;
using FadeSpriteSequencerCommand = AlphaFadeSequencerCommand<engine::SpriteRenderer>;
using FadeTmpTextSequencerCommand = AlphaFadeSequencerCommand<engine::Text>;

struct FadeImageSequencerCommandSo : BaseSequencerCommandSo, AlphaFadeSequencerCommandSettings {
    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<FadeImageSequencerCommandSo>& JsonFields();
};

struct FadeSpriteSequencerCommandSo : BaseSequencerCommandSo, AlphaFadeSequencerCommandSettings {
    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<FadeSpriteSequencerCommandSo>& JsonFields();
};

struct FadeTmpTextSequencerCommandSo : BaseSequencerCommandSo, AlphaFadeSequencerCommandSettings {
    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<FadeTmpTextSequencerCommandSo>& JsonFields();
};

}  // namespace lexiburst
