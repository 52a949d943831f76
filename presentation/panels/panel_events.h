#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

class UIPanelCtrl;

// What the panels tell the rest of the game about themselves, each with the
// panel concerned. Only the panels raise them; flow steps and other modules
// listen to learn when a panel they opened has closed.
struct PanelEvents {
    // The events are defined in panel_events.cpp, so that their destructors are not
    // compiled again in every file that includes this.
    static engine::Event<UIPanelCtrl*> PanelPushed;
    static engine::Event<UIPanelCtrl*> PanelPopped;
    static engine::Event<UIPanelCtrl*> PanelShown;
    static engine::Event<UIPanelCtrl*> PanelHidden;

private:
    static inline const bool _reset = engine::ResetRegistry::Register([] {
        PanelPushed.Clear();
        PanelPopped.Clear();
        PanelShown.Clear();
        PanelHidden.Clear();
    });
};

}  // namespace lexiburst

// Compiled once, in panel_events.cpp.
extern template class engine::Event<lexiburst::UIPanelCtrl*>;
