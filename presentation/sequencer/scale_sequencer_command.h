#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/json/json_fwd.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/ease_utils.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_command_tween.h"

namespace lexiburst {

// The authored scale of a UI rectangle's local scale.
struct ScaleSequencerCommandSo : BaseSequencerCommandSo {
    float duration = 0.5f;
    std::optional<EaseUtils::EaseType> ease;
    bool setOnSequenceStart = false;  // "Sets the initial scale at sequence start."
    bool setOnSequenceTriggered = false;
    bool scaleFromCurrent = false;  // "Ignore ScaleFromValues and use the current scale instead."
    engine::Vector3 scaleFromValues;
    bool fromIsRelative = false;  // "Scales relative to the current size, rather than to a fixed value."
    bool scaleToCurrent = false;  // "Ignore ScaleToValues and use the current scale instead."
    engine::Vector3 scaleToValues = engine::Vector3::one();
    bool toIsRelative = false;  // relative to the start scale

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<ScaleSequencerCommandSo>& JsonFields();
};

class ScaleSequencerCommand : public ISequencerCommand {
public:
    ScaleSequencerCommand(const ScaleSequencerCommandSo& settings, engine::RectTransform& rect)
        : _settings(settings), _rect(&rect) {}

    void Init() override;
    void SequenceTriggered() override;
    // From the authored values.
    void Execute(std::function<void()> onCommandComplete) override;
    // From and to given by the caller in place of the authored values; the
    // asset's flags still apply.
    void Execute(engine::Vector3 from, engine::Vector3 to, std::function<void()> onComplete);
    void Restore() override;
    void Disable() override { _tween.Kill(); }

    engine::Vector3 FromValue(engine::Vector3 current, engine::Vector3 fromValues) const;
    engine::Vector3 ToValue(engine::Vector3 current, engine::Vector3 fromValues, engine::Vector3 toValues) const;

private:
    engine::Transform* Target() const;

    ScaleSequencerCommandSo _settings;
    engine::Ref<engine::RectTransform> _rect;
    bool _initialized = false;
    engine::Vector3 _savedScale = engine::Vector3::one();
    engine::Vector3 _start;
    SequencerCommandTween _tween;
};

}  // namespace lexiburst
