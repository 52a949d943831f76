#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/json/json_fwd.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/ui/renderer.h"
#include "foundation/math/ease_utils.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_command_tween.h"

namespace lexiburst {

// A cross-fade of all four channels of a sprite's colour. The step's target
// is the sprite renderer itself; any other target leaves the command idle.
struct CrossFadeSpriteColorSequencerCommandSo : BaseSequencerCommandSo {
    float duration = 0.5f;
    std::optional<EaseUtils::EaseType> ease;
    bool fadeFromCurrent = false;
    engine::Color fadeFromColor = engine::Color::white();
    bool setOnSequenceStart = false;
    bool setOnSequenceTriggered = false;
    bool fadeToCurrent = false;  // back to the colour the sprite had when the command was made
    engine::Color fadeToColor = engine::Color::white();

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<CrossFadeSpriteColorSequencerCommandSo>& JsonFields();
};

class CrossFadeSpriteColorSequencerCommand : public ISequencerCommand {
public:
    CrossFadeSpriteColorSequencerCommand(const CrossFadeSpriteColorSequencerCommandSo& settings,
                                         engine::SpriteRenderer* sprite);

    void Init() override;
    void SequenceTriggered() override;
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override;
    void Disable() override { _tween.Kill(); }

private:
    engine::Color FromColor() const;

    CrossFadeSpriteColorSequencerCommandSo _settings;
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Color _startColor = engine::Color::white();
    SequencerCommandTween _tween;
};

}  // namespace lexiburst
