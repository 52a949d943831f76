#pragma once

#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace lexiburst {

// A behaviour that lives for the whole run, so that plain code (commands,
// states, services) can run timed routines without an object of its own:
//   CoroutineHelper::Instance().StartRoutine(Blink());
// Main thread only.
class CoroutineHelper : public engine::Behaviour {
public:
    static bool Exists();
    // Made on first use, on an object named "CoroutineHelper" that survives
    // scene loads; made again if that object has been destroyed.
    static CoroutineHelper& Instance();

private:
    static inline engine::Ref<CoroutineHelper> _instance;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _instance = nullptr; });
};

}  // namespace lexiburst
