#include "app/scene_music.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "presentation/audio/play_sound_config_ctrl.h"
#include "presentation/audio/sound_config.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst::app {

namespace {

// The config is looked up at start: the scene's visual databases are in
// place by then, whatever order the scene was built in.
class SceneMusicCtrl : public engine::Behaviour {
public:
    std::string soundConfigId;
    engine::Ref<PlaySoundConfigCtrl> player;

protected:
    void Start() override {
        PlaySoundConfigCtrl* live = player.Get();
        if (!live) return;
        live->soundConfig = GetVisualDataQry::Execute<SoundConfig>(VisualDataConstants::SoundConfigDatabase, soundConfigId);
        live->PlayMusic();
    }
};

}  // namespace

void AddSceneMusic(const std::string& soundConfigId) {
    engine::SceneObject* object = engine::SceneObject::Create("SceneMusic");
    auto* music = object->AddComponent<SceneMusicCtrl>();
    music->soundConfigId = soundConfigId;
    music->player = object->AddComponent<PlaySoundConfigCtrl>();
}

}  // namespace lexiburst::app
