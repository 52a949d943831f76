/*
 * Passes the frame-loop callbacks of one behaviour on to static events, with the matching delta
 * time as argument, so subscribers need no instance. Focus changes take another path: they go
 * straight to EngineEventCommands.
 */
#include "foundation/events/engine_event_manager.h"

#include "foundation/events/engine_event_commands.h"

#include "engine/core/time.h"

namespace lexiburst {

engine::Event<float> EngineEventManager::OnUpdate;
engine::Event<float> EngineEventManager::OnFixedStep;
engine::Event<float> EngineEventManager::OnAfterUpdate;
engine::Event<bool> EngineEventManager::ApplicationFocusChanged;

void EngineEventManager::Update() { OnUpdate.Raise(engine::Time::deltaTime); }

void EngineEventManager::FixedUpdate() { OnFixedStep.Raise(engine::Time::fixedDeltaTime); }

void EngineEventManager::LateUpdate() { OnAfterUpdate.Raise(engine::Time::deltaTime); }

// Coming back to the app refreshes what ran on while it was away.
void EngineEventManager::OnApplicationFocus(bool focused) { EngineEventCommands::OnApplicationFocusChanged(focused); }

}  // namespace lexiburst
