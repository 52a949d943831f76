/*
 * Runs routines on one lasting scene object; Init has to come first, since a routine given without
 * a runner is dropped, not queued.
 */
#include "sdk/ads/core/coroutine_helper.h"

#include <utility>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace bfn {

CoroutineHelper::~CoroutineHelper() = default;

void CoroutineHelper::Init() {
    if (runner) return;
    engine::SceneObject* object = engine::SceneObject::Create(SceneObjectName);
    engine::SceneManager::DontDestroyOnLoad(object);
    runner = object->AddComponent<Runner>();
}

engine::RoutineHandle CoroutineHelper::StartCoroutine(engine::Routine routine) {
    Runner* behaviour = runner.Get();
    if (!behaviour) return {};
    return behaviour->StartRoutine(std::move(routine));
}

void CoroutineHelper::Dispose() {
    if (Runner* behaviour = runner.Get()) engine::Destroy(behaviour->sceneObject());
    // Clearing the reference lets a later Init build a new object.
    runner = nullptr;
}

}  // namespace bfn
