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

// The authored move of a UI rectangle's anchored position.
struct MoveAnchorSequencerCommandSo : BaseSequencerCommandSo {
    float duration = 0.5f;
    std::optional<EaseUtils::EaseType> ease;
    bool setOnSequenceStart = false;  // "Sets the initial position at sequence start."
    bool setOnSequenceTriggered = false;
    bool moveFromCurrent = false;  // "Ignore MoveFromValues and use the current position instead."
    engine::Vector2 moveFromValues;
    bool fromIsRelative = false;  // "Moves relative to the current position, rather than to a fixed value."
    bool moveToCurrent = false;   // "Ignore MoveToValues and use the current position instead."
    engine::Vector2 moveToValues;
    bool toIsRelative = false;  // relative to the start point
    bool restoreOnComplete = false;

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<MoveAnchorSequencerCommandSo>& JsonFields();
};

class MoveAnchorSequencerCommand : public ISequencerCommand {
public:
    MoveAnchorSequencerCommand(const MoveAnchorSequencerCommandSo& settings, engine::RectTransform& rect)
        : _settings(settings), _rect(&rect) {}

    void Init() override;
    void SequenceTriggered() override;
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override;
    void Disable() override { _tween.Kill(); }

    // The two rules, read against the position the rectangle has now.
    engine::Vector2 FromValue(engine::Vector2 current) const;
    engine::Vector2 ToValue(engine::Vector2 current) const;

private:
    MoveAnchorSequencerCommandSo _settings;
    engine::Ref<engine::RectTransform> _rect;
    bool _initialized = false;
    engine::Vector2 _savedPosition;
    engine::Vector2 _start;
    SequencerCommandTween _tween;
};

}  // namespace lexiburst
