#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace lexiburst {

class InitialisationCtrl;
class LoadSceneCtrl;
struct CoinFlyEffectConfig;

// The first scene after the boot scene: hands the coin-fly look to its
// service, runs the start-up steps while the loading bar fills, then opens
// the tutorial board on a first start and the main menu on every later one.
class SplashScreenCtrl : public engine::Behaviour {
public:
    engine::Ref<InitialisationCtrl> initialisationControl;
    engine::Ref<LoadSceneCtrl> loadSceneMainMenu;
    engine::Ref<LoadSceneCtrl> loadSceneGameplay;
    std::shared_ptr<CoinFlyEffectConfig> coinFlyEffectConfig;

protected:
    void Awake() override;
    void Start() override { StartRoutine(Initialise()); }

private:
    engine::Routine Initialise();
    engine::Routine InitialisationComplete();
};

}  // namespace lexiburst
