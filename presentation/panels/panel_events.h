#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

class UIPanelCtrl;

// What the panels tell the rest of the game about themselves, each with the
// panel concerned. Only the panels raise them; flow steps and other modules
// listen to learn when a panel they opened has closed.
struct PanelEvents {
    static inline engine::Event<UIPanelCtrl*> PanelPushed;
    static inline engine::Event<UIPanelCtrl*> PanelPopped;
    static inline engine::Event<UIPanelCtrl*> PanelShown;
    static inline engine::Event<UIPanelCtrl*> PanelHidden;

private:
    static inline const bool _reset = engine::ResetRegistry::Register([] {
        PanelPushed.Clear();
        PanelPopped.Clear();
        PanelShown.Clear();
        PanelHidden.Clear();
    });
};

}  // namespace lexiburst
