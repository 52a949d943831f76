#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace lexiburst {

struct SoundConfig;

// The game's logo: shown or hidden as a scene starts, and played in, held
// or out through its animator, with an optional effect and sound for the
// way in and the way out.
class LogoCtrl : public engine::Behaviour {
public:
    static constexpr const char* StaticState = "static";
    static constexpr const char* InState = "logo_in";
    static constexpr const char* OutState = "logo_out";

    bool visibleAtStart = true;
    bool playAtStart = true;
    engine::Ref<engine::SceneObject> visualParent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> inEffect;
    engine::Ref<engine::ParticleSystem> outEffect;
    std::shared_ptr<SoundConfig> inSound;
    std::shared_ptr<SoundConfig> outSound;

    void PlayIn();
    void PlayStatic();
    void PlayOut();
    void PlayInEffect();
    void PlayOutEffect();
    void PlayInSound();
    void PlayOutSound();
    void Show();
    void Hide();

    void Awake() override;
    void Start() override;

private:
    void PlayState(int stateHash);
    void SetVisible(bool visible);
};

}  // namespace lexiburst
