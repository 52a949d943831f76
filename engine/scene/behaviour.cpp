/*
 * Passes enabled changes to World and routine work to RoutineScheduler, keeping only the checks on
 * the behaviour here.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/log.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const { return _owner->transform(); }

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    // Setting the value it already has returns early, so World hears only of real changes.
    if (_enabled == value) return;
    _enabled = value;
    World::OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && IsAlive() && sceneObject() && sceneObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // The enabled flag is not asked, so a disabled behaviour on an active object can still start
    // routines.
    if (!IsAlive() || !sceneObject() || !sceneObject()->activeInHierarchy()) {
        Log::Error("Routine not started: \"" + (sceneObject() ? sceneObject()->name() : std::string("?")) +
                   "\" is inactive or destroyed");
        return {};
    }
    return RoutineHandle(RoutineScheduler::Start(*this, std::move(routine)));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    const auto entry = handle.Entry().lock();
    // An expired handle, or one whose routine belongs to another behaviour, is ignored.
    if (entry && entry->owner.Get() == this) RoutineScheduler::Stop(entry);
}

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(*this); }

}  // namespace engine
