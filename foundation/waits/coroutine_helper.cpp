/*
 * Creates one shared helper component on demand and hands the same one to later callers.
 */
#include "foundation/waits/coroutine_helper.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// Unlike Instance, asking here never creates the helper.
bool CoroutineHelper::Exists() { return static_cast<bool>(_instance); }

CoroutineHelper& CoroutineHelper::Instance() {
    if (!_instance) {
        auto* object = engine::SceneObject::Create("CoroutineHelper");
        _instance = object->AddComponent<CoroutineHelper>();
        engine::SceneManager::DontDestroyOnLoad(object);
    }
    return *_instance;
}

}  // namespace lexiburst
