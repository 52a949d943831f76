#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/json/json_fwd.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/tweens/vibration_tween.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/ease_utils.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_command_tween.h"

namespace lexiburst {

// A punch of a UI rectangle's anchored position, back to where it stood.
struct PunchAnchorSequencerCommandSo : BaseSequencerCommandSo {
    float duration = 0.5f;
    std::optional<EaseUtils::EaseType> ease;
    engine::Vector2 punch{25.0f, 0.0f};  // "Direction and magnitude added to the current position."
    int vibrato = 20;                    // "Frequency of punches."
    float elasticity = 1.0f;  // "Overshoot the start position on return (0: none, 1: overshoot by punch vector amount)."
    bool snapping = false;    // "Smoothly snap all values to integers if TRUE."

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<PunchAnchorSequencerCommandSo>& JsonFields();
};

// A shake of a UI rectangle's anchored position, back to where it stood.
struct ShakeAnchorSequencerCommandSo : BaseSequencerCommandSo {
    float duration = 0.5f;
    std::optional<EaseUtils::EaseType> ease;
    float strength = 20.0f;    // "The shake strength."
    int vibrato = 20;          // "Frequency of shakes."
    float randomness = 45.0f;  // "Randomness of the shake (0 to 180 - values higher than 90 don't look good). 0 will shake along a single direction."
    bool snapping = false;
    bool fadeOut = true;  // "Fade the shake smoothly over duration if TRUE."
    engine::ShakeRandomnessMode randomnessMode = engine::ShakeRandomnessMode::Harmonic;

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<ShakeAnchorSequencerCommandSo>& JsonFields();
};

// Starts one vibration of the anchored position per execution; nothing at
// initialisation, trigger or restore.
class VibrateAnchorSequencerCommand : public ISequencerCommand {
public:
    using Starter = std::function<engine::TweenPtr(engine::RectTransform&)>;

    VibrateAnchorSequencerCommand(engine::RectTransform& rect, Starter starter)
        : _rect(&rect), _starter(std::move(starter)) {}

    void Init() override {}
    void SequenceTriggered() override {}
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override {}
    void Disable() override { _tween.Kill(); }

private:
    engine::Ref<engine::RectTransform> _rect;
    Starter _starter;
    SequencerCommandTween _tween;
};

using PunchAnchorSequencerCommand = VibrateAnchorSequencerCommand;
using ShakeAnchorSequencerCommand = VibrateAnchorSequencerCommand;

}  // namespace lexiburst
