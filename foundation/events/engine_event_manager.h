#pragma once

#include "engine/core/event.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// Turns the frame loop into static events for plain objects (the save
// services hang their deferred writes on OnAfterUpdate). One instance must be
// alive in every scene, or kept across scenes, for the events to fire.
class EngineEventManager : public Singleton<EngineEventManager> {
public:
    // The events are defined in engine_event_manager.cpp, so that their
    // destructors are not compiled again in every file that includes this.
    static engine::Event<float> OnUpdate;       // scaled frame duration, seconds
    static engine::Event<float> OnFixedStep;    // fixed step, seconds
    static engine::Event<float> OnAfterUpdate;  // scaled frame duration, after the late updates
    // Declared for listeners, but focus changes go to the engine-event
    // commands of the meta game instead; nothing raises it.
    static engine::Event<bool> ApplicationFocusChanged;

protected:
    void OnApplicationFocus(bool focused) override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    static inline const bool _eventsReset = engine::ResetRegistry::Register([] {
        OnUpdate.Clear();
        OnFixedStep.Clear();
        OnAfterUpdate.Clear();
        ApplicationFocusChanged.Clear();
    });
};

}  // namespace lexiburst
