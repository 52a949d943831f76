#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SpriteRenderer;
}

namespace lexiburst {

enum class GameEndReason : std::int32_t;

// Moves sprites to the bottom sorting layer while a failed round's end screen
// shows, and back when the player revives. With subscribeWhenCreated it
// listens from creation until first disabled; otherwise while enabled.
class EndGameLayerHandleCtrl : public engine::Behaviour {
public:
    bool subscribeWhenCreated = true;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    // The sprites' own sorting layer, learned from the first one; 0 until then.
    int defaultImageMask = 0;
    bool layerHidden = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();
    void OnGameplayEnded(GameEndReason reason);
    void OnRevived();
    void SetSpritesLayer(int layer);

    engine::Subscription _ended;
    engine::Subscription _revived;
};

}  // namespace lexiburst
