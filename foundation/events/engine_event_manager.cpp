#include "foundation/events/engine_event_manager.h"

#include "engine/core/time.h"

namespace lexiburst {

void EngineEventManager::Update() { OnUpdate.Raise(engine::Time::deltaTime); }

void EngineEventManager::FixedUpdate() { OnFixedStep.Raise(engine::Time::fixedDeltaTime); }

void EngineEventManager::LateUpdate() { OnAfterUpdate.Raise(engine::Time::deltaTime); }

}  // namespace lexiburst
