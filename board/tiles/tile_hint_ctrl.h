#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/tiles/tile_component.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween_sequence.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// The tile's part in idle hints: its targets swell, hold, and settle back.
// Main thread.
class TileHintCtrl : public TileComponent {
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::SceneObject>> targets;
    std::optional<ScaleTweenData> scaleInTweenData;
    std::optional<ScaleTweenData> scaleOutTweenData;
    engine::Event<> hintStarted;
    engine::Event<> hintTweenInStarted;
    engine::Event<> hintTweenInCompleted;
    engine::Event<> hintTweenOutStarted;
    engine::Event<> hintTweenOutCompleted;
    engine::Event<> hintCompleted;

    // After `delay` every target scales in, stays for `duration`, and scales
    // out. A pulse still running is completed first. Nothing without targets
    // or without both tween records.
    virtual void ShowHint(float duration, float delay);
    // Completes the running pulse and eases every target back to scale 1.
    virtual void StopHint();

    const std::vector<std::shared_ptr<engine::TweenSequence>>& Sequences() const { return _sequences; }

protected:
    void OnDisable() override;

private:
    void KillSequences();

    std::vector<std::shared_ptr<engine::TweenSequence>> _sequences;
};

}  // namespace lexiburst
