#include "meta/levels/custom_level/test_tutorial_ctrl.h"

#include "engine/scene/object.h"
#include "mechanics/tutorial/load_tutorial_cmd.h"
#include "meta/main_menu/main_menu_events.h"

namespace lexiburst {

engine::Task<> TestTutorialCtrl::LoadTutorial() {
    const engine::Ref<TestTutorialCtrl> self(this);
    co_await LoadTutorialCmd::Execute();
    // A menu left while the tutorial loaded has no one left to tell.
    if (!self) co_return;
    onLoadTutorial.Raise();
    MainMenuEvents::LoadToGameplay.Raise();
}

}  // namespace lexiburst
