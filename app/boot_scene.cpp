#include "app/boot_scene.h"

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"

namespace lexiburst::app {

namespace {

class BootSceneCtrl : public engine::Behaviour {
public:
    void Start() override { engine::Log::Info("[Boot] Boot scene loaded"); }
};

}  // namespace

void RegisterScenes() {
    engine::SceneManager::Register(kBootSceneName, [](engine::Scene&) {
        engine::SceneObject::Create("BootSceneCtrl")->AddComponent<BootSceneCtrl>();
    });
}

}  // namespace lexiburst::app
